// What a call needs of the session: the appliance it goes to and the
// Authorization value it carries, made once from the provider's handle.
#pragma once

#include <string>

namespace qbrevand_client {

struct Target {
  std::string host;   // the appliance address, as configured
  std::string token;  // the whole Authorization value
};

}  // namespace qbrevand_client
