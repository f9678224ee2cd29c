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

# The appliance holds one set of load-balancing settings. Creating this
# resource sends them; a changed value is sent again on the next apply, and a
# destroy leaves the appliance's settings as they are.
resource "qbrevand_slb_common" "settings" {
  low_latency           = 1
  entity                = "global"
  msl_time              = 2
  dns_cache_enable      = 1
  max_http_header_count = 90
  response_type         = "single-answer"

  dns_response_rate_limiting {
    max_table_entries = 4096
  }

  # A per-protocol limit on new connections from one source address.
  conn_rate_limit {
    src_ip_list {
      protocol     = "tcp"
      limit        = 1000
      limit_period = "100"
      log          = 1
    }
    src_ip_list {
      protocol = "udp"
      limit    = 5000
    }
  }

  ddos_protection {
    ipd_enable_toggle = "enable"
    packets_per_second {
      ipd_tcp = 20000
    }
  }
}
