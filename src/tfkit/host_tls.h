// The host-facing TLS context: our key and certificate and the host's
// certificate parsed once, from memory, and handed to gRPC's TLS set-up as
// objects; no session tickets, and no HelloRetryRequest for the host's
// X25519. See host_tls.cpp for the seam this takes.
#pragma once

#include <string>

#include "tfkit/tls.h"
#include "util/status.h"

namespace tfkit {

// What gRPC's TLS set-up took from us instead of parsing it: our
// certificate, our key, the host's certificate, and the contexts built on
// our key, each of which issues no session tickets and keeps OpenSSL's
// default key-exchange groups.
struct HostTlsUse {
  int certificate = 0, key = 0, hostCertificate = 0, contextsWithoutTickets = 0, contextsWithDefaultGroups = 0;
  bool engaged() const {
    return certificate > 0 && key > 0 && hostCertificate > 0 && contextsWithoutTickets > 0 &&
           contextsWithDefaultGroups > 0;
  }
};

// Parses `cert` and the host's certificate (`hostPem`, PLUGIN_CLIENT_CERT as
// the host gave it) and offers them to the TLS set-up that reads these same
// texts. Ok once the objects are in place. Text
// that is not one plain certificate is left to gRPC to read (the host's
// certificate then only costs what it did before). Call once, before the
// gRPC server is built.
util::Status offerHostTlsObjects(const ServerCert& cert, const std::string& hostPem);

HostTlsUse hostTlsUse();

// One line for the log: whether the set-up took the objects.
std::string describeHostTlsUse(const HostTlsUse& use);

}  // namespace tfkit
