#pragma once

#include <string>
#include <utility>

#include "qbrevand/qbrevand.h"

namespace qbrevand {

struct Config {
  std::string Address;
  std::string Username;
  std::string Password;
  std::string LoginReference;  // never set

  // Checks the settings and opens the device session; the error text is empty on success.
  std::pair<qBrevand, std::string> Client() const;
};

}  // namespace qbrevand
