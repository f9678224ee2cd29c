// One HTTPS exchange on a connection of its own, on the OpenSSL that the
// provider links for the host's TLS already: talking to the appliance brings
// no library of its own into a launch.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "qbrevand_client/do_http.h"
#include "util/status.h"

namespace qbrevand_client::https {

struct Url {
  std::string scheme;     // lower case
  std::string host;       // lower case, IPv6 without brackets
  std::string authority;  // as the Host header carries it
  int port = 443;
  std::string target;  // path and query, at least "/"
};

// Only absolute URLs without user information, fragments or bytes that
// could change the request line. The refusal never quotes the URL.
util::Result<Url> parseUrl(const std::string& url);

// The absolute URL a Location value names, relative to base.
std::string resolve(const Url& base, const std::string& location);

using Clock = std::chrono::steady_clock;

struct Bounds {
  std::chrono::seconds connect{30};  // connection and TLS handshake
  std::chrono::seconds idle{300};    // without a byte moving
  Clock::time_point deadline;        // of the whole request
  std::chrono::seconds total{900};   // named in the error when the deadline passes
  size_t maxReply = 64u << 20;       // body bytes
};

// Sends one request and reads its reply; the Location header of the reply,
// if any, goes to *location. Every failure is a transport error.
HttpResult exchange(const std::string& method, const Url& url, const std::string& urlText,
                    const std::optional<std::string>& body, const Headers& headers, const Bounds& bounds,
                    std::string* location);

}  // namespace qbrevand_client::https
