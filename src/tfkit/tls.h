// The server's one-time certificate for the host's mutual TLS.
#pragma once

#include <string>

#include "util/status.h"

namespace tfkit {

struct ServerCert {
  std::string certPem, keyPem;
  std::string certDer;
  std::string keySecret, keyPoint;  // the P-256 scalar (32 bytes) and public point (65, uncompressed)
  std::string derBase64;            // standard alphabet, no padding: the handshake's last field
};

// A fresh ECDSA P-256 key and a self-signed certificate for "localhost",
// usable for both server and client authentication.
util::Result<ServerCert> makeServerCert();

}  // namespace tfkit
