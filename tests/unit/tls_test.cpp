// The server certificate is written as DER by hand; OpenSSL itself checks
// here that it is what the host's TLS stack expects of it. The server side of
// the host's TLS is driven by an OpenSSL client over socket pairs: who is let
// through to the plaintext end, and that bytes cross it intact both ways.
#include "tfkit/tls.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using tfkit::PkeyPtr;
using tfkit::X509Ptr;
using Clock = std::chrono::steady_clock;

std::string decodeBase64(const std::string& raw) {
  std::string padded = raw + std::string((4 - raw.size() % 4) % 4, '=');
  std::string out(padded.size(), '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(padded.data()), static_cast<int>(padded.size()));
  out.resize(n > 0 ? static_cast<size_t>(n) - (padded.size() - raw.size()) : 0);
  return out;
}

std::string derOf(X509* x) {
  unsigned char* der = nullptr;
  int n = i2d_X509(x, &der);
  std::string out(reinterpret_cast<char*>(der), n > 0 ? static_cast<size_t>(n) : 0);
  OPENSSL_free(der);
  return out;
}

TEST(ServerCert, IsAValidSelfSignedLocalhostCertificateWithItsKey) {
  for (int round = 0; round < 20; ++round) {  // fresh keys and nonces each time
    tfkit::ServerCert c = tfkit::makeServerCert();
    ASSERT_TRUE(c.error.empty()) << c.error;
    EXPECT_EQ(c.derBase64.find('='), std::string::npos);
    EXPECT_EQ(decodeBase64(c.derBase64), c.der);

    X509Ptr x = tfkit::certObject(c);
    ASSERT_TRUE(x);
    EXPECT_EQ(derOf(x.get()), c.der);                               // what the server sends is what the host pins
    EXPECT_EQ(X509_verify(x.get(), X509_get0_pubkey(x.get())), 1);  // self-signed, signature sound
    EXPECT_EQ(X509_check_host(x.get(), "localhost", 0, 0, nullptr), 1);
    EXPECT_EQ(X509_get_version(x.get()), 2);
    EXPECT_TRUE(X509_get_extension_flags(x.get()) & EXFLAG_CA);
    EXPECT_EQ(X509_get_extended_key_usage(x.get()) & (XKU_SSL_SERVER | XKU_SSL_CLIENT),
              XKU_SSL_SERVER | XKU_SSL_CLIENT);
    EXPECT_TRUE(X509_get_key_usage(x.get()) & KU_DIGITAL_SIGNATURE);
    EXPECT_TRUE(X509_get_key_usage(x.get()) & KU_KEY_CERT_SIGN);
    EXPECT_LT(X509_cmp_current_time(X509_get0_notBefore(x.get())), 0);
    EXPECT_GT(X509_cmp_current_time(X509_get0_notAfter(x.get())), 0);
    EXPECT_EQ(X509_get0_serialNumber(x.get())->type, V_ASN1_INTEGER);  // positive

    PkeyPtr key = tfkit::keyObject(c);
    ASSERT_TRUE(key);
    EXPECT_EQ(X509_check_private_key(x.get(), key.get()), 1);
    // The key signs what the certificate's public key verifies.
    const std::string msg = "transcript " + std::to_string(round);
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> md(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    size_t sigLen = 0;
    ASSERT_EQ(EVP_DigestSignInit(md.get(), nullptr, EVP_sha256(), nullptr, key.get()), 1);
    ASSERT_EQ(
        EVP_DigestSign(md.get(), nullptr, &sigLen, reinterpret_cast<const unsigned char*>(msg.data()), msg.size()), 1);
    std::string sig(sigLen, '\0');
    ASSERT_EQ(EVP_DigestSign(md.get(), reinterpret_cast<unsigned char*>(sig.data()), &sigLen,
                             reinterpret_cast<const unsigned char*>(msg.data()), msg.size()),
              1);
    md.reset(EVP_MD_CTX_new());
    ASSERT_EQ(EVP_DigestVerifyInit(md.get(), nullptr, EVP_sha256(), nullptr, X509_get0_pubkey(x.get())), 1);
    EXPECT_EQ(EVP_DigestVerify(md.get(), reinterpret_cast<const unsigned char*>(sig.data()), sigLen,
                               reinterpret_cast<const unsigned char*>(msg.data()), msg.size()),
              1);
  }
}

// ---------------------------------------------------------------- identities

struct Identity {
  X509Ptr cert;
  PkeyPtr key;
  std::string pem() const {
    std::unique_ptr<BIO, void (*)(BIO*)> b(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(b.get(), cert.get());
    char* p = nullptr;
    long n = BIO_get_mem_data(b.get(), &p);
    return std::string(p, static_cast<size_t>(n));
  }
};

struct Shape {
  const char* curve = "P-521";
  const char* cn = "localhost";
  const Identity* issuer = nullptr;  // self-signed when null
  long fromSecs = -60, untilSecs = 3600;
  const char* eku = "clientAuth,serverAuth";
  bool ca = true;
};

// Certificates shaped like the host's own: self-signed, CN and SAN localhost.
Identity makeIdentity(const Shape& s) {
  Identity id;
  id.key.reset(EVP_EC_gen(s.curve));
  id.cert.reset(X509_new());
  X509* x = id.cert.get();
  X509_set_version(x, 2);
  static long serial = 1;
  ASN1_INTEGER_set(X509_get_serialNumber(x), serial++);
  X509_gmtime_adj(X509_getm_notBefore(x), s.fromSecs);
  X509_gmtime_adj(X509_getm_notAfter(x), s.untilSecs);
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Host"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(s.cn), -1, -1, 0);
  X509* issuer = s.issuer ? s.issuer->cert.get() : x;
  X509_set_issuer_name(x, X509_get_subject_name(issuer));
  X509_set_pubkey(x, id.key.get());
  X509V3_CTX v3;
  X509V3_set_ctx(&v3, issuer, x, nullptr, nullptr, 0);
  auto add = [&](int nid, const char* value) {
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
    ASSERT_TRUE(e) << value;
    X509_add_ext(x, e, -1);
    X509_EXTENSION_free(e);
  };
  add(NID_basic_constraints, s.ca ? "critical,CA:TRUE" : "critical,CA:FALSE");
  add(NID_key_usage,
      s.ca ? "critical,digitalSignature,keyEncipherment,keyAgreement,keyCertSign" : "critical,digitalSignature");
  add(NID_ext_key_usage, s.eku);
  add(NID_subject_alt_name, "DNS:localhost");
  X509_sign(x, s.issuer ? s.issuer->key.get() : id.key.get(), EVP_sha512());
  return id;
}

// ---------------------------------------------------------------- client

struct Fds {
  int fd[2] = {-1, -1};
  Fds() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fd), 0); }
  ~Fds() {
    for (int f : fd)
      if (f >= 0) close(f);
  }
  int release(int i) {
    int f = fd[i];
    fd[i] = -1;
    return f;
  }
};

// Reads from a non-blocking descriptor until n bytes, the end, or the deadline.
std::string readPlain(int fd, size_t n, std::chrono::milliseconds within, bool* ended = nullptr) {
  std::string got;
  const auto deadline = Clock::now() + within;
  char buf[65536];
  while (got.size() < n) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    ssize_t r = read(fd, buf, std::min(sizeof buf, n - got.size()));
    if (r > 0) {
      got.append(buf, static_cast<size_t>(r));
    } else if (r == 0 || errno != EAGAIN) {
      if (ended) *ended = true;
      break;
    }
  }
  return got;
}

void writePlain(int fd, const std::string& data) {
  size_t off = 0;
  while (off < data.size()) {
    pollfd p{fd, POLLOUT, 0};
    ASSERT_GT(poll(&p, 1, 5000), 0);
    ssize_t w = send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
    if (w < 0 && errno == EAGAIN) continue;
    ASSERT_GT(w, 0) << std::strerror(errno);
    off += static_cast<size_t>(w);
  }
}

struct ClientOptions {
  const Identity* id = nullptr;
  std::vector<std::string> alpn = {"h2"};
  int maxVersion = 0;
};

// A TLS client on one end of a socket pair, blocking, with a 5 s timeout.
class Client {
 public:
  Client(int fd, const ClientOptions& o) : fd_(fd) {
    timeval tv{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    ctx_ = SSL_CTX_new(TLS_client_method());
    if (o.id) {
      SSL_CTX_use_certificate(ctx_, o.id->cert.get());
      SSL_CTX_use_PrivateKey(ctx_, o.id->key.get());
    }
    if (!o.alpn.empty()) {
      std::string wire;
      for (const std::string& p : o.alpn) wire += static_cast<char>(p.size()) + p;
      SSL_CTX_set_alpn_protos(ctx_, reinterpret_cast<const unsigned char*>(wire.data()),
                              static_cast<unsigned>(wire.size()));
    }
    if (o.maxVersion) {
      SSL_CTX_set_max_proto_version(ctx_, o.maxVersion);
      SSL_CTX_set_min_proto_version(ctx_, TLS1_VERSION);
      SSL_CTX_set_cipher_list(ctx_, "DEFAULT:@SECLEVEL=0");  // so that the server is the one to say no
    }
    ssl_ = SSL_new(ctx_);
    SSL_set_fd(ssl_, fd);
  }
  ~Client() {
    SSL_free(ssl_);
    SSL_CTX_free(ctx_);
    close(fd_);
  }
  bool connect() { return SSL_connect(ssl_) == 1; }
  bool write(const std::string& s) {
    size_t n = 0;
    return SSL_write_ex(ssl_, s.data(), s.size(), &n) == 1 && n == s.size();
  }
  std::string read(size_t n) {
    std::string out(n, '\0');
    size_t got = 0;
    while (got < n) {
      size_t r = 0;
      if (SSL_read_ex(ssl_, out.data() + got, n - got, &r) != 1) break;
      got += r;
    }
    out.resize(got);
    return out;
  }
  SSL* ssl() { return ssl_; }
  int fd() { return fd_; }

 private:
  int fd_;
  SSL_CTX* ctx_;
  SSL* ssl_;
};

class TlsServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    signal(SIGPIPE, SIG_IGN);  // as Serve does
    host_ = new Identity(makeIdentity({}));
    other_ = new Identity(makeIdentity({.curve = "P-256"}));
    root_ = new Identity(makeIdentity({.cn = "Host CA"}));
    leaf_ = new Identity(makeIdentity({.curve = "P-256", .issuer = root_, .eku = "clientAuth", .ca = false}));
    expired_ = new Identity(makeIdentity({.fromSecs = -7200, .untilSecs = -3600}));
    serverOnly_ = new Identity(makeIdentity({.eku = "serverAuth"}));
  }
  static void TearDownTestSuite() {
    for (Identity* id : {host_, other_, root_, leaf_, expired_, serverOnly_}) delete id;
  }

  static Identity *host_, *other_, *root_, *leaf_, *expired_, *serverOnly_;
};
Identity *TlsServerTest::host_, *TlsServerTest::other_, *TlsServerTest::root_, *TlsServerTest::leaf_,
    *TlsServerTest::expired_, *TlsServerTest::serverOnly_;

TEST_F(TlsServerTest, LetsThroughOnlyTheHostsCertificateOverH2) {
  struct Case {
    const char* what;
    std::string trusted;  // PLUGIN_CLIENT_CERT
    ClientOptions client;
    bool accepted;
  };
  const std::string hostPem = host_->pem();
  const std::vector<Case> cases = {
      {"the host's certificate", hostPem, {.id = host_}, true},
      {"the host's certificate among others", other_->pem() + "\r\n" + hostPem, {.id = host_}, true},
      {"over TLS 1.2", hostPem, {.id = host_, .maxVersion = TLS1_2_VERSION}, true},
      {"h2 among other protocols", hostPem, {.id = host_, .alpn = {"grpc-exp", "h2"}}, true},
      {"a certificate issued by a trusted root", root_->pem(), {.id = leaf_}, true},
      {"another key under the same name", hostPem, {.id = other_}, false},
      {"no certificate", hostPem, {}, false},
      {"a certificate issued by an untrusted root", hostPem, {.id = leaf_}, false},
      {"the host's certificate, expired", expired_->pem(), {.id = expired_}, false},
      {"the host's certificate, not for client authentication", serverOnly_->pem(), {.id = serverOnly_}, false},
      {"no h2 offered", hostPem, {.id = host_, .alpn = {"http/1.1"}}, false},
      {"no ALPN at all", hostPem, {.id = host_, .alpn = {}}, false},
      {"TLS 1.1", hostPem, {.id = host_, .maxVersion = TLS1_1_VERSION}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tfkit::TlsServer server;
    tfkit::ServerCert cert = tfkit::makeServerCert();
    const std::string serverDer = cert.der;
    server.setIdentity(std::move(cert), c.trusted);
    Fds pair;
    const int plain = server.adopt(pair.release(1));
    ASSERT_GE(plain, 0);
    Client client(pair.release(0), c.client);
    // With TLS 1.3 the client is done before the server has seen its
    // certificate; the refusal shows on the plaintext side, which closes
    // without a byte having crossed.
    const bool connected = client.connect() && client.write("ping");
    bool ended = false;
    const std::string got = readPlain(plain, 4, std::chrono::seconds(5), &ended);
    if (!c.accepted) {
      EXPECT_EQ(got, "");
      EXPECT_TRUE(ended);
      EXPECT_EQ(client.read(1), "");
      close(plain);
      continue;
    }
    ASSERT_TRUE(connected);
    EXPECT_EQ(got, "ping");
    EXPECT_EQ(derOf(SSL_get0_peer_certificate(client.ssl())), serverDer);
    writePlain(plain, "pong");
    EXPECT_EQ(client.read(4), "pong");
    // No session ticket came with it: nothing to resume.
    std::unique_ptr<SSL_SESSION, void (*)(SSL_SESSION*)> session(SSL_get1_session(client.ssl()), SSL_SESSION_free);
    EXPECT_FALSE(session && SSL_SESSION_is_resumable(session.get()));
    close(plain);
  }
}

// The client runs both directions at once, as gRPC does (window updates go
// out while a reply comes in); several megabytes each way go through every
// short write and full buffer. Then each side closes its writing in turn.
TEST_F(TlsServerTest, RelaysBothWaysAtOnceAndClosesEachDirection) {
  std::mt19937 rng(7);
  auto randomBytes = [&](size_t n) {
    std::string s(n, '\0');
    for (char& ch : s) ch = static_cast<char>(rng());
    return s;
  };
  const std::string up = randomBytes(3 << 20), down = randomBytes(2 << 20) + "bye";

  tfkit::TlsServer server;
  Fds pair;
  const int plain = server.adopt(pair.release(1));  // before the context is complete: the connection waits for it
  ASSERT_GE(plain, 0);
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.setIdentity(tfkit::makeServerCert(), host_->pem());
  });
  Client client(pair.release(0), {.id = host_});
  ASSERT_TRUE(client.connect());
  later.join();

  std::string gotUp;
  bool upEnded = false;
  std::thread grpcSide([&] {  // reads everything, then answers and closes
    std::thread reader([&] { gotUp = readPlain(plain, up.size() + 1, std::chrono::seconds(20), &upEnded); });
    writePlain(plain, down);
    reader.join();
    shutdown(plain, SHUT_WR);
  });

  // The client, non-blocking, writing and reading whatever it can.
  ASSERT_EQ(fcntl(client.fd(), F_SETFL, fcntl(client.fd(), F_GETFL) | O_NONBLOCK), 0);
  std::string gotDown;
  size_t sent = 0;
  bool closed = false, downEnded = false;
  char buf[40000];
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (!downEnded && Clock::now() < deadline) {
    short events = 0;
    bool moved = false;
    if (sent < up.size()) {
      size_t n = 0;
      if (SSL_write_ex(client.ssl(), up.data() + sent, std::min<size_t>(up.size() - sent, 50000), &n) == 1) {
        sent += n;
        moved = true;
      } else {
        events |= SSL_get_error(client.ssl(), 0) == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
      }
    } else if (!closed) {
      closed = moved = SSL_shutdown(client.ssl()) >= 0;  // close_notify: gRPC must see the end after the last byte
      if (!closed) events |= POLLOUT;
    }
    size_t n = 0;
    if (SSL_read_ex(client.ssl(), buf, sizeof buf, &n) == 1) {
      gotDown.append(buf, n);
      continue;
    }
    int e = SSL_get_error(client.ssl(), 0);
    if (e == SSL_ERROR_ZERO_RETURN) {
      downEnded = true;  // our close_notify, after the last byte
      continue;
    }
    ASSERT_TRUE(e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) << "client read error " << e;
    events |= e == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
    pollfd p{client.fd(), events, 0};
    if (!moved) poll(&p, 1, 1000);
  }
  grpcSide.join();
  EXPECT_TRUE(upEnded);
  EXPECT_TRUE(gotUp == up) << gotUp.size() << " of " << up.size() << " bytes up";
  EXPECT_TRUE(downEnded);
  EXPECT_TRUE(gotDown == down) << gotDown.size() << " of " << down.size() << " bytes down";
  close(plain);
  for (int i = 0; i < 200 && server.active(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(server.active(), 0u);  // both directions closed: the relay has ended
}

TEST_F(TlsServerTest, ClosesAConnectionThatNeverCompletesTheHandshake) {
  tfkit::TlsServer server(std::chrono::milliseconds(200));
  server.setIdentity(tfkit::makeServerCert(), host_->pem());
  Fds pair;
  const int plain = server.adopt(pair.release(1));
  ASSERT_GE(plain, 0);
  const auto start = Clock::now();
  bool ended = false;
  EXPECT_EQ(readPlain(plain, 1, std::chrono::seconds(5), &ended), "");
  EXPECT_TRUE(ended);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
  char c;
  EXPECT_EQ(read(pair.fd[0], &c, 1), 0);  // the client's connection is closed too
  close(plain);
}

// At shutdown what gRPC has written (the Shutdown reply, its GOAWAY) still
// reaches the host, and stop() returns although neither side has closed.
TEST_F(TlsServerTest, StopDeliversWhatIsPendingAndEndsEveryRelay) {
  tfkit::TlsServer server;
  server.setIdentity(tfkit::makeServerCert(), host_->pem());
  Fds pair, idle;
  const int plain = server.adopt(pair.release(1));
  const int idlePlain = server.adopt(idle.release(1));  // still in its handshake at stop
  ASSERT_GE(plain, 0);
  ASSERT_GE(idlePlain, 0);
  Client client(pair.release(0), {.id = host_});
  ASSERT_TRUE(client.connect() && client.write("ping"));
  ASSERT_EQ(readPlain(plain, 4, std::chrono::seconds(5)), "ping");
  writePlain(plain, "last words");
  const auto start = Clock::now();
  server.stop();
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(server.active(), 0u);
  EXPECT_EQ(client.read(100), "last words");
  EXPECT_EQ(SSL_get_error(client.ssl(), 0), SSL_ERROR_ZERO_RETURN);  // and then our close_notify
  EXPECT_LT(server.adopt(dup(idle.fd[0])), 0);                       // nothing is taken after stop
  close(plain);
  close(idlePlain);
}

TEST_F(TlsServerTest, TakesNoMoreThan64ConnectionsAtOnce) {
  tfkit::TlsServer server;  // never given its identity: every connection waits
  std::vector<int> plain;
  for (int i = 0; i < 64; ++i) {
    Fds pair;
    plain.push_back(server.adopt(pair.release(1)));
    ASSERT_GE(plain.back(), 0) << i;
  }
  Fds extra;
  EXPECT_LT(server.adopt(extra.release(1)), 0);
  char c;
  EXPECT_EQ(read(extra.fd[0], &c, 1), 0);  // its connection closed
  server.stop();
  for (int fd : plain) {
    bool ended = false;
    EXPECT_EQ(readPlain(fd, 1, std::chrono::seconds(1), &ended), "");
    EXPECT_TRUE(ended);
    close(fd);
  }
}

TEST(PemCerts, DecodesCertificateBlocksInOrder) {
  const std::string a = "-----BEGIN CERTIFICATE-----\nQUJD\n-----END CERTIFICATE-----\n";
  const std::string b = "-----BEGIN CERTIFICATE-----\r\nREVG\r\nR0g=\r\n-----END CERTIFICATE-----\r\n";
  const std::string trusted = "-----BEGIN TRUSTED CERTIFICATE-----\nVFJV\n-----END TRUSTED CERTIFICATE-----\n";
  const std::string key = "-----BEGIN PRIVATE KEY-----\nS0VZ\n-----END PRIVATE KEY-----\n";
  const std::string bad = "-----BEGIN CERTIFICATE-----\nQU*D\n-----END CERTIFICATE-----\n";
  struct Case {
    const char* what;
    std::string pem;
    std::vector<std::pair<std::string, bool>> want;  // DER, trusted
  };
  const std::vector<Case> cases = {
      {"one", a, {{"ABC", false}}},
      {"text around, CRLF lines, padding",
       "subject=...\n" + a + "\n" + b + "trailer",
       {{"ABC", false}, {"DEFGH", false}}},
      {"trusted blocks flagged, other blocks skipped", key + trusted + a, {{"TRU", true}, {"ABC", false}}},
      {"a block that is not base64 ends the list", a + bad + b, {{"ABC", false}}},
      {"an unterminated block ends the list", a + "-----BEGIN CERTIFICATE-----\nREVG\n", {{"ABC", false}}},
      {"an old label", "-----BEGIN X509 CERTIFICATE-----\nQUJD\n-----END X509 CERTIFICATE-----\n", {{"ABC", false}}},
      {"nothing", "no PEM here", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, bool>> got;
    for (const tfkit::PemCert& p : tfkit::decodePemCerts(c.pem)) got.emplace_back(p.der, p.trusted);
    EXPECT_EQ(got, c.want) << c.what;
  }
}

}  // namespace
