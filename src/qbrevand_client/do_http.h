// The one way every appliance call leaves the process.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "qbrevand_client/delivery.h"

namespace qbrevand_client {

struct Reply {
  int status = 0;
  std::string statusText;  // "404 Not Found"
  std::string body;
  // A large reply's share of the process's reply memory, held while the
  // reply is read and decoded and given back with its last copy.
  std::shared_ptr<const void> held;
};

struct HttpResult {
  std::optional<Reply> reply;
  // Without a reply, the transport or construction error; with one, why a
  // redirect it asked for was not followed.
  std::string error;
  Delivery delivery = Delivery::NoReply;

  static HttpResult replied(Reply r) { return {std::move(r), {}, Delivery::Replied}; }
  static HttpResult refused(std::string why) { return {std::nullopt, std::move(why), Delivery::Replied}; }
  static HttpResult noReply(std::string why) { return {std::nullopt, std::move(why), Delivery::NoReply}; }
  static HttpResult notSent(std::string why) { return {std::nullopt, std::move(why), Delivery::NotSent}; }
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

// Why a bound that the environment sets (QBREVAND_MAX_REPLY_BYTES,
// QBREVAND_REQUEST_TIMEOUT) is refused, naming it and its accepted range;
// empty when every one is fine or unset.
std::string settingsError();

// "Content-Type" from "content-type": each hyphen-separated word capitalised.
std::string canonicalHeaderKey(const std::string& name);

}  // namespace qbrevand_client
