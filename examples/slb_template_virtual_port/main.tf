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

resource "qbrevand_slb_template_virtual_port" "web" {
  name               = "vport-web"
  conn_limit         = 20000
  conn_limit_reset   = 1
  conn_rate_limit    = 1000
  rate_interval      = "100ms"
  reset_unknown_conn = 1
  snat_port_preserve = 1
  log_options        = "no-logging"
  user_tag           = "frontend"
}
