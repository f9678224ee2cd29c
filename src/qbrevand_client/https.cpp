#include "qbrevand_client/https.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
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
#include <string_view>
#include <vector>

#include "qbrevand_client/reply_reader.h"
#include "qbrevand_client/resolve.h"
#include "util/owned.h"

namespace qbrevand_client::https {
namespace {

// Where the system keeps its roots. Debian and its kin, Alpine and Arch keep
// a folder of hashed links, looked up on demand, beside one bundle of them
// all; Fedora, RHEL and their kin, and SUSE, keep a bundle elsewhere. The
// folder is read and so is the first bundle found, Debian's too wherever its
// links are missing: a minimal image may copy that one file alone. A static
// release runs on all.
constexpr const char* kSystemRoots = "/etc/ssl/certs";
constexpr const char* kBundles[] = {
    "/etc/ssl/certs/ca-certificates.crt",                 // Debian, Ubuntu, Alpine, Arch
    "/etc/pki/tls/certs/ca-bundle.crt",                   // Fedora, RHEL, CentOS, Amazon Linux
    "/etc/pki/ca-trust/extracted/pem/tls-ca-bundle.pem",  // the same, where the link above is missing
    "/etc/ssl/ca-bundle.pem",                             // SUSE
    "/etc/ssl/cert.pem",                                  // Alpine without ca-certificates, and others
};

// True when the folder holds a root by its hashed name ("1a2b3c4d.0"), as
// OpenSSL looks them up.
bool hasHashedLinks(const char* folder) {
  util::Owned<DIR, closedir> dir(opendir(folder));
  if (!dir) return false;
  while (const dirent* e = readdir(dir.get())) {
    const std::string_view name(e->d_name);
    if (name.size() >= 10 && name[8] == '.' && name.find_first_not_of("0123456789abcdef") == 8 &&
        name.find_first_not_of("0123456789", 9) == std::string_view::npos)
      return true;
  }
  return false;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::optional<int> parsePort(std::string_view s) {
  int port = 0;
  if (s.empty() || s.size() > 5) return std::nullopt;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), port);
  if (ec != std::errc() || p != s.data() + s.size() || port <= 0 || port >= 65536) return std::nullopt;
  return port;
}

// ---------------------------------------------------------------- trust

using Ctx = util::Owned<SSL_CTX, SSL_CTX_free>;
using Ssl = util::Owned<SSL, SSL_free>;
using Session = util::Owned<SSL_SESSION, SSL_SESSION_free>;

// What the trust files looked like when a context was built from them: a
// context is rebuilt only when these change.
struct TrustKey {
  std::string certFile;
  const char* bundle = nullptr;  // the system's bundle, if it has one
  struct stat file {
  }, dir{}, bundled{};
  bool operator==(const TrustKey& o) const {
    auto same = [](const struct stat& a, const struct stat& b) {
      return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
             a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    };
    return certFile == o.certFile && bundle == o.bundle && same(file, o.file) && same(dir, o.dir) &&
           same(bundled, o.bundled);
  }
};

TrustKey currentTrust() {
  TrustKey k;
  if (const char* f = std::getenv("SSL_CERT_FILE"); f && *f) {
    k.certFile = f;
    stat(f, &k.file);
  }
  stat(kSystemRoots, &k.dir);
  for (const char* bundle : kBundles) {
    if (stat(bundle, &k.bundled) == 0) {
      k.bundle = bundle;
      break;
    }
  }
  return k;
}

// One TLS context per process, with the parsed trust store and the sessions
// the appliance handed out, shared by every request. Its address is the
// OpenSSL context's application data, so it is neither copied nor moved.
class Context {
 public:
  static util::Result<std::shared_ptr<Context>> get() {
    static std::mutex mu;
    static std::shared_ptr<Context> current;
    TrustKey key = currentTrust();
    std::lock_guard<std::mutex> lock(mu);
    if (current && current->key_ == key) return current;
    auto fresh = std::shared_ptr<Context>(new Context(std::move(key)));
    if (util::Status built = fresh->build(); !built) return built.context("cannot set up TLS");
    current = fresh;
    return current;
  }

  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  SSL_CTX* ctx() const { return ctx_.get(); }

  // The last session for host:port, for resumption.
  Session session(const std::string& peer) {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = sessions_.find(peer);
    if (it == sessions_.end()) return nullptr;
    SSL_SESSION_up_ref(it->second.get());
    return Session(it->second.get());
  }

  static int peerIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
  }

 private:
  explicit Context(TrustKey key) : key_(std::move(key)) {}

  // Once, at its final address, which the OpenSSL context keeps.
  util::Status build() {
    Ctx c(SSL_CTX_new(TLS_client_method()));
    if (!c) return util::Status::Error("no TLS context");
    SSL_CTX_set_min_proto_version(c.get(), TLS1_2_VERSION);
    SSL_CTX_set_verify(c.get(), SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_options(c.get(), SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION | SSL_OP_IGNORE_UNEXPECTED_EOF);
    // OpenSSL's default order asks for SHA-384 first, whose key schedule
    // costs more on every connection for no gain in strength that matters.
    SSL_CTX_set_ciphersuites(c.get(), "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256");
    // The system roots are looked up by hash on demand; the file that
    // SSL_CERT_FILE names, and a system bundle, are read once here.
    const char* file = key_.certFile.empty() ? nullptr : key_.certFile.c_str();
    if (SSL_CTX_load_verify_locations(c.get(), file, kSystemRoots) != 1 && file) {
      ERR_clear_error();
      const int opened = ::open(file, O_RDONLY | O_CLOEXEC);
      const std::string why = opened < 0 ? std::strerror(errno) : "it holds no certificate in PEM form";
      if (opened >= 0) close(opened);
      return util::Status::Error("cannot read the certificates in " + key_.certFile +
                                 " (named by SSL_CERT_FILE): " + why);
    }
    // A system bundle that does not read only leaves its roots out, as a
    // missing hashed folder does. Debian's holds the very roots whose hashed
    // links stand beside it, and reading it whole costs some 35 ms of every
    // launch that talks to the appliance: it is read where no link stands.
    const bool linked = key_.bundle == kBundles[0] && hasHashedLinks(kSystemRoots);
    if (key_.bundle && !linked) SSL_CTX_load_verify_locations(c.get(), key_.bundle, nullptr);
    ERR_clear_error();
    SSL_CTX_set_session_cache_mode(c.get(), SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL_STORE);
    SSL_CTX_set_app_data(c.get(), this);
    SSL_CTX_sess_set_new_cb(c.get(), &Context::newSession);
    ctx_ = std::move(c);
    return {};
  }

  // Called from inside OpenSSL, which cannot pass an exception on: a
  // session that cannot be kept (no memory for the map) is left to OpenSSL,
  // and the next connection makes a full handshake.
  static int newSession(SSL* ssl, SSL_SESSION* s) noexcept {
    try {
      auto* self = static_cast<Context*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)));
      auto* peer = static_cast<const std::string*>(SSL_get_ex_data(ssl, peerIndex()));
      if (!self || !peer || !SSL_SESSION_is_resumable(s)) return 0;
      std::lock_guard<std::mutex> lock(self->mu_);
      self->sessions_[*peer].reset(s);
      return 1;  // the session is ours now
    } catch (...) {
      return 0;
    }
  }

  TrustKey key_;
  std::mutex mu_;
  std::map<std::string, Session> sessions_;
  Ctx ctx_;  // last: freed first, so no callback finds the rest gone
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

// Why the appliance's certificate was refused, and what to do about it.
std::string refusedCertificate(long verify, const Url& u) {
  const std::string trust = "; to trust the appliance's CA, set SSL_CERT_FILE to a PEM file that holds its certificate";
  std::string why;
  switch (verify) {
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT: why = "it is self-signed" + trust; break;
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_CERT_UNTRUSTED: why = "its issuer is unknown" + trust; break;
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
      why =
          "it is not issued for " + u.host + "; give the provider the appliance's address as its certificate names it";
      break;
    case X509_V_ERR_CERT_HAS_EXPIRED: why = "it has expired"; break;
    case X509_V_ERR_CERT_NOT_YET_VALID:
      why = "it is not valid yet (check the clocks of this machine and of the appliance)";
      break;
    default: why = X509_verify_cert_error_string(verify);
  }
  return "the certificate of " + u.authority + " was refused: " + why;
}

// ---------------------------------------------------------------- connection

class Connection final : public ByteSource {
 public:
  explicit Connection(const Bounds& b) : bounds_(&b) {}
  Connection(Connection&&) = default;
  Connection& operator=(Connection&&) = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() override = default;

  util::Status open(const Url& u, Context& tls) {
    const Clock::time_point connectBy = std::min(bounds_->deadline, Clock::now() + bounds_->connect);
    const bool literal = isAddressLiteral(u.host);
    util::Result<std::vector<Address>> found = addressesOf(u.host, u.port, connectBy);
    if (!found) {
      // A lookup cut short by time says so, naming the time that ran out:
      // the connection was never tried.
      if (found.status().kind() != util::Kind::TimedOut) return fail(found.status().message());
      if (connectBy >= bounds_->deadline)
        return fail("could not resolve host " + u.host + " within " + std::to_string(bounds_->total.count()) +
                    " s, the time limit of one request (QBREVAND_REQUEST_TIMEOUT, in seconds)");
      return fail("could not resolve host " + u.host + " within " + std::to_string(bounds_->connect.count()) +
                  " s, the time allowed to connect; no name server answered in time (see /etc/resolv.conf)");
    }
    std::string why = "no address";
    for (const Address& a : *found) {
      util::Fd fd(socket(a.family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
      if (!fd) {
        why = std::strerror(errno);
        continue;
      }
      if (connect(fd.get(), a.get(), a.len) != 0 && errno != EINPROGRESS) {
        why = std::strerror(errno);
        continue;
      }
      pollfd p{fd.get(), POLLOUT, 0};
      int ms = remainingMs(connectBy);
      int n = ms > 0 ? poll(&p, 1, ms) : 0;
      int soerr = 0;
      socklen_t len = sizeof soerr;
      if (n == 1 && getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &soerr, &len) == 0 && soerr == 0) {
        fd_ = std::move(fd);
        break;
      }
      why = n == 1 ? std::strerror(soerr) : "timed out";
      if (Clock::now() >= connectBy) break;
    }
    if (!fd_) {
      if (Clock::now() >= bounds_->deadline) return failTotal();
      if (Clock::now() >= connectBy)
        return fail("connection to " + u.authority + " timed out after " + std::to_string(bounds_->connect.count()) +
                    " s");
      return fail("failed to connect to " + u.authority + ": " + why);
    }
    const int one = 1;
    setsockopt(fd_.get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    ssl_.reset(SSL_new(tls.ctx()));
    if (!ssl_) return fail(sslError("cannot start TLS"));
    SSL_set_fd(ssl_.get(), fd_.get());
    // The new-session callback finds the peer's name through the SSL, so it
    // lives on the heap, where a move of this object leaves it.
    peer_ = std::make_unique<std::string>(u.host + ":" + std::to_string(u.port));
    SSL_set_ex_data(ssl_.get(), Context::peerIndex(), peer_.get());
    if (literal) {
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_.get()), u.host.c_str());
    } else {
      SSL_set_tlsext_host_name(ssl_.get(), u.host.c_str());
      SSL_set1_host(ssl_.get(), u.host.c_str());
    }
    if (Session s = tls.session(*peer_)) SSL_set_session(ssl_.get(), s.get());
    for (;;) {
      int rc = SSL_connect(ssl_.get());
      if (rc == 1) return {};
      int err = SSL_get_error(ssl_.get(), rc);
      if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) {
        if (!wait(err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, connectBy)) {
          if (Clock::now() >= bounds_->deadline) return failTotal();
          return fail("TLS handshake with " + u.authority + " timed out after " +
                      std::to_string(bounds_->connect.count()) + " s");
        }
        continue;
      }
      long verify = SSL_get_verify_result(ssl_.get());
      if (verify != X509_V_OK) {
        ERR_clear_error();
        return fail(refusedCertificate(verify, u));
      }
      if (ERR_GET_REASON(ERR_peek_error()) == SSL_R_WRONG_VERSION_NUMBER) {
        ERR_clear_error();
        return fail(u.authority +
                    " answered without TLS (plain HTTP?); check that the address names the "
                    "appliance's HTTPS port");
      }
      return fail(sslError(("TLS handshake with " + u.authority + " failed").c_str()));
    }
  }

  util::Status writeAll(const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
      size_t n = 0;
      int rc = SSL_write_ex(ssl_.get(), data.data() + done, data.size() - done, &n);
      if (rc == 1) {
        done += n;
        continue;
      }
      if (util::Status waited = retry(rc, "sending the request"); !waited) return waited;
    }
    return {};
  }

  util::Result<size_t> fill(std::string& buf) override {
    char tmp[16384];
    for (;;) {
      size_t n = 0;
      int rc = SSL_read_ex(ssl_.get(), tmp, sizeof tmp, &n);
      if (rc == 1) {
        buf.append(tmp, n);
        return n;
      }
      int err = SSL_get_error(ssl_.get(), rc);
      if (err == SSL_ERROR_ZERO_RETURN || (err == SSL_ERROR_SYSCALL && ERR_peek_error() == 0)) {
        ERR_clear_error();
        return size_t{0};
      }
      if (util::Status waited = retry(rc, "reading the reply"); !waited) return waited;
    }
  }

  // A whole reply came: the orderly close keeps the session resumable (a
  // connection freed without it takes its session out of use).
  void finish() { SSL_shutdown(ssl_.get()); }

 private:
  static util::Status fail(std::string why) { return util::Status::Error(std::move(why)); }

  util::Status failTotal() {
    return fail("no complete reply within " + std::to_string(bounds_->total.count()) +
                " s, the time limit of one request (QBREVAND_REQUEST_TIMEOUT, in seconds)");
  }

  static int remainingMs(Clock::time_point until) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return ms <= 0 ? 0 : static_cast<int>(std::min<long long>(ms + 1, 1 << 30));
  }

  // Waits for the socket until the earlier of the idle bound and `until`.
  bool wait(short events, Clock::time_point until) {
    pollfd p{fd_.get(), events, 0};
    for (;;) {
      int ms = remainingMs(until);
      if (ms == 0) return false;
      int n = poll(&p, 1, ms);
      if (n > 0) return true;
      if (n < 0 && errno == EINTR) continue;
      return false;
    }
  }

  // Ok when the socket is ready for another try.
  util::Status retry(int rc, const char* doing) {
    int err = SSL_get_error(ssl_.get(), rc);
    if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE)
      return fail(sslError((std::string("connection lost ") + doing).c_str()));
    const Clock::time_point idleBy = Clock::now() + bounds_->idle;
    if (wait(err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, std::min(idleBy, bounds_->deadline))) return {};
    if (Clock::now() >= bounds_->deadline) return failTotal();
    return fail("no data moved for " + std::to_string(bounds_->idle.count()) + " s " + doing);
  }

  const Bounds* bounds_;
  util::Fd fd_;
  std::unique_ptr<std::string> peer_;
  Ssl ssl_;  // last: freed before the socket and the peer's name it refers to
};

}  // namespace

util::Result<Url> parseUrl(const std::string& url) {
  auto bad = [](const char* why) { return util::Status::Invalid(std::string("parse \"request URL\": ") + why); };
  Url out;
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
  if (!port.empty()) {
    const std::optional<int> number = parsePort(port);
    if (!number) return bad("bad port");
    out.port = *number;
  }
  out.host = lower(host);
  out.authority = authority;
  return out;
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
  auto failed = [&](Delivery delivery, const util::Status& why) {
    std::string error = method + " \"" + urlText + "\": " + why.message();
    switch (delivery) {
      case Delivery::NotSent: return HttpResult::notSent(std::move(error));
      case Delivery::Refused: return HttpResult::refused(std::move(error));
      default: return HttpResult::noReply(std::move(error));
    }
  };
  util::Result<std::shared_ptr<Context>> tls = Context::get();
  if (!tls) return failed(Delivery::NotSent, tls.status());
  Connection conn(bounds);
  if (util::Status opened = conn.open(u, **tls); !opened) return failed(Delivery::NotSent, opened);

  std::string req = method + " " + u.target + " HTTP/1.1\r\nHost: " + u.authority + "\r\n";
  bool accept = false;
  for (const auto& [k, v] : headers) {
    std::string name = canonicalHeaderKey(k);
    for (unsigned char c : name + v)
      if (c < 0x20 && c != '\t')
        return failed(Delivery::NotSent, util::Status::Invalid("the header " + name + " holds a control character"));
    accept = accept || name == "Accept";
    req += name + ": " + v + "\r\n";
  }
  if (!accept) req += "Accept: */*\r\n";
  if (body) req += "Content-Length: " + std::to_string(body->size()) + "\r\n";
  req += "\r\n";
  if (body) req += *body;
  const util::Status sent = conn.writeAll(req);
  OPENSSL_cleanse(req.data(), req.size());  // it carried the Authorization value
  // Even a part of it may have reached the appliance.
  if (!sent) return failed(Delivery::NoReply, sent);

  ReplyLimits limits;
  limits.maxReply = bounds.maxReply;
  limits.until = bounds.deadline;
  util::Result<Received> got = readReply(conn, method == "HEAD", limits);
  if (!got) {
    const bool answered = got.status().kind() == util::Kind::Invalid;  // a status line came
    return failed(answered ? Delivery::Refused : Delivery::NoReply, got.status());
  }
  if (!got->location.empty()) *location = resolve(u, got->location);
  conn.finish();
  return HttpResult::replied(std::move(got->reply));
}

}  // namespace qbrevand_client::https
