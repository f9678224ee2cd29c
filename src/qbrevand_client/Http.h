// The one way every appliance call leaves the process.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace qbrevand_client {

struct Reply {
  int status = 0;
  std::string statusText;  // "404 Not Found"
  std::string body;
};

struct HttpResult {
  std::optional<Reply> reply;  // absent when no reply came or the one that came was refused
  // Without a reply, the transport or construction error; with one, why a
  // redirect it asked for was not followed.
  std::string error;
  // Without a reply: the appliance did answer (with its certificate, or a
  // reply beyond the bounds), and the answer was refused.
  bool answered = false;
  // Without a reply: the request never left (no connection, a refused
  // certificate, a request that could not be made), so the appliance cannot
  // have acted on it.
  bool unsent = false;

  // A request that failed before anything of it left the process.
  static HttpResult notSent(std::string why) { return {std::nullopt, std::move(why), false, true}; }
};

using Headers = std::map<std::string, std::string>;

// Sends one request and returns the reply whole, or the error. Every call
// makes its own connection.
HttpResult DoHttp(const std::string& method, const std::string& url, const std::optional<std::string>& body,
                  const Headers& headers);

// The seam below DoHttp: tests may stand in for the network (an empty one
// sends for real). Returns the one it replaces, so that it can be put back.
using Transport = std::function<HttpResult(const std::string& method, const std::string& url,
                                           const std::optional<std::string>& body, const Headers& headers)>;
Transport setTransportForTesting(Transport t);

// "Content-Type" from "content-type": each hyphen-separated word capitalised.
std::string canonicalHeaderKey(const std::string& name);

}  // namespace qbrevand_client
