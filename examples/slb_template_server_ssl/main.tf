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

variable "backend_key_passphrase" {
  type      = string
  sensitive = true
}

# Re-encrypts towards the real servers, checking their certificates against
# the internal CA.
resource "qbrevand_slb_template_server_ssl" "backend" {
  name            = "sssl-backend"
  cert            = "lb-client.crt"
  key             = "lb-client.key"
  passphrase      = var.backend_key_passphrase
  cipher_template = "cipher-modern"
  use_client_sni  = 1

  ca_certs {
    ca_cert        = "internal-ca.crt"
    server_ocsp_sg = "sg-ocsp"
  }

  server_certificate_error {
    error_type = "email"
  }
}
