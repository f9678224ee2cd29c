#include "qbrevand_client/Http.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "util/customlogger.h"

namespace qbrevand_client {
namespace {

Transport& testTransport() {
  static Transport t;
  return t;
}

const char* reasonPhrase(int code) {
  switch (code) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "";
  }
}

size_t collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

struct CurlUrl {
  CURLU* h = curl_url();
  ~CurlUrl() { curl_url_cleanup(h); }
  std::string part(CURLUPart p) const {
    char* v = nullptr;
    if (curl_url_get(h, p, &v, 0) != CURLUE_OK || !v) return {};
    std::string s(v);
    curl_free(v);
    return s;
  }
};

// Validates a URL the way a request is built from it.
bool parseUrl(const std::string& url, CurlUrl& u, std::string* error) {
  CURLUcode rc = curl_url_set(u.h, CURLUPART_URL, url.c_str(), 0);
  if (rc != CURLUE_OK) {
    *error = std::string("parse \"") + "request URL" + "\": " + curl_url_strerror(rc);
    return false;
  }
  return true;
}

HttpResult sendOnce(const std::string& method, const std::string& url, const std::optional<std::string>& body,
                    const Headers& headers, std::string* location) {
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return {std::nullopt, "cannot create an HTTPS client"};
  CURL* c = curl.get();
  std::string respBody, errbuf(CURL_ERROR_SIZE, '\0');
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
  if (method == "GET") curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  if (body) {
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body->data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
  }
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // The system roots, plus the file that SSL_CERT_FILE names, as the
  // platform's standard clients honour it.
  curl_easy_setopt(c, CURLOPT_CAPATH, "/etc/ssl/certs");
  if (const char* f = std::getenv("SSL_CERT_FILE"); f && *f) curl_easy_setopt(c, CURLOPT_CAINFO, f);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 300L);
  curl_easy_setopt(c, CURLOPT_PROXY, "");
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &respBody);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf.data());
  struct curl_slist* list = nullptr;
  for (const auto& [k, v] : headers) list = curl_slist_append(list, (canonicalHeaderKey(k) + ": " + v).c_str());
  list = curl_slist_append(list, "Expect:");
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, list);
  CURLcode rc = curl_easy_perform(c);
  curl_slist_free_all(list);
  if (rc != CURLE_OK) {
    std::string msg = errbuf.c_str();
    if (msg.empty()) msg = curl_easy_strerror(rc);
    return {std::nullopt, method + " \"" + url + "\": " + msg};
  }
  long code = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
  char* loc = nullptr;
  curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &loc);
  if (loc) *location = loc;
  Reply r;
  r.status = static_cast<int>(code);
  r.statusText = std::to_string(code);
  if (*reasonPhrase(r.status)) r.statusText += std::string(" ") + reasonPhrase(r.status);
  r.body = std::move(respBody);
  return {std::move(r), {}};
}

HttpResult send(std::string method, std::string url, std::optional<std::string> body, const Headers& headers) {
  CurlUrl first;
  std::string error;
  if (!parseUrl(url, first, &error)) return {std::nullopt, error};
  const std::string host = first.part(CURLUPART_HOST), port = first.part(CURLUPART_PORT);
  for (int hop = 0;; ++hop) {
    std::string location;
    HttpResult r = sendOnce(method, url, body, headers, &location);
    if (!r.reply || location.empty() || r.reply->status < 300 || r.reply->status > 399) return r;
    // Redirects stay on https and on the same host, so credentials never
    // travel anywhere else; any other redirect is handed back as it came.
    CurlUrl next;
    if (!parseUrl(location, next, &error) || next.part(CURLUPART_SCHEME) != "https" ||
        next.part(CURLUPART_HOST) != host || next.part(CURLUPART_PORT) != port)
      return r;
    if (hop == 9) return {std::nullopt, method + " \"" + location + "\": stopped after 10 redirects"};
    if (r.reply->status != 307 && r.reply->status != 308) {
      if (method != "GET" && method != "HEAD") method = "GET";
      body.reset();
    }
    url = location;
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

void setTransportForTesting(Transport t) { testTransport() = std::move(t); }

HttpResult DoHttp(const std::string& method, const std::string& url, const std::optional<std::string>& body,
                  const Headers& headers) {
  util::logger& log = util::GetLoggerInstance();
  log.Print("[INFO] inside do http");
  static std::once_flag init;
  std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  HttpResult r;
  if (testTransport()) {
    r = testTransport()(method, url, body, headers);
  } else {
    CurlUrl check;
    std::string error;
    if (!parseUrl(url, check, &error)) {
      log.Print("[INFO] error creating new request");
      return {std::nullopt, error};
    }
    r = send(method, url, body, headers);
  }
  if (r.reply)
    log.Print("[INFO] status -" + r.reply->statusText);
  else
    log.Print("[INFO] error ");
  return r;
}

}  // namespace qbrevand_client
