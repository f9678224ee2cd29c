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

resource "qbrevand_slb_template_server" "app" {
  name               = "server-app"
  health_check       = "hc-icmp"
  conn_limit         = 10000
  conn_rate_limit    = 500
  rate_interval      = "second"
  weight             = 5
  dns_query_interval = 10
}
