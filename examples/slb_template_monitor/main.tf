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

resource "qbrevand_slb_template_monitor" "uplink" {
  id2              = 7
  monitor_relation = "monitor-and"
  user_tag         = "uplink-watch"

  link_down_cfg {
    linkdown_ethernet1  = 1
    link_down_sequence1 = 10
    linkdown_ethernet2  = 2
    link_down_sequence2 = 20
  }

  link_disable_cfg {
    diseth       = 5
    dis_sequence = 30
  }

  link_up_cfg {
    linkup_ethernet1  = 1
    link_up_sequence1 = 40
  }

  link_enable_cfg {
    enaeth       = 5
    ena_sequence = 50
  }
}
