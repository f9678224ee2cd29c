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

resource "qbrevand_service_group" "web" {
  name     = "web-pool"
  protocol = "tcp"

  member_list {
    name = "web1"
    port = 80
  }
}

resource "qbrevand_virtual_server" "vip" {
  name        = "vip-web"
  ip_address  = "192.0.2.10"
  netmask     = "255.255.255.0"
  description = "public web entry"

  port_list {
    port_number   = 80
    protocol      = "http"
    service_group = qbrevand_service_group.web.name

    acl_name_list {
      acl_name         = "allow-web"
      acl_name_seq_num = 10
    }
  }

  port_list {
    port_number   = 443
    protocol      = "https"
    service_group = qbrevand_service_group.web.name
  }
}
