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

# Partition 7 for the tenant "shop", with its own resource-accounting template.
resource "qbrevand_partition" "shop" {
  id2              = 7
  partition_name   = "shop"
  application_type = "adc"

  shared_vlan {
    vlan = 20
    vrid = 1
  }

  template {
    resource_accounting = "ra-small"
  }
}
