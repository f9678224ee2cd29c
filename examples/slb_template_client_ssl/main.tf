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

# Pass phrases come from variables (TF_VAR_offload_key_passphrase, ...), so
# that they stay out of the configuration; the provider marks them sensitive
# and never logs them.
variable "offload_key_passphrase" {
  type      = string
  sensitive = true
}

variable "shop_key_passphrase" {
  type      = string
  sensitive = true
}

resource "qbrevand_slb_template_cipher" "modern" {
  name = "cipher-modern"

  cipher_cfg {
    priority     = 10
    cipher_suite = "TLS1_3_AES_256_GCM_SHA384"
  }

  cipher_cfg {
    priority     = 20
    cipher_suite = "TLS1_2_ECDHE_RSA_AES_128_GCM_SHA256"
  }
}

resource "qbrevand_slb_template_client_ssl" "offload" {
  name            = "cssl-offload"
  cert_str        = "www-example.crt"
  key_str         = "www-example.key"
  key_passphrase  = var.offload_key_passphrase
  chain_cert      = "example-ca-chain.crt"
  template_cipher = qbrevand_slb_template_cipher.modern.name
  close_notify    = 1

  # Serve a second site's certificate to clients that ask for it by name.
  server_name_list {
    server_name       = "shop.example.com"
    server_cert       = "shop-example.crt"
    server_key        = "shop-example.key"
    server_passphrase = var.shop_key_passphrase
  }

  ec_list {
    ec = "secp384r1"
  }

  ec_list {
    ec = "prime256v1"
  }

  web_category {
    gambling = 1
    games    = 1
  }
}
