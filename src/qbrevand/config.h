#pragma once

#include <string>

#include "qbrevand/qbrevand.h"
#include "util/status.h"

namespace qbrevand {

struct Config {
  std::string Address;
  std::string Username;
  std::string Password;

  // Checks the settings and opens the device session.
  util::Result<qBrevand> Client() const;
};

// Ok when an address can name the appliance, else why not: it must be a host
// name or IP address, optionally followed by ":" and a port. The reason never
// quotes the address, which may hold a password.
util::Status checkAddress(const std::string& address);

}  // namespace qbrevand
