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

resource "qbrevand_slb_template_tcp_proxy" "wan" {
  name               = "tcp-proxy-wan"
  idle_timeout       = 600
  fin_timeout        = 5
  keepalive_interval = 60
  keepalive_probes   = 3
  mss                = 1400
  nagle              = 1
  server_down_action = "RST"
  ack_aggressiveness = "low"
}
