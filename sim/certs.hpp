// Throwaway PKI for the simulator: a fresh CA and a loopback server
// certificate on every start, so no key material ever lives in the repo.
#pragma once

#include <openssl/ssl.h>

#include <string>

#include "util/owned.h"

namespace qbrevand_sim {

struct ServerTls {
  util::Owned<SSL_CTX, SSL_CTX_free> ctx;  // holds the server key and certificate
  std::string ca_pem;                      // what clients must trust
};

// Throws std::runtime_error if OpenSSL refuses any step.
ServerTls make_server_tls();

}  // namespace qbrevand_sim
