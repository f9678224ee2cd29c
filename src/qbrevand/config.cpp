#include "qbrevand/config.h"

#include "util/customlogger.h"

namespace qbrevand {

std::pair<qBrevand, std::string> Config::Client() const {
  util::logger& log = util::GetLoggerInstance();
  if (Address.empty() || Username.empty() || Password.empty())
    return {qBrevand{}, "QBREVAND provider requires address, username and password"};
  log.Print("[INFO] Initializing QBREVAND connection");
  auto [handle, err] = NewTokenSession(Address, Username, Password);
  if (!err.empty()) {
    log.Print("[ERROR] Error creating New Token Session " + err + " ");
    return {qBrevand{}, err};
  }
  log.Print("[INFO] GOT TOKEN FROM API.......................... ");
  return {handle, {}};
}

}  // namespace qbrevand
