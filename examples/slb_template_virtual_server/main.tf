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

resource "qbrevand_slb_template_virtual_server" "edge" {
  name                  = "vs-edge"
  conn_limit            = 50000
  conn_rate_limit       = 2000
  rate_interval         = "second"
  icmp_rate_limit       = 100
  icmp_lockup           = 200
  icmp_lockup_period    = 30
  subnet_gratuitous_arp = 1
}
