#pragma once

#include <string>
#include <utility>

#include "qbrevand/qbrevand.h"

namespace qbrevand {

struct Config {
  std::string Address;
  std::string Username;
  std::string Password;

  // Checks the settings and opens the device session; the error text is empty on success.
  std::pair<qBrevand, std::string> Client() const;
};

// Why an address cannot name the appliance (empty when it can): it must be a
// host name or IP address, optionally followed by ":" and a port. The reason
// never quotes the address, which may hold a password.
std::string checkAddress(const std::string& address);

}  // namespace qbrevand
