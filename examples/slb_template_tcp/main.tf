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

resource "qbrevand_slb_template_tcp" "long_idle" {
  name             = "tcp-long-idle"
  idle_timeout     = 1200
  reset_fwd        = 1
  reset_rev        = 1
  insert_client_ip = 1
}
