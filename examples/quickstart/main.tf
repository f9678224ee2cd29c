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

resource "qbrevand_server" "web1" {
  name   = "web1"
  host   = "10.0.0.11"
  weight = 10

  port_list {
    port_number = 80
    protocol    = "tcp"
  }
}
