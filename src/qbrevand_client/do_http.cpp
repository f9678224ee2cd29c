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
std::pair<long long, std::string> read(const Setting& s) {
  const char* v = std::getenv(s.name);
  if (!v || !*v) return {s.fallback, {}};
  const std::string_view text(v);
  unsigned long long n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec == std::errc() && end == text.data() + text.size() && n >= 1 && n <= static_cast<unsigned long long>(s.max))
    return {static_cast<long long>(n), {}};
  const std::string shown = util::printable(text.substr(0, util::utf8Prefix(text, 40)));
  return {s.fallback, std::string(s.name) + " must be " + s.range + "; \"" + shown +
                          (text.size() > 40 ? "...\"" : "\"") + " is not"};
}

https::Bounds bounds() {
  static const long long maxReply = read(kMaxReplySetting).first;
  static const long long total = read(kTimeoutSetting).first;
  https::Bounds b;
  b.maxReply = static_cast<size_t>(maxReply);
  b.total = std::chrono::seconds(total);
  b.deadline = https::Clock::now() + b.total;
  return b;
}

bool sameOrigin(const https::Url& a, const https::Url& b) { return a.host == b.host && a.port == b.port; }

HttpResult send(std::string method, std::string url, const https::Url& first, std::optional<std::string> body,
                const Headers& headers) {
  if (first.scheme != "https") return HttpResult::notSent(method + " \"" + url + "\": only https is supported");
  const https::Bounds b = bounds();
  https::Url u = first;
  for (int hop = 0;; ++hop) {
    std::string location;
    HttpResult r = https::exchange(method, u, url, body, headers, b, &location);
    if (!r.reply || location.empty() || r.reply->status < 300 || r.reply->status > 399) return r;
    // Redirects stay on https and on the same host, so credentials never
    // travel anywhere else; any other redirect is handed back as it came,
    // with the reason it was not followed.
    https::Url next;
    std::string error;
    if (!https::parseUrl(location, next, &error)) {
      r.error = "the redirect was refused: its Location is not a URL that can be followed";
      return r;
    }
    if (next.scheme != "https" || !sameOrigin(next, first)) {
      r.error = "the redirect to " + location + " was refused: " +
                (next.scheme != "https" ? "it leaves https" : "it leads to another host or port than the appliance's") +
                ", and the request carries the appliance's credentials";
      return r;
    }
    if (hop == 9)
      return HttpResult::refused(method + " \"" + location + "\": the redirect was refused: it was the 10th in a row");
    if (r.reply->status != 307 && r.reply->status != 308) {
      if (method != "GET" && method != "HEAD") method = "GET";
      body.reset();
    }
    url = location;
    u = next;
  }
}

}  // namespace

std::string settingsError() {
  for (const Setting* s : {&kMaxReplySetting, &kTimeoutSetting})
    if (std::string why = read(*s).second; !why.empty()) return why;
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
  HttpResult r;
  if (testTransport()) {
    r = testTransport()(method, url, body, headers);
  } else {
    https::Url parsed;
    std::string error;
    if (!https::parseUrl(url, parsed, &error)) {
      log.Print("[INFO] error creating new request");
      return HttpResult::notSent(error);
    }
    r = send(method, url, parsed, body, headers);
  }
  if (r.reply) {
    // The reason phrase is the appliance's text: it may quote a secret or
    // hold control characters.
    r.reply->statusText = shownText(r.reply->statusText);
    log.Print("[INFO] status -" + r.reply->statusText);
  } else {
    log.Print("[INFO] error ");
  }
  if (r.delivery == Delivery::NotSent) r.error += "; nothing was sent";
  return r;
}

}  // namespace qbrevand_client
