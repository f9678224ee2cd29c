#include "qbrevand_client/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <type_traits>

#include "util/customlogger.h"

namespace qbrevand_client {
namespace {

Transport& testTransport() {
  static Transport t;
  return t;
}

// libcurl is loaded on the first request rather than linked: the host starts
// the provider for nearly every command, most of those never send a request,
// and libcurl's own dependencies (some thirty libraries) used to be a large
// part of the start-up time.
struct Curl {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_perform) easy_perform;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
  decltype(&curl_url) url;
  decltype(&curl_url_cleanup) url_cleanup;
  decltype(&curl_url_set) url_set;
  decltype(&curl_url_get) url_get;
  decltype(&curl_url_strerror) url_strerror;
  decltype(&curl_free) free;
};

Curl curlApi;          // usable once loadCurl() has returned no error
std::string curlError;

// Fills curlApi once for the process; the library stays loaded to the end.
// Returns why it could not, or an empty string.
const std::string& loadCurl() {
  static std::once_flag once;
  std::call_once(once, [] {
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      curlError = std::string("cannot load libcurl: ") + dlerror();
      return;
    }
    Curl api{};
    std::string missing;
    auto bind = [&](auto& fn, const char* name) {
      void* sym = dlsym(lib, name);
      if (!sym && missing.empty()) missing = name;
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(sym);
    };
    bind(api.global_init, "curl_global_init");
    bind(api.easy_init, "curl_easy_init");
    bind(api.easy_cleanup, "curl_easy_cleanup");
    bind(api.easy_setopt, "curl_easy_setopt");
    bind(api.easy_perform, "curl_easy_perform");
    bind(api.easy_getinfo, "curl_easy_getinfo");
    bind(api.easy_strerror, "curl_easy_strerror");
    bind(api.slist_append, "curl_slist_append");
    bind(api.slist_free_all, "curl_slist_free_all");
    bind(api.url, "curl_url");
    bind(api.url_cleanup, "curl_url_cleanup");
    bind(api.url_set, "curl_url_set");
    bind(api.url_get, "curl_url_get");
    bind(api.url_strerror, "curl_url_strerror");
    bind(api.free, "curl_free");
    if (!missing.empty()) {
      curlError = "cannot load libcurl: " + missing + " not found";
      return;
    }
    if (CURLcode rc = api.global_init(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
      curlError = std::string("cannot load libcurl: ") + api.easy_strerror(rc);
      return;
    }
    curlApi = api;
  });
  return curlError;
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
  CURLU* h = curlApi.url();
  ~CurlUrl() { curlApi.url_cleanup(h); }
  std::string part(CURLUPart p) const {
    char* v = nullptr;
    if (curlApi.url_get(h, p, &v, 0) != CURLUE_OK || !v) return {};
    std::string s(v);
    curlApi.free(v);
    return s;
  }
};

// Validates a URL the way a request is built from it.
bool parseUrl(const std::string& url, CurlUrl& u, std::string* error) {
  CURLUcode rc = curlApi.url_set(u.h, CURLUPART_URL, url.c_str(), 0);
  if (rc != CURLUE_OK) {
    *error = std::string("parse \"") + "request URL" + "\": " + curlApi.url_strerror(rc);
    return false;
  }
  return true;
}

HttpResult sendOnce(const std::string& method, const std::string& url, const std::optional<std::string>& body,
                    const Headers& headers, std::string* location) {
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curlApi.easy_init(), curlApi.easy_cleanup);
  if (!curl) return {std::nullopt, "cannot create an HTTPS client"};
  CURL* c = curl.get();
  std::string respBody, errbuf(CURL_ERROR_SIZE, '\0');
  curlApi.easy_setopt(c, CURLOPT_URL, url.c_str());
  curlApi.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curlApi.easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
  if (method == "GET") curlApi.easy_setopt(c, CURLOPT_HTTPGET, 1L);
  if (body) {
    curlApi.easy_setopt(c, CURLOPT_POSTFIELDS, body->data());
    curlApi.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
  }
  curlApi.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curlApi.easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
  curlApi.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curlApi.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // The system roots, plus the file that SSL_CERT_FILE names, as the
  // platform's standard clients honour it.
  curlApi.easy_setopt(c, CURLOPT_CAPATH, "/etc/ssl/certs");
  if (const char* f = std::getenv("SSL_CERT_FILE"); f && *f) curlApi.easy_setopt(c, CURLOPT_CAINFO, f);
  curlApi.easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
  curlApi.easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curlApi.easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 300L);
  curlApi.easy_setopt(c, CURLOPT_PROXY, "");
  curlApi.easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
  curlApi.easy_setopt(c, CURLOPT_WRITEDATA, &respBody);
  curlApi.easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf.data());
  struct curl_slist* list = nullptr;
  for (const auto& [k, v] : headers) list = curlApi.slist_append(list, (canonicalHeaderKey(k) + ": " + v).c_str());
  list = curlApi.slist_append(list, "Expect:");
  curlApi.easy_setopt(c, CURLOPT_HTTPHEADER, list);
  CURLcode rc = curlApi.easy_perform(c);
  curlApi.slist_free_all(list);
  if (rc != CURLE_OK) {
    std::string msg = errbuf.c_str();
    if (msg.empty()) msg = curlApi.easy_strerror(rc);
    return {std::nullopt, method + " \"" + url + "\": " + msg};
  }
  long code = 0;
  curlApi.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
  char* loc = nullptr;
  curlApi.easy_getinfo(c, CURLINFO_REDIRECT_URL, &loc);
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
  HttpResult r;
  if (testTransport()) {
    r = testTransport()(method, url, body, headers);
  } else {
    if (const std::string& error = loadCurl(); !error.empty()) {
      log.Print("[INFO] error ");
      return {std::nullopt, error};
    }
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
