// The server's one-time certificate for the host's mutual TLS.
#pragma once

#include <string>

namespace tfkit {

struct ServerCert {
  std::string certPem, keyPem;
  std::string certDer;
  std::string keySecret, keyPoint;  // the P-256 scalar (32 bytes) and public point (65, uncompressed)
  std::string derBase64;            // standard alphabet, no padding: the handshake's last field
  std::string error;                // set when generation failed
};

// A fresh ECDSA P-256 key and a self-signed certificate for "localhost",
// usable for both server and client authentication.
ServerCert makeServerCert();

}  // namespace tfkit
