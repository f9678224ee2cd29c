terraform {
  required_providers {
    qbrevand = {
      source = "qbrevand/qbrevand"
    }
  }
}

# The appliance address and credentials come from QBREVAND_HOST,
# QBREVAND_USER and QBREVAND_PASSWORD when they are not given here.
provider "qbrevand" {}

# The firewall's global settings: one per appliance. Destroying the resource
# leaves the appliance's settings as they are.
resource "qbrevand_fw_global" "settings" {
  alg_processing         = "honor-rule-set"
  listen_on_port_timeout = 60
  permit_default_action  = "forward"

  disable_app_list {
    disable_application_category = "games"
  }

  sampling_enable {
    counters1 = "all"
  }
}

# A firewall server with one web port.
resource "qbrevand_fw_server" "web" {
  name     = "fw-web-1"
  host     = "10.0.20.11"
  action   = "enable"
  user_tag = "web"

  port_list {
    port_number  = 80
    protocol     = "tcp"
    health_check = "hc-http"
  }
}

# A service group whose one member is that server's web port.
resource "qbrevand_fw_service_group" "web" {
  name     = "fw-sg-web"
  protocol = "tcp"

  member_list {
    name = qbrevand_fw_server.web.name
    port = 80
  }
}
