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
  name              = "web-pool"
  protocol          = "tcp"
  lb_method         = "round-robin"
  health_check      = "ping"
  min_active_member = 1

  member_list {
    name = "web1"
    port = 80
    sampling_enable {
      counters1 = "all"
    }
  }

  member_list {
    name            = "web2"
    port            = 80
    member_priority = 2
  }

  sampling_enable {
    counters1 = "server-selection-fail-drop"
  }
}
