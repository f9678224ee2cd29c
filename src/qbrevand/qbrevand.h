// The client handle that the configure step returns and every resource
// callback receives, and the login that fills it.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace qbrevand {

struct qBrevand {
  std::string Host;      // the appliance address, as configured
  std::string User;      // left empty
  std::string Password;  // left empty
  std::string Token;     // the whole Authorization value: "QZ7 " + signature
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

// Signatures per appliance address; every access holds global_token_mu.
extern std::map<std::string, Token> global_token;
extern std::mutex global_token_mu;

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
