#include "qbrevand_client/https.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace qbrevand_client::https {
namespace {

constexpr const char* kSystemRoots = "/etc/ssl/certs";
constexpr size_t kMaxHead = 1u << 20;  // status line and header fields together

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool parsePort(std::string_view s, int& port) {
  if (s.empty() || s.size() > 5) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), port);
  return ec == std::errc() && p == s.data() + s.size() && port > 0 && port < 65536;
}

// ---------------------------------------------------------------- trust

// What the trust files looked like when a context was built from them: a
// context is rebuilt only when these change.
struct TrustKey {
  std::string certFile;
  struct stat file {}, dir{};
  bool operator==(const TrustKey& o) const {
    auto same = [](const struct stat& a, const struct stat& b) {
      return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
             a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    };
    return certFile == o.certFile && same(file, o.file) && same(dir, o.dir);
  }
};

TrustKey currentTrust() {
  TrustKey k;
  if (const char* f = std::getenv("SSL_CERT_FILE"); f && *f) {
    k.certFile = f;
    stat(f, &k.file);
  }
  stat(kSystemRoots, &k.dir);
  return k;
}

// One TLS context per process, with the parsed trust store and the sessions
// the appliance handed out, shared by every request.
class Context {
 public:
  static std::shared_ptr<Context> get(std::string* error) {
    static std::mutex mu;
    static std::shared_ptr<Context> current;
    TrustKey key = currentTrust();
    std::lock_guard<std::mutex> lock(mu);
    if (current && current->key_ == key) return current;
    auto fresh = std::shared_ptr<Context>(new Context(std::move(key)));
    if (!fresh->ctx_) {
      *error = "cannot set up TLS: " + fresh->error_;
      return nullptr;
    }
    current = fresh;
    return current;
  }

  ~Context() {
    for (auto& [name, s] : sessions_) SSL_SESSION_free(s);
    if (ctx_) SSL_CTX_free(ctx_);
  }

  SSL_CTX* ctx() const { return ctx_; }

  // The last session for host:port, for resumption; the caller frees it.
  SSL_SESSION* session(const std::string& peer) {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = sessions_.find(peer);
    if (it == sessions_.end()) return nullptr;
    SSL_SESSION_up_ref(it->second);
    return it->second;
  }

  static int peerIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
  }

 private:
  explicit Context(TrustKey key) : key_(std::move(key)) {
    SSL_CTX* c = SSL_CTX_new(TLS_client_method());
    if (!c) {
      error_ = "no TLS context";
      return;
    }
    SSL_CTX_set_min_proto_version(c, TLS1_2_VERSION);
    SSL_CTX_set_verify(c, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_options(c, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION | SSL_OP_IGNORE_UNEXPECTED_EOF);
    // OpenSSL's default order asks for SHA-384 first, whose key schedule
    // costs more on every connection for no gain in strength that matters.
    SSL_CTX_set_ciphersuites(c, "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256");
    // The system roots are looked up by hash on demand; the file that
    // SSL_CERT_FILE names is read once here.
    const char* file = key_.certFile.empty() ? nullptr : key_.certFile.c_str();
    if (SSL_CTX_load_verify_locations(c, file, kSystemRoots) != 1 && file) {
      error_ = "cannot read the certificates in " + key_.certFile;
      ERR_clear_error();
      SSL_CTX_free(c);
      return;
    }
    ERR_clear_error();
    SSL_CTX_set_session_cache_mode(c, SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL_STORE);
    SSL_CTX_set_app_data(c, this);
    SSL_CTX_sess_set_new_cb(c, [](SSL* ssl, SSL_SESSION* s) -> int {
      auto* self = static_cast<Context*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)));
      auto* peer = static_cast<const std::string*>(SSL_get_ex_data(ssl, peerIndex()));
      if (!self || !peer || !SSL_SESSION_is_resumable(s)) return 0;
      std::lock_guard<std::mutex> lock(self->mu_);
      SSL_SESSION*& slot = self->sessions_[*peer];
      if (slot) SSL_SESSION_free(slot);
      slot = s;
      return 1;  // the session is ours now
    });
    ctx_ = c;
  }

  TrustKey key_;
  SSL_CTX* ctx_ = nullptr;
  std::string error_;
  std::mutex mu_;
  std::map<std::string, SSL_SESSION*> sessions_;
};

std::string sslError(const char* what) {
  unsigned long e = ERR_get_error();
  ERR_clear_error();
  if (!e) return what;
  char buf[256];
  ERR_error_string_n(e, buf, sizeof buf);
  const char* reason = ERR_reason_error_string(e);
  return std::string(what) + ": " + (reason ? reason : buf);
}

// ---------------------------------------------------------------- connection

class Connection {
 public:
  Connection(const Bounds& b, std::string* error) : bounds_(b), error_(error) {}
  ~Connection() {
    if (ssl_) SSL_free(ssl_);
    if (fd_ >= 0) close(fd_);
  }

  bool open(const Url& u, Context& tls) {
    const Clock::time_point connectBy = std::min(bounds_.deadline, Clock::now() + bounds_.connect);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // An address literal needs no resolver (whose AI_ADDRCONFIG lists the
    // interfaces over netlink on every call).
    unsigned char probe[16];
    const bool literal =
        inet_pton(AF_INET, u.host.c_str(), probe) == 1 || inet_pton(AF_INET6, u.host.c_str(), probe) == 1;
    hints.ai_flags = literal ? AI_NUMERICHOST : AI_ADDRCONFIG;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(u.port);
    if (int rc = getaddrinfo(u.host.c_str(), port.c_str(), &hints, &found); rc != 0) {
      return fail("could not resolve host " + u.host + ": " + gai_strerror(rc));
    }
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> list(found, freeaddrinfo);
    std::string why = "no address";
    for (addrinfo* a = found; a; a = a->ai_next) {
      int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
      if (fd < 0) {
        why = std::strerror(errno);
        continue;
      }
      if (connect(fd, a->ai_addr, a->ai_addrlen) != 0 && errno != EINPROGRESS) {
        why = std::strerror(errno);
        close(fd);
        continue;
      }
      pollfd p{fd, POLLOUT, 0};
      int ms = remainingMs(connectBy);
      int n = ms > 0 ? poll(&p, 1, ms) : 0;
      int soerr = 0;
      socklen_t len = sizeof soerr;
      if (n == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &soerr, &len) == 0 && soerr == 0) {
        fd_ = fd;
        break;
      }
      why = n == 1 ? std::strerror(soerr) : "timed out";
      close(fd);
      if (Clock::now() >= connectBy) break;
    }
    if (fd_ < 0) {
      if (Clock::now() >= bounds_.deadline) return failTotal();
      if (Clock::now() >= connectBy)
        return fail("connection to " + u.authority + " timed out after " + std::to_string(bounds_.connect.count()) +
                    " s");
      return fail("failed to connect to " + u.authority + ": " + why);
    }
    const int one = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    ssl_ = SSL_new(tls.ctx());
    if (!ssl_) return fail(sslError("cannot start TLS"));
    SSL_set_fd(ssl_, fd_);
    peer_ = u.host + ":" + std::to_string(u.port);
    SSL_set_ex_data(ssl_, Context::peerIndex(), &peer_);
    if (literal) {
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), u.host.c_str());
    } else {
      SSL_set_tlsext_host_name(ssl_, u.host.c_str());
      SSL_set1_host(ssl_, u.host.c_str());
    }
    if (SSL_SESSION* s = tls.session(peer_)) {
      SSL_set_session(ssl_, s);
      SSL_SESSION_free(s);
    }
    for (;;) {
      int rc = SSL_connect(ssl_);
      if (rc == 1) return true;
      int err = SSL_get_error(ssl_, rc);
      if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) {
        if (!wait(err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, connectBy)) {
          if (Clock::now() >= bounds_.deadline) return failTotal();
          return fail("TLS handshake with " + u.authority + " timed out after " +
                      std::to_string(bounds_.connect.count()) + " s");
        }
        continue;
      }
      long verify = SSL_get_verify_result(ssl_);
      if (verify != X509_V_OK) {
        ERR_clear_error();
        return fail(std::string("TLS handshake with ") + u.authority +
                    ": certificate verification failed: " + X509_verify_cert_error_string(verify));
      }
      return fail(sslError(("TLS handshake with " + u.authority + " failed").c_str()));
    }
  }

  bool writeAll(const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
      size_t n = 0;
      int rc = SSL_write_ex(ssl_, data.data() + done, data.size() - done, &n);
      if (rc == 1) {
        done += n;
        continue;
      }
      if (!retry(rc, "sending the request")) return false;
    }
    return true;
  }

  // Appends what arrives to buf; false at the end of the stream (eof set)
  // or on an error (error set).
  bool fill(std::string& buf, bool& eof) {
    char tmp[16384];
    for (;;) {
      size_t n = 0;
      int rc = SSL_read_ex(ssl_, tmp, sizeof tmp, &n);
      if (rc == 1) {
        buf.append(tmp, n);
        return true;
      }
      int err = SSL_get_error(ssl_, rc);
      if (err == SSL_ERROR_ZERO_RETURN || (err == SSL_ERROR_SYSCALL && ERR_peek_error() == 0)) {
        ERR_clear_error();
        eof = true;
        return false;
      }
      if (!retry(rc, "reading the reply")) return false;
    }
  }

  // A whole reply came: the orderly close keeps the session resumable (a
  // connection freed without it takes its session out of use).
  void finish() { SSL_shutdown(ssl_); }

  bool fail(const std::string& why) {
    *error_ = why;
    return false;
  }
  bool failTotal() {
    return fail("no complete reply within " + std::to_string(bounds_.total.count()) + " s");
  }

 private:
  static int remainingMs(Clock::time_point until) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return ms <= 0 ? 0 : static_cast<int>(std::min<long long>(ms + 1, 1 << 30));
  }

  // Waits for the socket until the earlier of the idle bound and `until`.
  bool wait(short events, Clock::time_point until) {
    pollfd p{fd_, events, 0};
    for (;;) {
      int ms = remainingMs(until);
      if (ms == 0) return false;
      int n = poll(&p, 1, ms);
      if (n > 0) return true;
      if (n < 0 && errno == EINTR) continue;
      return false;
    }
  }

  bool retry(int rc, const char* doing) {
    int err = SSL_get_error(ssl_, rc);
    if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE)
      return fail(sslError((std::string("connection lost ") + doing).c_str()));
    const Clock::time_point idleBy = Clock::now() + bounds_.idle;
    if (wait(err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, std::min(idleBy, bounds_.deadline))) return true;
    if (Clock::now() >= bounds_.deadline) return failTotal();
    return fail("no data moved for " + std::to_string(bounds_.idle.count()) + " s " + doing);
  }

  const Bounds& bounds_;
  std::string* error_;
  int fd_ = -1;
  SSL* ssl_ = nullptr;
  std::string peer_;
};

// ---------------------------------------------------------------- reply

class ReplyReader {
 public:
  ReplyReader(Connection& c, const Bounds& b) : conn_(c), bounds_(b) {}

  // One line without its CR LF (a bare LF is accepted, as lenient clients do).
  bool line(std::string& out) {
    for (;;) {
      size_t nl = buf_.find('\n', pos_);
      if (nl != std::string::npos) {
        size_t end = nl > pos_ && buf_[nl - 1] == '\r' ? nl - 1 : nl;
        out.assign(buf_, pos_, end - pos_);
        headBytes_ += nl + 1 - pos_;
        pos_ = nl + 1;
        if (headBytes_ > kMaxHead) return conn_.fail("the reply's header is larger than " +
                                                     std::to_string(kMaxHead) + " bytes");
        return true;
      }
      if (buf_.size() - pos_ > kMaxHead)
        return conn_.fail("the reply's header is larger than " + std::to_string(kMaxHead) + " bytes");
      if (!more()) return eof_ ? conn_.fail(buf_.empty() ? "empty reply from the server"
                                                         : "the connection closed in the middle of the reply")
                               : false;
    }
  }

  // Exactly n more body bytes into body.
  bool exact(size_t n, std::string& body) {
    if (body.size() + n > bounds_.maxReply || n > bounds_.maxReply) return tooLarge();
    while (buf_.size() - pos_ < n) {
      if (buf_.size() - pos_ > (1u << 20)) {  // hand over what has come so far
        size_t have = buf_.size() - pos_;
        body.append(buf_, pos_, have);
        n -= have;
        buf_.clear();
        pos_ = 0;
      }
      if (!more()) return eof_ ? conn_.fail("the connection closed in the middle of the reply") : false;
    }
    body.append(buf_, pos_, n);
    pos_ += n;
    return true;
  }

  // Everything to the end of the stream.
  bool rest(std::string& body) {
    for (;;) {
      body.append(buf_, pos_, std::string::npos);
      buf_.clear();
      pos_ = 0;
      if (body.size() > bounds_.maxReply) return tooLarge();
      if (!more()) return eof_;
    }
  }

  bool chunked(std::string& body) {
    std::string l;
    for (;;) {
      if (!line(l)) return false;
      size_t size = 0;
      const char* end = l.data() + std::min(l.find(';'), l.size());
      const char* from = l.data();
      while (from < end && (*from == ' ' || *from == '\t')) ++from;
      while (end > from && (end[-1] == ' ' || end[-1] == '\t')) --end;
      auto [p, ec] = std::from_chars(from, end, size, 16);
      if (ec == std::errc::result_out_of_range) return tooLarge();
      if (ec != std::errc() || p != end || from == end) return conn_.fail("malformed chunked reply");
      if (size == 0) break;
      if (!exact(size, body)) return false;
      if (!line(l) || !l.empty()) return conn_.fail("malformed chunked reply");
    }
    do {  // trailer fields, ignored
      if (!line(l)) return false;
    } while (!l.empty());
    return true;
  }

 private:
  bool more() {
    if (pos_ > 0 && pos_ == buf_.size()) {
      buf_.clear();
      pos_ = 0;
    }
    return conn_.fill(buf_, eof_);
  }
  bool tooLarge() {
    return conn_.fail("the reply is larger than " + std::to_string(bounds_.maxReply) +
                      " bytes, the limit for one reply");
  }

  Connection& conn_;
  const Bounds& bounds_;
  std::string buf_;
  size_t pos_ = 0;
  size_t headBytes_ = 0;
  bool eof_ = false;
};

std::string trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(" \t") - b + 1));
}

}  // namespace

bool parseUrl(const std::string& url, Url& out, std::string* error) {
  auto bad = [&](const char* why) {
    *error = std::string("parse \"request URL\": ") + why;
    return false;
  };
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return bad("the URL holds a blank, a control character or a non-ASCII byte");
  size_t colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return bad("not an absolute URL");
  out.scheme = lower(url.substr(0, colon));
  for (char c : out.scheme)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return bad("bad scheme");
  size_t start = colon + 3, end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (authority.find('@') != std::string::npos) return bad("user information is not allowed in the address");
  if (end != std::string::npos && url.find('#', end) != std::string::npos) return bad("fragments are not allowed");
  out.target = end == std::string::npos ? "/" : url.substr(end);
  if (out.target[0] == '?') out.target.insert(out.target.begin(), '/');
  std::string host, port;
  if (!authority.empty() && authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string::npos) return bad("unclosed IPv6 address");
    host = authority.substr(1, close - 1);
    unsigned char ip[16];
    if (inet_pton(AF_INET6, host.c_str(), ip) != 1) return bad("bad IPv6 address");
    std::string after = authority.substr(close + 1);
    if (!after.empty() && after[0] != ':') return bad("bad port");
    if (!after.empty()) port = after.substr(1);
  } else {
    size_t c = authority.rfind(':');
    host = authority.substr(0, c);
    if (c != std::string::npos) port = authority.substr(c + 1);
    for (char ch : host)
      if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '.' && ch != '_')
        return bad("bad host name");
  }
  if (host.empty()) return bad("no host");
  out.port = out.scheme == "http" ? 80 : 443;
  if (!port.empty() && !parsePort(port, out.port)) return bad("bad port");
  out.host = lower(host);
  out.authority = authority;
  return true;
}

std::string resolve(const Url& base, const std::string& location) {
  if (location.find("://") != std::string::npos) return location;
  const std::string origin = base.scheme + "://" + base.authority;
  if (location.starts_with("//")) return base.scheme + ":" + location;
  if (location.starts_with("/")) return origin + location;
  std::string dir = base.target.substr(0, base.target.find('?'));
  if (location.starts_with("?")) return origin + dir + location;
  return origin + dir.substr(0, dir.rfind('/') + 1) + location;
}

HttpResult exchange(const std::string& method, const Url& u, const std::string& urlText,
                    const std::optional<std::string>& body, const Headers& headers, const Bounds& bounds,
                    std::string* location) {
  std::string error;
  auto failed = [&] { return HttpResult{std::nullopt, method + " \"" + urlText + "\": " + error}; };
  std::shared_ptr<Context> tls = Context::get(&error);
  if (!tls) return failed();
  Connection conn(bounds, &error);
  if (!conn.open(u, *tls)) return failed();

  std::string req = method + " " + u.target + " HTTP/1.1\r\nHost: " + u.authority + "\r\n";
  bool accept = false;
  for (const auto& [k, v] : headers) {
    std::string name = canonicalHeaderKey(k);
    for (unsigned char c : name + v)
      if (c < 0x20 && c != '\t') {
        error = "the header " + name + " holds a control character";
        return failed();
      }
    accept = accept || name == "Accept";
    req += name + ": " + v + "\r\n";
  }
  if (!accept) req += "Accept: */*\r\n";
  if (body) req += "Content-Length: " + std::to_string(body->size()) + "\r\n";
  req += "\r\n";
  if (body) req += *body;
  if (!conn.writeAll(req)) return failed();
  OPENSSL_cleanse(req.data(), req.size());  // it carried the Authorization value

  ReplyReader in(conn, bounds);
  Reply r;
  std::string l;
  std::map<std::string, std::string> fields;
  for (;;) {  // interim 1xx replies come before the real one
    if (!in.line(l)) return failed();
    // "HTTP/1.1 404 Not Found": the status text is what follows the version.
    size_t sp = l.find(' ');
    int code = 0;
    if (!l.starts_with("HTTP/1.") || sp == std::string::npos || l.size() < sp + 4 ||
        std::from_chars(l.data() + sp + 1, l.data() + sp + 4, code).ptr != l.data() + sp + 4 ||
        (l.size() > sp + 4 && l[sp + 4] != ' ') || code < 100) {
      error = "malformed reply: not an HTTP/1 status line";
      return failed();
    }
    r.status = code;
    r.statusText = l.substr(l.find_first_not_of(' ', sp));
    fields.clear();
    for (;;) {
      if (!in.line(l)) return failed();
      if (l.empty()) break;
      size_t c = l.find(':');
      if (c == std::string::npos || c == 0) {
        error = "malformed reply: a header line without a name";
        return failed();
      }
      std::string name = lower(l.substr(0, c)), value = trim(std::string_view(l).substr(c + 1));
      auto [it, fresh] = fields.emplace(name, value);
      if (!fresh) it->second += ", " + value;
    }
    if (code >= 200 || code == 101) break;
  }
  if (auto it = fields.find("location"); it != fields.end()) *location = resolve(u, it->second);

  bool ok = true;
  if (method == "HEAD" || r.status == 204 || r.status == 304 || r.status < 200) {
  } else if (auto te = fields.find("transfer-encoding"); te != fields.end()) {
    if (lower(te->second).find("chunked") == std::string::npos) {
      ok = in.rest(r.body);
    } else {
      ok = in.chunked(r.body);
    }
  } else if (auto cl = fields.find("content-length"); cl != fields.end()) {
    unsigned long long n = 0;
    auto [p, ec] = std::from_chars(cl->second.data(), cl->second.data() + cl->second.size(), n);
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && n > bounds.maxReply)) {
      error = "the reply is larger than " + std::to_string(bounds.maxReply) + " bytes, the limit for one reply";
      return failed();
    }
    if (ec != std::errc() || p != cl->second.data() + cl->second.size()) {
      error = "malformed reply: bad Content-Length";
      return failed();
    }
    ok = in.exact(static_cast<size_t>(n), r.body);
  } else {
    ok = in.rest(r.body);
  }
  if (!ok) return failed();
  conn.finish();
  return {std::move(r), {}};
}

}  // namespace qbrevand_client::https
