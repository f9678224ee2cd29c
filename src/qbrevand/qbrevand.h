// The client handle that the configure step returns and every resource
// callback receives, and the login that fills it.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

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

struct LoginResult {
  std::string authorization;  // "QZ7 " + signature ("QZ7 " alone when the login failed)
  std::string failure;        // what went wrong, empty on success
};

LoginResult getAuthHeader(const std::string& address, const std::string& user, const std::string& password,
                          const std::string& uri);

// Logs in and returns the handle; the error names what failed.
std::pair<qBrevand, std::string> NewTokenSession(const std::string& address, const std::string& user,
                                                 const std::string& password);

}  // namespace qbrevand
