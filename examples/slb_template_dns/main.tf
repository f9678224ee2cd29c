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

# A caching DNS template: answers are kept and shared, clients of one class
# list are rate-limited, and responses beyond 20 a second are slowed.
resource "qbrevand_slb_template_dns" "cache" {
  name                 = "dns-cache"
  dnssec_service_group = "sg-dnssec"
  forward              = "sg-upstream"
  default_policy       = "nocache"
  enable_cache_sharing = 1
  max_cache_size       = 8192
  max_cache_entry_size = 1024
  max_query_length     = 512
  drop                 = 1
  user_tag             = "edge"

  class_list {
    name = "cl-clients"

    lid_list {
      lidnum            = 1
      conn_rate_limit   = 100
      per               = 10
      over_limit_action = 1
      action_value      = "dns-cache-disable"
      log               = 1
      log_interval      = 5
    }
  }

  response_rate_limiting {
    response_rate = 20
    window        = 5
    action        = "rate-limit"
    enable_log    = 1
  }
}
