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

# VRRP virtual router 5 with two floating addresses; this appliance has priority 150 in it.
resource "qbrevand_vrrp_vrid" "web" {
  vrid_val = 5

  floating_ip {
    ip_address_cfg {
      ip_address = "192.168.10.1"
    }
    ip_address_cfg {
      ip_address = "192.168.10.2"
    }
  }

  blade_parameters {
    priority = 150
  }
}
