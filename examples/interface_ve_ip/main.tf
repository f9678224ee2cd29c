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

# VE interface 5 and its IPv4 block, managed as a resource of its own.
resource "qbrevand_interface_ve" "servers" {
  ifnum = 5
  name  = "servers"
}

resource "qbrevand_interface_ve_ip" "servers" {
  ifnum = qbrevand_interface_ve.servers.ifnum

  address_list {
    ipv4_address = "10.20.0.1"
    ipv4_netmask = "255.255.255.0"
  }
  helper_address_list {
    helper_address = "10.20.0.53"
  }
}
