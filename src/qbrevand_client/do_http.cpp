#include "qbrevand_client/do_http.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "qbrevand_client/https.h"
#include "qbrevand_client/secrets.h"
#include "util/customlogger.h"
#include "util/utf8.h"

namespace qbrevand_client {
namespace {

Transport& testTransport() {
  static Transport t;
  return t;
}

// The bounds that the environment may set. Far above any real object record
// or appliance call; the end-to-end tests lower them to show the errors.
struct Setting {
  const char* name;
  long long fallback, max;
  const char* range;  // as the refusal states it
};
constexpr Setting kMaxReplySetting{"QBREVAND_MAX_REPLY_BYTES", 64LL << 20, 1LL << 30,
                                   "a whole number of bytes from 1 to 1073741824 (1 GiB)"};
constexpr Setting kTimeoutSetting{"QBREVAND_REQUEST_TIMEOUT", 15 * 60, 24 * 60 * 60,
                                  "a whole number of seconds from 1 to 86400 (a day)"};

// The setting's value (its default when unset or empty), or why it is refused.
util::Result<long long> read(const Setting& s) {
  const char* v = std::getenv(s.name);
  if (!v || !*v) return s.fallback;
  const std::string_view text(v);
  unsigned long long n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec == std::errc() && end == text.data() + text.size() && n >= 1 && n <= static_cast<unsigned long long>(s.max))
    return static_cast<long long>(n);
  const std::string shown = util::printable(text.substr(0, util::utf8Prefix(text, 40)));
  return util::Status::Invalid(std::string(s.name) + " must be " + s.range + "; \"" + shown +
                               (text.size() > 40 ? "...\"" : "\"") + " is not");
}

// A refused setting leaves its default in force: the provider's configuration
// reports the refusal before any request is made.
long long valueOf(const Setting& s) {
  util::Result<long long> v = read(s);
  return v ? *v : s.fallback;
}

https::Bounds bounds() {
  static const long long maxReply = valueOf(kMaxReplySetting);
  static const long long total = valueOf(kTimeoutSetting);
  https::Bounds b;
  b.maxReply = static_cast<size_t>(maxReply);
  b.total = std::chrono::seconds(total);
  b.deadline = https::Clock::now() + b.total;
  return b;
}

bool sameOrigin(const https::Url& a, const https::Url& b) { return a.host == b.host && a.port == b.port; }

// Redirects stay on https and on the same host, so credentials never travel
// anywhere else.
util::Status followable(const util::Result<https::Url>& next, const std::string& location, const https::Url& first) {
  if (!next) return util::Status::Error("the redirect was refused: its Location is not a URL that can be followed");
  if (next->scheme != "https" || !sameOrigin(*next, first))
    return util::Status::Error(
        "the redirect to " + location + " was refused: " +
        (next->scheme != "https" ? "it leaves https" : "it leads to another host or port than the appliance's") +
        ", and the request carries the appliance's credentials");
  return {};
}

HttpResult send(std::string method, std::string url, const https::Url& first, std::optional<std::string> body,
                const Headers& headers) {
  if (first.scheme != "https") return HttpResult::notSent(method + " \"" + url + "\": only https is supported");
  const https::Bounds b = bounds();
  https::Url u = first;
  for (int hop = 0;; ++hop) {
    std::string location;
    HttpResult r = https::exchange(method, u, url, body, headers, b, &location);
    Reply* reply = r.reply();
    if (!reply || location.empty() || reply->status < 300 || reply->status > 399) return r;
    // Any redirect that may not be followed is handed back as it came, with
    // the reason.
    util::Result<https::Url> next = https::parseUrl(location);
    if (util::Status may = followable(next, location, first); !may)
      return HttpResult::replied(std::move(*reply), std::move(may));
    if (hop == 9)
      return HttpResult::refused(method + " \"" + location + "\": the redirect was refused: it was the 10th in a row");
    if (reply->status != 307 && reply->status != 308) {
      if (method != "GET" && method != "HEAD") method = "GET";
      body.reset();
    }
    url = location;
    u = std::move(next).value();
  }
}

}  // namespace

util::Status checkSettings() {
  for (const Setting* s : {&kMaxReplySetting, &kTimeoutSetting})
    if (util::Result<long long> v = read(*s); !v) return v.status();
  return {};
}

std::string canonicalHeaderKey(const std::string& name) {
  std::string out = name;
  bool upper = true;
  for (char& ch : out) {
    ch = upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch)))
               : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    upper = ch == '-';
  }
  return out;
}

Transport setTransportForTesting(Transport t) { return std::exchange(testTransport(), std::move(t)); }

HttpResult DoHttp(const std::string& method, const std::string& url, const std::optional<std::string>& body,
                  const Headers& headers) {
  util::logger& log = util::GetLoggerInstance();
  log.Print("[INFO] inside do http");
  util::Result<https::Url> parsed = testTransport() ? https::Url{} : https::parseUrl(url);
  if (!parsed) {
    log.Print("[INFO] error creating new request");
    return HttpResult::notSent(parsed.status().message());
  }
  HttpResult r =
      testTransport() ? testTransport()(method, url, body, headers) : send(method, url, *parsed, body, headers);
  if (Reply* reply = r.reply()) {
    // The reason phrase is the appliance's text: it may quote a secret or
    // hold control characters.
    reply->statusText = shownText(reply->statusText);
    log.Print("[INFO] status -" + reply->statusText);
  } else {
    log.Print("[INFO] error ");
  }
  if (r.delivery() == Delivery::NotSent) return HttpResult::notSent(r.error().message() + "; nothing was sent");
  return r;
}

}  // namespace qbrevand_client
