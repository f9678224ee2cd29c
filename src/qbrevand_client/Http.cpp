#include "qbrevand_client/Http.h"

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "qbrevand_client/https.h"
#include "qbrevand_client/secrets.h"
#include "util/customlogger.h"

namespace qbrevand_client {
namespace {

Transport& testTransport() {
  static Transport t;
  return t;
}

// A positive whole number from the environment, else the default.
long long envLimit(const char* name, long long fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  long long n = std::strtoll(v, &end, 10);
  return *end == '\0' && n > 0 ? n : fallback;
}

// Far above any real object record or appliance call; the environment may
// lower them (the end-to-end tests do, to show the errors).
https::Bounds bounds() {
  static const long long maxReply = envLimit("QBREVAND_MAX_REPLY_BYTES", 64LL << 20);
  static const long long total = envLimit("QBREVAND_REQUEST_TIMEOUT", 15 * 60);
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
      return {std::nullopt, method + " \"" + location + "\": the redirect was refused: it was the 10th in a row", true};
    if (r.reply->status != 307 && r.reply->status != 308) {
      if (method != "GET" && method != "HEAD") method = "GET";
      body.reset();
    }
    url = location;
    u = next;
  }
}

}  // namespace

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
  } else
    log.Print("[INFO] error ");
  return r;
}

}  // namespace qbrevand_client
