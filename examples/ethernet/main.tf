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

# Three Ethernet ports at once: one PUT each, in port order. The resource is
# known by its first item's port.
resource "qbrevand_ethernet" "access" {
  ethernet_list {
    ifnum = 12
    speed = "auto"
    mtu   = 1500
    ip {
      address_list {
        ipv4_address = "10.30.12.1"
        ipv4_netmask = "255.255.255.0"
      }
    }
  }
  ethernet_list {
    ifnum     = 11
    duplexity = "full"
    ip {
      address_list {
        ipv4_address = "10.30.11.1"
        ipv4_netmask = "255.255.255.0"
      }
    }
  }
  ethernet_list {
    ifnum        = 13
    flow_control = 1
    ip {
      address_list {
        ipv4_address = "10.30.13.1"
        ipv4_netmask = "255.255.255.0"
      }
    }
  }
}
