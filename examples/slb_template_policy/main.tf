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

# Limits clients by class list and steers forward-proxied traffic by source
# and destination, counting hits at every level.
resource "qbrevand_slb_template_policy" "edge" {
  name         = "policy-edge"
  bw_list_name = "bw-clients"
  over_limit   = 1
  timeout      = 5

  bw_list_id {
    id             = 3
    service_group  = "sg-quarantine"
    bw_list_action = "drop"
  }

  sampling_enable {
    counters1 = "all"
  }

  class_list {
    name = "cl-clients"

    lid_list {
      lidnum             = 1
      conn_limit         = 100
      request_rate_limit = 50
      request_per        = 10

      dns64 {
        disable = 1
      }

      response_code_rate_limit {
        code_range_start = 500
        code_range_end   = 599
        threshold        = 20
        period           = 60
      }
    }
  }

  forward_policy {
    local_logging = 1

    action_list {
      name    = "forward-to-proxy"
      action1 = "forward-to-service-group"
      real_sg = "sg-proxy"

      sampling_enable {
        counters1 = "hits"
      }
    }

    source_list {
      name             = "src-office"
      priority         = 10
      match_class_list = "cl-office"

      destination {
        class_list_list {
          dest_class_list = "cl-partners"
          action          = "forward-to-proxy"
          priority        = 5
          type            = "host"

          sampling_enable {
            counters1 = "hits"
          }
        }

        any {
          action = "drop"
        }
      }
    }
  }
}
