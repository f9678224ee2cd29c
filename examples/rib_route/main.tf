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

# A static route to 10.1.0.0/16 with a preferred and a backup next hop.
resource "qbrevand_rib_route" "branch" {
  ip_dest_addr = "10.1.0.0"
  ip_mask      = "255.255.0.0"

  ip_nexthop_ipv4 {
    ip_next_hop         = "10.0.0.1"
    distance_nexthop_ip = 5
  }

  ip_nexthop_ipv4 {
    ip_next_hop         = "10.0.0.2"
    distance_nexthop_ip = 10
  }
}
