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

# The OSPF keys are secrets: give them as TF_VAR_ospf_key and TF_VAR_ospf_md5.
variable "ospf_key" {
  type      = string
  sensitive = true
}

variable "ospf_md5" {
  type      = string
  sensitive = true
}

# Ethernet port 1 with an IPv6 address and OSPF on it. The address entries
# of this resource's blocks hold an IPv6 address (and its type word) only;
# a port's IPv4 address and netmask are set through the interface list
# (examples/ethernet).
resource "qbrevand_interface_ethernet" "uplink" {
  ifnum = 1
  name  = "uplink"
  mtu   = 1500

  ipv6 {
    ipv6_enable = 1
    address_list {
      ipv6_addr = "2001:db8:10:1::1/64"
    }
  }

  ip {
    inside = 1

    ospf {
      ospf_global {
        cost               = 10
        authentication_key = var.ospf_key
        network {
          point_to_point = 1
        }
        message_digest_cfg {
          message_digest_key = 1
          md5 {
            md5_value = var.ospf_md5
          }
        }
      }
      ospf_ip_list {
        ip_addr            = "10.10.1.1"
        authentication_key = var.ospf_key
        priority           = 5
      }
    }
  }
}
