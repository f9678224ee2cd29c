// The one way every appliance call leaves the process.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "qbrevand_client/delivery.h"
#include "util/status.h"

namespace qbrevand_client {

struct Reply {
  int status = 0;
  std::string statusText;  // "404 Not Found"
  std::string body;
  // A large reply's share of the process's reply memory, held while the
  // reply is read and decoded and given back with its last copy.
  std::shared_ptr<const void> held;
};

// What the transport brings back: a reply in hand (Replied), or how far the
// request got and why no reply is (NotSent, NoReply, Refused). Made only by
// its makers, so a reply and its delivery always agree.
class HttpResult {
 public:
  // A reply; with a failed redirectRefused, it asked for a redirect that
  // was not followed, and that says why.
  static HttpResult replied(Reply r, util::Status redirectRefused = {}) {
    return HttpResult(Delivery::Replied, std::move(r), std::move(redirectRefused));
  }
  static HttpResult refused(std::string why) { return failed(Delivery::Refused, std::move(why)); }
  static HttpResult noReply(std::string why) { return failed(Delivery::NoReply, std::move(why)); }
  static HttpResult notSent(std::string why) { return failed(Delivery::NotSent, std::move(why)); }

  Delivery delivery() const { return delivery_; }
  // The reply, when one is in hand (delivery Replied); else null.
  const Reply* reply() const { return reply_ ? &*reply_ : nullptr; }
  Reply* reply() { return reply_ ? &*reply_ : nullptr; }
  // Without a reply, the transport's error; with one, ok.
  const util::Status& error() const { return reply_ ? ok() : status_; }
  // With a reply, why a redirect it asked for was not followed (ok when it
  // asked for none, or one was followed); without one, ok.
  const util::Status& redirectRefused() const { return reply_ ? status_ : ok(); }

 private:
  static HttpResult failed(Delivery d, std::string why) {
    return HttpResult(d, std::nullopt, util::Status::Error(std::move(why)));
  }
  HttpResult(Delivery d, std::optional<Reply> r, util::Status s)
      : delivery_(d), reply_(std::move(r)), status_(std::move(s)) {}

  static const util::Status& ok() {
    static const util::Status kOk;
    return kOk;
  }
  Delivery delivery_;
  std::optional<Reply> reply_;
  util::Status status_;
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

// Ok when every bound that the environment sets (QBREVAND_MAX_REPLY_BYTES,
// QBREVAND_REQUEST_TIMEOUT) is fine or unset; else Invalid, naming the first
// refused one and its accepted range.
util::Status checkSettings();

// "Content-Type" from "content-type": each hyphen-separated word capitalised.
std::string canonicalHeaderKey(const std::string& name);

}  // namespace qbrevand_client
