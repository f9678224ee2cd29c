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

resource "qbrevand_slb_template_udp" "dns" {
  name                     = "udp-dns"
  idle_timeout             = 30
  stateless_conn_timeout   = 10
  re_select_if_server_down = 1
  user_tag                 = "dns-frontend"
}
