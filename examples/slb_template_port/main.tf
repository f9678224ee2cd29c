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

resource "qbrevand_slb_template_port" "web" {
  name                  = "port-web"
  health_check          = "hc-http"
  conn_limit            = 5000
  conn_limit_no_logging = 1
  slow_start            = 1
  weight                = 10
  stats_data_action     = "stats-data-enable"
}
