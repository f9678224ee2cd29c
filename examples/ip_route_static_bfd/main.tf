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

# BFD for the static route through 10.1.1.2; the two addresses name it.
resource "qbrevand_ip_route_static_bfd" "uplink" {
  local_ip   = "10.1.1.1"
  nexthop_ip = "10.1.1.2"
}
