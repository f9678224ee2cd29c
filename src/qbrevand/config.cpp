/*
 * Validates the provider's settings and, if they hold, opens the appliance session. Client checks
 * that the three settings are present, then the address, then the environment, and only then logs
 * in through NewTokenSession, so a bad setting fails before the login request goes out.
 * checkAddress works by elimination: it refuses whole classes of text first, then splits off the
 * port and tests host and port separately.
 */
#include "qbrevand/config.h"

#include <cctype>
#include <string_view>

#include "qbrevand_client/do_http.h"
#include "util/customlogger.h"

namespace qbrevand {
namespace {

// Takes unsigned char because std::isalnum is undefined for negative values other than EOF.
bool hostChar(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; }

// The five-digit limit keeps std::stoi in range: at most 99999 reaches it, which the last test
// refuses, while 00080 passes as 80.
bool validPort(std::string_view p) {
  if (p.empty() || p.size() > 5 || p.find_first_not_of("0123456789") != std::string_view::npos) return false;
  int n = std::stoi(std::string(p));
  return n >= 1 && n <= 65535;
}

}  // namespace

// The address goes between "https://" and the path of every URL, so anything
// but a host and a port would change where a request goes or what it
// carries: user information would even be sent as credentials.
util::Status checkAddress(const std::string& address) {
  auto refused = [](const char* why) { return util::Status::Invalid(why); };
  // An address with both a scheme and user information gets this reason, as the test comes first.
  if (address.find('@') != std::string::npos)
    return refused(
        "it holds user information (a user name or password before \"@\"); the credentials belong in "
        "username and password");
  if (address.find("://") != std::string::npos) return refused("it holds a scheme (such as \"https://\")");
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f) return refused("it holds blanks or control characters");
  if (address.find_first_of("/?#\\") != std::string::npos) return refused("it holds a path");
  std::string_view a(address), port;
  bool hasPort = false;
  if (a.starts_with('[')) {
    size_t close = a.find(']');
    std::string_view ip = close == std::string_view::npos ? a : a.substr(1, close - 1);
    bool ok = close != std::string_view::npos && ip.find(':') != std::string_view::npos &&
              ip.find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos;
    // For "[::1]:443" close is 4, a[5] must be the colon and the port starts at 6; other text
    // after the bracket is refused.
    if (ok && close + 1 < a.size()) {
      ok = a[close + 1] == ':';
      hasPort = true;
      port = a.substr(close + 2);
    }
    if (!ok) return refused("it is not a bracketed IPv6 address, optionally followed by \":\" and a port");
  } else {
    size_t colon = a.find(':');
    std::string_view host = a.substr(0, colon);
    // hasPort tells "host:" from "host": the empty port of the first is refused below. IPv6
    // without brackets splits at its first colon and fails as a host or as a port.
    if (colon != std::string_view::npos) hasPort = true, port = a.substr(colon + 1);
    bool ok = !host.empty();
    for (unsigned char c : host) ok = ok && hostChar(c);
    if (!ok) return refused("it is not a host name or IP address (IPv6 in brackets)");
  }
  if (hasPort && !validPort(port)) return refused("the part after \":\" is not a port number from 1 to 65535");
  return {};
}

util::Result<qBrevand> Config::Client() const {
  using util::Status;
  util::logger& log = util::GetLoggerInstance();
  if (Address.empty() || Username.empty() || Password.empty())
    return Status::Invalid("QBREVAND provider requires address, username and password");
  if (Status address = checkAddress(Address); !address)
    return Status::Invalid(
        "The address of the QBREVAND (the setting address or QBREVAND_HOST) must be a host name "
        "or IP address, optionally followed by \":\" and a port, as 192.0.2.10, "
        "adc.example.net:8443 or [2001:db8::1]:443; the one given is refused: " +
        address.message() + ".");
  if (Status settings = qbrevand_client::checkSettings(); !settings)
    return Status::Invalid("The provider's environment holds a setting it cannot use: " + settings.message() + ".");
  log.Print("[INFO] Initializing QBREVAND connection");
  util::Result<qBrevand> handle = NewTokenSession(Address, Username, Password);
  if (!handle) {
    log.Print("[ERROR] Error creating New Token Session " + handle.status().message() + " ");
    return handle;
  }
  log.Print("[INFO] GOT TOKEN FROM API.......................... ");
  return handle;
}

}  // namespace qbrevand
