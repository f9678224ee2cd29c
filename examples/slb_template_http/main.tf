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

resource "qbrevand_slb_template_http" "web" {
  name               = "http-web"
  compression_enable = 1
  compression_level  = 5
  insert_client_ip   = 1
  retry_on_5xx       = 1
  retry_on_5xx_val   = 2
  failover_url       = "https://sorry.example.com/"

  compression_content_type {
    content_type = "text/html"
  }

  compression_content_type {
    content_type = "application/json"
  }

  host_switching {
    host_switching_type = "equals"
    host_match_string   = "api.example.com"
    host_service_group  = "sg-api"
  }

  url_switching {
    url_switching_type = "starts-with"
    url_match_string   = "/static/"
    url_service_group  = "sg-static"
  }

  redirect_rewrite {
    redirect_secure = 1

    match_list {
      redirect_match = "http://www.example.com"
      rewrite_to     = "https://www.example.com"
    }
  }

  template {
    logging = "log-http"
  }
}
