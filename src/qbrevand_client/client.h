// The call pattern that every appliance client operation follows, in its two
// styles: log-only (shared log) and echoing (shared log and standard output).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qbrevand_client/delivery.h"
#include "qbrevand_client/record.h"
#include "util/status.h"

namespace qbrevand_client {

enum class Style { LogOnly, Echoing };

struct Call {
  Style style = Style::LogOnly;
  std::string op;      // the name in the "[INFO] Inside " line
  std::string method;  // "GET", "POST", "PUT", "DELETE"
  std::string url;
  std::string token;  // the Authorization value
  const RecordType* envelope = nullptr;
  const Rec* body = nullptr;                              // POST and PUT
  std::vector<std::string> before;                        // shared-log lines before the payload line
  std::vector<std::string> after;                         // shared-log lines after it, before the request leaves
  std::string payload = "[INFO] input payload bytes - ";  // the payload line's text before the body
  std::string rawTitle;                                   // GET: a decoded reply also logs this line and the raw body
  std::string undecodedLine;  // GET: a reply that does not decode also logs this and the error
  // PUT: the reply is logged raw (masked by the envelope's secrets) after
  // this text, never decoded or printed.
  std::string rawReply;
};

struct Result {
  std::string url;  // where the request went
  // How far the request got, as the transport says; Replied only with a
  // reply in hand.
  Delivery delivery = Delivery::NotSent;
  int status = 0;
  std::string statusText;
  util::Status error;           // the transport's or the encoder's failure; ok with a reply
  std::optional<Rec> envelope;  // the decoded reply
  std::string message;          // what the appliance said, for diagnostics (masked)

  bool sent() const { return delivery != Delivery::NotSent; }  // it may have reached the appliance
  bool replied() const { return delivery == Delivery::Replied; }
  bool ok() const { return replied() && status >= 200 && status < 300; }
};

Result call(const Call& c);

// The collection and item URLs of an object path.
std::string collectionUrl(std::string_view host, std::string_view path);
// One key part as a single path segment: unreserved characters as they are,
// everything else percent-encoded.
std::string escapeSegment(const std::string& key);
// Refuses (Invalid) key parts that cannot name an item: empty, "." and "..",
// control characters.
util::Status checkKeyPart(const std::string& key);
// The parts of a composite identifier between literal separators; an empty
// separator leaves the identifier whole.
std::vector<std::string> splitKey(const std::string& id, std::string_view separator);

}  // namespace qbrevand_client
