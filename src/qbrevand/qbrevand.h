// The client handle that the configure step returns and every resource
// callback receives, and the login that fills it.
#pragma once

#include <cstddef>
#include <string>

#include "util/status.h"

#include "qbrevand_client/target.h"

namespace qbrevand {

struct qBrevand {
  std::string Host;   // the appliance address, as configured
  std::string Token;  // the whole Authorization value: "QZ7 " + signature

  // Where a call goes and what it carries, as the client's operations take them.
  qbrevand_client::Target target() const { return {.host = Host, .token = Token}; }
};

struct Credentials {
  std::string Username;
  std::string Password;
};

// One entry of the session-token cache.
struct Token {
  std::string token;  // the signature, without "QZ7 "
  Credentials credentials;
};

// The session-token cache (signatures per appliance address) lives inside
// the login, which serialises every access; tests may empty it and count it.
void clearTokenCache();
size_t tokenCacheSize();

// The whole Authorization value, "QZ7 " + signature, or what went wrong.
util::Result<std::string> getAuthHeader(const std::string& address, const std::string& user,
                                        const std::string& password, const std::string& uri);

// Logs in and returns the handle, or what failed.
util::Result<qBrevand> NewTokenSession(const std::string& address, const std::string& user,
                                       const std::string& password);

}  // namespace qbrevand
