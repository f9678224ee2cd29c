// The addresses of the appliance's host: an IP literal as it stands, a name
// through c-ares, which reads /etc/hosts and /etc/resolv.conf itself. The C
// library's resolver would load its name-service modules at run time, which
// a statically linked release cannot do safely.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <string>
#include <vector>

#include "util/status.h"

namespace qbrevand_client::https {

struct Address {
  sockaddr_storage addr{};
  socklen_t len = 0;
  int family() const { return addr.ss_family; }
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&addr); }
};

// True when host is an IPv4 or IPv6 address literal (no brackets).
bool isAddressLiteral(const std::string& host);

// The addresses of host at port in the order to try them, by `by` at the
// latest; a lookup that `by` cuts short fails as Kind::TimedOut.
util::Result<std::vector<Address>> addressesOf(const std::string& host, int port,
                                               std::chrono::steady_clock::time_point by);

}  // namespace qbrevand_client::https
