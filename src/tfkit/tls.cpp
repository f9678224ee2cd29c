// The host pins our certificate from the handshake line, so it must exist
// before that line is written, and every start of the plug-in waits for it.
// Building it through OpenSSL's high-level API first loads and initialises
// the library's providers and random generator, which costs several times
// the rest of the start-up. The certificate is fixed in shape, so it is
// written here as DER directly, with the curve arithmetic of libcrypto's
// BIGNUM and EC_POINT functions (which need no provider), SHA-256 from its
// direct implementation, and randomness from the kernel.
//
// The host's TLS itself is terminated here too (TlsServer, further down)
// rather than by gRPC: gRPC builds its context from PEM text through the
// library's decoders, parses the host's certificate twice and sends session
// tickets the host never uses, which together cost more than the rest of a
// launch.
#define OPENSSL_SUPPRESS_DEPRECATED  // SHA256_Init: the one digest that needs no provider
#include "tfkit/tls.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/obj_mac.h>
#include <openssl/param_build.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace tfkit {
namespace {

using Bytes = std::string;

template <typename T, void (*F)(T*)>
struct Deleter {
  void operator()(T* p) const { F(p); }
};
using Bn = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_clear_free>>;
using BnCtx = std::unique_ptr<BN_CTX, Deleter<BN_CTX, BN_CTX_free>>;
using Group = std::unique_ptr<EC_GROUP, Deleter<EC_GROUP, EC_GROUP_free>>;
using Point = std::unique_ptr<EC_POINT, Deleter<EC_POINT, EC_POINT_free>>;

// DER: a tag, its length, its content.
Bytes tlv(unsigned char tag, const Bytes& content) {
  Bytes out(1, static_cast<char>(tag));
  size_t n = content.size();
  if (n < 0x80) {
    out += static_cast<char>(n);
  } else {
    Bytes len;
    for (; n; n >>= 8) len.insert(len.begin(), static_cast<char>(n & 0xff));
    out += static_cast<char>(0x80 | len.size());
    out += len;
  }
  return out + content;
}
Bytes seq(const Bytes& c) { return tlv(0x30, c); }
Bytes set(const Bytes& c) { return tlv(0x31, c); }
Bytes oid(std::initializer_list<unsigned char> encoded) { return tlv(0x06, Bytes(encoded.begin(), encoded.end())); }
Bytes octets(const Bytes& c) { return tlv(0x04, c); }
Bytes bits(const Bytes& c, unsigned char unused = 0) { return tlv(0x03, Bytes(1, static_cast<char>(unused)) + c); }
Bytes utf8(const std::string& s) { return tlv(0x0c, s); }
Bytes boolTrue() { return tlv(0x01, Bytes(1, '\xff')); }

// A non-negative INTEGER from big-endian magnitude bytes.
Bytes integer(Bytes magnitude) {
  size_t lead = magnitude.find_first_not_of('\0');
  magnitude = lead == Bytes::npos ? Bytes(1, '\0') : magnitude.substr(lead);
  if (static_cast<unsigned char>(magnitude[0]) & 0x80) magnitude.insert(magnitude.begin(), '\0');
  return tlv(0x02, magnitude);
}

// RFC 5280: UTCTime through 2049, GeneralizedTime from 2050.
Bytes timeOf(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  bool utc = tm.tm_year + 1900 < 2050;
  std::strftime(buf, sizeof buf, utc ? "%y%m%d%H%M%SZ" : "%Y%m%d%H%M%SZ", &tm);
  return tlv(utc ? 0x17 : 0x18, buf);
}

Bytes bnBytes(const BIGNUM* b, int width) {
  Bytes out(static_cast<size_t>(width), '\0');
  BN_bn2binpad(b, reinterpret_cast<unsigned char*>(out.data()), width);
  return out;
}

// A uniformly random scalar in [1, order).
Bn randomScalar(const BIGNUM* order) {
  for (int tries = 0; tries < 64; ++tries) {
    unsigned char raw[32];
    if (getrandom(raw, sizeof raw, 0) != static_cast<ssize_t>(sizeof raw)) return nullptr;
    Bn k(BN_bin2bn(raw, sizeof raw, nullptr));
    OPENSSL_cleanse(raw, sizeof raw);
    if (k && !BN_is_zero(k.get()) && BN_cmp(k.get(), order) < 0) return k;
  }
  return nullptr;
}

std::string base64(const Bytes& data) {  // unpadded
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  auto byte = [&](size_t k) { return static_cast<unsigned char>(data[k]); };
  for (; i + 2 < data.size(); i += 3) {
    unsigned v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    for (int s = 18; s >= 0; s -= 6) out += abc[(v >> s) & 63];
  }
  size_t rest = data.size() - i;
  if (rest) {
    unsigned v = byte(i) << 16 | (rest == 2 ? byte(i + 1) << 8 : 0);
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    if (rest == 2) out += abc[(v >> 6) & 63];
  }
  return out;
}

}  // namespace

ServerCert makeServerCert() {
  const Bytes ecdsaWithSha256 = seq(oid({0x2a, 0x86, 0x48, 0xce, 0x3d, 0x04, 0x03, 0x02}));
  const Bytes prime256v1 = oid({0x2a, 0x86, 0x48, 0xce, 0x3d, 0x03, 0x01, 0x07});

  Group group(EC_GROUP_new_by_curve_name(NID_X9_62_prime256v1));
  BnCtx ctx(BN_CTX_new());
  Bn order(BN_new());
  if (!group || !ctx || !order || !EC_GROUP_get_order(group.get(), order.get(), ctx.get()))
    return {.error = "cannot set up the P-256 curve"};
  Bn secret = randomScalar(order.get());
  Point pub(EC_POINT_new(group.get()));
  if (!secret || !pub || !EC_POINT_mul(group.get(), pub.get(), secret.get(), nullptr, nullptr, ctx.get()))
    return {.error = "cannot create the server key"};
  Bytes point(65, '\0');
  if (EC_POINT_point2oct(group.get(), pub.get(), POINT_CONVERSION_UNCOMPRESSED,
                         reinterpret_cast<unsigned char*>(point.data()), point.size(), ctx.get()) != point.size())
    return {.error = "cannot encode the server key"};

  unsigned char serial[16];
  if (getrandom(serial, sizeof serial, 0) != static_cast<ssize_t>(sizeof serial))
    return {.error = "no randomness for the serial number"};
  serial[0] = (serial[0] & 0x7f) | 0x40;  // positive, sixteen bytes long

  const Bytes name = seq(set(seq(oid({0x55, 0x04, 0x0a}) + utf8("qbrevand"))) +
                         set(seq(oid({0x55, 0x04, 0x03}) + utf8("localhost"))));
  const std::time_t now = std::time(nullptr);
  const Bytes extensions =
      tlv(0xa3, seq(
                    // basicConstraints, critical: a CA, as the host's own certificates are
                    seq(oid({0x55, 0x1d, 0x13}) + boolTrue() + octets(seq(boolTrue()))) +
                    // keyUsage, critical: digitalSignature, keyEncipherment, keyAgreement, keyCertSign
                    seq(oid({0x55, 0x1d, 0x0f}) + boolTrue() + octets(bits(Bytes(1, '\xac'), 2))) +
                    // extKeyUsage: serverAuth, clientAuth
                    seq(oid({0x55, 0x1d, 0x25}) +
                        octets(seq(oid({0x2b, 0x06, 0x01, 0x05, 0x05, 0x07, 0x03, 0x01}) +
                                   oid({0x2b, 0x06, 0x01, 0x05, 0x05, 0x07, 0x03, 0x02})))) +
                    // subjectAltName: DNS:localhost, the name the host checks
                    seq(oid({0x55, 0x1d, 0x11}) + octets(seq(tlv(0x82, "localhost"))))));
  const Bytes tbs = seq(tlv(0xa0, integer(Bytes(1, '\x02'))) +
                        integer(Bytes(reinterpret_cast<char*>(serial), sizeof serial)) + ecdsaWithSha256 + name +
                        seq(timeOf(now - 30) + timeOf(now + 60L * 60 * 24 * 365 * 30)) + name +
                        seq(seq(oid({0x2a, 0x86, 0x48, 0xce, 0x3d, 0x02, 0x01}) + prime256v1) + bits(point)) +
                        extensions);

  // ECDSA over SHA-256: r = (kG).x mod n, s = k^-1 (e + r d) mod n.
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256_CTX sha;
  SHA256_Init(&sha);
  SHA256_Update(&sha, tbs.data(), tbs.size());
  SHA256_Final(digest, &sha);
  Bn e(BN_bin2bn(digest, sizeof digest, nullptr));
  Bn r(BN_new()), s(BN_new()), x(BN_new());
  Point kg(EC_POINT_new(group.get()));
  for (int tries = 0;; ++tries) {
    Bn k = randomScalar(order.get());
    if (tries > 16 || !k || !e || !r || !s || !x || !kg) return {.error = "cannot sign the server certificate"};
    BN_set_flags(k.get(), BN_FLG_CONSTTIME);
    Bn kinv(BN_mod_inverse(nullptr, k.get(), order.get(), ctx.get()));
    if (!kinv || !EC_POINT_mul(group.get(), kg.get(), k.get(), nullptr, nullptr, ctx.get()) ||
        !EC_POINT_get_affine_coordinates(group.get(), kg.get(), x.get(), nullptr, ctx.get()) ||
        !BN_nnmod(r.get(), x.get(), order.get(), ctx.get()) ||
        !BN_mod_mul(s.get(), r.get(), secret.get(), order.get(), ctx.get()) ||
        !BN_mod_add(s.get(), s.get(), e.get(), order.get(), ctx.get()) ||
        !BN_mod_mul(s.get(), s.get(), kinv.get(), order.get(), ctx.get()))
      return {.error = "cannot sign the server certificate"};
    if (!BN_is_zero(r.get()) && !BN_is_zero(s.get())) break;
  }
  const Bytes signature = seq(integer(bnBytes(r.get(), 32)) + integer(bnBytes(s.get(), 32)));
  const Bytes cert = seq(tbs + ecdsaWithSha256 + bits(signature));

  ServerCert out;
  out.der = cert;
  out.privateKey = SecretBytes(bnBytes(secret.get(), 32));
  out.publicKey = point;
  out.derBase64 = base64(cert);
  return out;
}

X509Ptr certObject(const ServerCert& c) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(c.der.data());
  return X509Ptr(d2i_X509(nullptr, &p, static_cast<long>(c.der.size())));
}

// Straight into the default provider's own form: the key that signs in the
// handshake needs no conversion there.
PkeyPtr keyObject(const ServerCert& c) {
  using ParamBld = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
  using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;
  using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
  const std::string& d = c.privateKey.bytes();
  Bn priv(BN_secure_new());
  ParamBld bld(OSSL_PARAM_BLD_new());
  if (!priv || !bld ||
      !BN_bin2bn(reinterpret_cast<const unsigned char*>(d.data()), static_cast<int>(d.size()), priv.get()) ||
      !OSSL_PARAM_BLD_push_utf8_string(bld.get(), OSSL_PKEY_PARAM_GROUP_NAME, SN_X9_62_prime256v1, 0) ||
      !OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_PRIV_KEY, priv.get()) ||
      !OSSL_PARAM_BLD_push_octet_string(bld.get(), OSSL_PKEY_PARAM_PUB_KEY, c.publicKey.data(), c.publicKey.size()))
    return nullptr;
  Params params(OSSL_PARAM_BLD_to_param(bld.get()));
  PkeyCtx pctx(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
  EVP_PKEY* key = nullptr;
  if (!params || !pctx || EVP_PKEY_fromdata_init(pctx.get()) != 1 ||
      EVP_PKEY_fromdata(pctx.get(), &key, EVP_PKEY_KEYPAIR, params.get()) != 1)
    return nullptr;
  return PkeyPtr(key);
}

void SecretBytes::wipe() { OPENSSL_cleanse(b_.data(), b_.size()); }

void X509Free::operator()(X509* x) const { X509_free(x); }
void PkeyFree::operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }

namespace {

int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// A PEM body: base64 in lines, padded; false when it holds anything else.
bool decodeBase64(std::string_view text, std::string& out) {
  unsigned acc = 0;
  int bits = 0;
  size_t digits = 0, pad = 0;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++pad;
      continue;
    }
    int v = base64Digit(c);
    if (v < 0 || pad) return false;
    acc = (acc << 6 | static_cast<unsigned>(v)) & 0xffffff;
    bits += 6;
    ++digits;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xff);
    }
  }
  return !out.empty() && pad <= 2 && (digits + pad) % 4 == 0;
}

}  // namespace

std::vector<PemCert> decodePemCerts(const std::string& pem) {
  constexpr std::string_view kBegin = "-----BEGIN ", kDashes = "-----";
  const std::string_view text(pem);
  std::vector<PemCert> out;
  size_t pos = 0;
  while ((pos = text.find(kBegin, pos)) != std::string_view::npos) {
    const size_t labelAt = pos + kBegin.size();
    const size_t labelEnd = text.find(kDashes, labelAt);
    if (labelEnd == std::string_view::npos) break;
    const std::string_view label = text.substr(labelAt, labelEnd - labelAt);
    if (label.find('\n') != std::string_view::npos) {  // not a BEGIN line after all
      pos = labelAt;
      continue;
    }
    const std::string end = "-----END " + std::string(label) + "-----";
    const size_t bodyAt = labelEnd + kDashes.size();
    const size_t endAt = text.find(end, bodyAt);
    if (endAt == std::string_view::npos) break;
    pos = endAt + end.size();
    PemCert cert{.trusted = label == "TRUSTED CERTIFICATE"};
    if (!cert.trusted && label != "CERTIFICATE" && label != "X509 CERTIFICATE") continue;
    if (!decodeBase64(text.substr(bodyAt, endAt - bodyAt), cert.der)) break;
    out.push_back(std::move(cert));
  }
  return out;
}

// What the handshakes share: the context once built, and the host's
// certificates it verifies clients against.
struct TlsContext {
  SSL_CTX* ssl = nullptr;
  bool ready = false;  // ssl is complete, or null for good: no connection can be served
  bool haveIdentity = false;
  ServerCert cert;
  std::string clientPem;
  std::vector<PemCert> clientCerts;  // set before ready, read-only after
  std::once_flag rootsLoaded;
  ~TlsContext() { SSL_CTX_free(ssl); }
};

namespace {

constexpr size_t kChunk = 64 << 10;  // bytes in flight each way; a record is at most 16 KiB
constexpr size_t kRecordRoom = 16 * 1024 + 256;  // and one record more, written at once
constexpr auto kStopGrace = std::chrono::seconds(1);
// The host makes one connection per launch; this many at once is someone
// else filling the socket's backlog, and further ones are closed at once.
constexpr size_t kMaxRelays = 64;

using StoreCtx = std::unique_ptr<X509_STORE_CTX, Deleter<X509_STORE_CTX, X509_STORE_CTX_free>>;
using Store = std::unique_ptr<X509_STORE, Deleter<X509_STORE, X509_STORE_free>>;

std::string opensslError() {
  unsigned long e = ERR_peek_last_error();
  if (!e) return "unknown error";
  char buf[256];
  ERR_error_string_n(e, buf, sizeof buf);
  return buf;
}

// The library's own verification with the client's certificate as the one
// trusted root: for a certificate that is one of the host's, this is what
// verification against all of them concludes (the chain is the certificate
// alone either way; its dates, purpose and extensions are checked), without
// reading any of the others.
bool verifiesAsItsOwnRoot(X509_STORE_CTX* sctx, X509* leaf) {
  Store store(X509_STORE_new());
  StoreCtx own(X509_STORE_CTX_new());
  return store && own && X509_STORE_add_cert(store.get(), leaf) == 1 &&
         X509_STORE_CTX_init(own.get(), store.get(), leaf, X509_STORE_CTX_get0_untrusted(sctx)) == 1 &&
         X509_STORE_CTX_set_default(own.get(), "ssl_client") == 1 &&
         X509_VERIFY_PARAM_set1(X509_STORE_CTX_get0_param(own.get()), X509_STORE_CTX_get0_param(sctx)) == 1 &&
         X509_verify_cert(own.get()) == 1;
}

// The host presents the very certificate it put in PLUGIN_CLIENT_CERT, so
// that is looked for first, by its bytes. Any other client is verified as
// usual, with the host's certificates as the trusted roots; they are read
// only then.
int verifyClient(X509_STORE_CTX* sctx, void* arg) {
  auto* c = static_cast<TlsContext*>(arg);
  if (X509* leaf = X509_STORE_CTX_get0_cert(sctx)) {
    unsigned char* der = nullptr;
    const int n = i2d_X509(leaf, &der);
    bool pinned = false;
    for (const PemCert& p : c->clientCerts)
      pinned |= !p.trusted && n > 0 && p.der.size() == static_cast<size_t>(n) &&
                std::memcmp(p.der.data(), der, p.der.size()) == 0;
    OPENSSL_free(der);
    if (pinned && verifiesAsItsOwnRoot(sctx, leaf)) {
      X509_STORE_CTX_set_error(sctx, X509_V_OK);
      return 1;
    }
  }
  std::call_once(c->rootsLoaded, [c] {
    X509_STORE* store = SSL_CTX_get_cert_store(c->ssl);
    for (const PemCert& p : c->clientCerts) {
      const unsigned char* q = reinterpret_cast<const unsigned char*>(p.der.data());
      X509* x = d2i_X509_AUX(nullptr, &q, static_cast<long>(p.der.size()));
      if (!x) break;  // the PEM reader stops at the first certificate it cannot read
      X509_STORE_add_cert(store, x);
      X509_free(x);
    }
    ERR_clear_error();
  });
  return X509_verify_cert(sctx);
}

// gRPC speaks HTTP/2 only: a client that cannot is refused in the handshake.
int selectH2(SSL*, const unsigned char** out, unsigned char* outlen, const unsigned char* in, unsigned inlen, void*) {
  for (unsigned i = 0; i < inlen; i += 1u + in[i]) {
    if (i + 1u + in[i] > inlen) break;
    if (in[i] == 2 && in[i + 1] == 'h' && in[i + 2] == '2') {
      *out = in + i + 1;
      *outlen = 2;
      return SSL_TLSEXT_ERR_OK;
    }
  }
  return SSL_TLSEXT_ERR_ALERT_FATAL;
}

bool configure(SSL_CTX* s, TlsContext* c) {
  SSL_CTX_set_options(s, SSL_OP_NO_TICKET | SSL_OP_NO_RENEGOTIATION);
  SSL_CTX_set_num_tickets(s, 0);  // the host never resumes a session
  SSL_CTX_set_session_cache_mode(s, SSL_SESS_CACHE_OFF);
  SSL_CTX_set_verify(s, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
  SSL_CTX_set_cert_verify_callback(s, verifyClient, c);
  SSL_CTX_set_alpn_select_cb(s, selectH2, nullptr);
  SSL_CTX_set_mode(s, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  SSL_CTX_set_read_ahead(s, 1);  // whole reads of what has arrived, not a record header at a time
  SSL_CTX_set_default_read_buffer_len(s, kChunk);
  // TLS 1.2 with forward secrecy and AEAD only, as gRPC allowed, or 1.3;
  // X25519 first, the share the host's hello carries, so that no second
  // round trip asks it for another.
  return SSL_CTX_set_min_proto_version(s, TLS1_2_VERSION) == 1 &&
         SSL_CTX_set_cipher_list(s, "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384") == 1 &&
         SSL_CTX_set1_groups_list(s, "X25519:P-256:P-384:P-521") == 1;
}

int msUntil(std::chrono::steady_clock::time_point t) {
  auto ms = std::chrono::ceil<std::chrono::milliseconds>(t - std::chrono::steady_clock::now()).count();
  return ms <= 0 ? 0 : ms > 1 << 30 ? 1 << 30 : static_cast<int>(ms);
}

// One direction's bytes in flight: filled at the end, drained from the front.
struct Chunk {
  std::unique_ptr<char[]> bytes{new char[kChunk]};
  size_t head = 0, tail = 0;
  size_t size() const { return tail - head; }
  char* data() { return bytes.get() + head; }
  char* end() { return bytes.get() + tail; }  // valid until the next room()
  size_t room() {
    if (tail == kChunk && head > 0) {  // the retry of a pending SSL_write may move (ACCEPT_MOVING_WRITE_BUFFER)
      std::memmove(bytes.get(), data(), size());
      tail -= head;
      head = 0;
    }
    return kChunk - tail;
  }
  void drop(size_t n) {
    head += n;
    if (head == tail) head = tail = 0;
  }
  void clear() { head = tail = 0; }
};

// The peer's end of the stream: its close_notify, or the connection closed
// without one (HTTP/2 frames its own ends, so nothing is lost to truncation).
bool endOfStream(int e) {
  if (e == SSL_ERROR_ZERO_RETURN) return true;
  unsigned long err = ERR_peek_error();
  if (e == SSL_ERROR_SYSCALL) return err == 0;
  return e == SSL_ERROR_SSL && ERR_GET_LIB(err) == ERR_LIB_SSL &&
         ERR_GET_REASON(err) == SSL_R_UNEXPECTED_EOF_WHILE_READING;
}

// Sends on what OpenSSL has written into the pair, as far as the socket
// takes it; wait becomes POLLOUT when it is full. False when the connection
// has failed.
bool flushRecords(BIO* net, int conn, short& wait) {
  while (true) {
    char* p = nullptr;
    const int n = BIO_nread0(net, &p);
    if (n <= 0) return true;
    const ssize_t w = send(conn, p, static_cast<size_t>(n), MSG_NOSIGNAL);
    if (w > 0) {
      BIO_nread(net, &p, static_cast<int>(w));
    } else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      wait = POLLOUT;
      return true;
    } else if (w == 0 || errno != EINTR) {
      return false;
    }
  }
}

}  // namespace

TlsServer::TlsServer(std::chrono::milliseconds handshakeTimeout)
    : handshakeTimeout_(handshakeTimeout), ctx_(std::make_unique<TlsContext>()) {
  stopFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  builder_ = std::thread([this] { build(); });
}

TlsServer::~TlsServer() {
  stop();
  if (stopFd_ >= 0) close(stopFd_);
}

void TlsServer::build() {
  prctl(PR_SET_NAME, "tls-context");
  // SSL_CTX_new loads the library's providers and every cipher they offer:
  // most of the cost of TLS in a launch, and all of it is done here while
  // the host is still reading the handshake line.
  SSL_CTX* s = SSL_CTX_new(TLS_server_method());
  std::string error;
  if (!s || !configure(s, ctx_.get())) error = "cannot create the TLS context: " + opensslError();
  std::unique_lock<std::mutex> lock(mu_);
  cv_.wait(lock, [this] { return ctx_->haveIdentity || stopping_; });
  if (s && error.empty() && ctx_->haveIdentity) {
    ServerCert cert = std::move(ctx_->cert);
    std::string pem = std::move(ctx_->clientPem);
    lock.unlock();
    X509Ptr x509 = certObject(cert);
    PkeyPtr key = keyObject(cert);
    if (!x509 || !key || SSL_CTX_use_certificate(s, x509.get()) != 1 || SSL_CTX_use_PrivateKey(s, key.get()) != 1)
      error = "cannot use the server certificate: " + opensslError();
    std::vector<PemCert> clientCerts = decodePemCerts(pem);
    if (clientCerts.empty()) error = "PLUGIN_CLIENT_CERT holds no certificate";
    lock.lock();
    ctx_->clientCerts = std::move(clientCerts);
  } else if (error.empty()) {
    error = "stopped";
  }
  if (!error.empty()) {
    if (!stopping_) std::fprintf(stderr, "[ERROR] %s\n", error.c_str());
    SSL_CTX_free(s);
    s = nullptr;
  }
  ERR_clear_error();
  ctx_->ssl = s;
  ctx_->ready = true;
  cv_.notify_all();
}

void TlsServer::setIdentity(ServerCert cert, std::string clientCertsPem) {
  std::lock_guard<std::mutex> lock(mu_);
  ctx_->cert = std::move(cert);
  ctx_->clientPem = std::move(clientCertsPem);
  ctx_->haveIdentity = true;
  cv_.notify_all();
}

SSL_CTX* TlsServer::waitContext(Clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(mu_);
  cv_.wait_until(lock, deadline, [this] { return ctx_->ready || stopping_; });
  return ctx_->ready && !stopping_ ? ctx_->ssl : nullptr;
}

int TlsServer::adopt(int conn) {
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
    close(conn);
    return -1;
  }
  int flags = fcntl(conn, F_GETFL);
  if (flags >= 0 && !(flags & O_NONBLOCK)) fcntl(conn, F_SETFL, flags | O_NONBLOCK);
  std::lock_guard<std::mutex> lock(mu_);
  if (stopping_) {
    close(conn);
    close(pair[0]);
    close(pair[1]);
    return -1;
  }
  reapLocked();
  if (workers_.size() >= kMaxRelays) {
    std::fputs("[WARN] refused a connection: too many at once\n", stderr);
    close(conn);
    close(pair[0]);
    close(pair[1]);
    return -1;
  }
  Worker& w = workers_.emplace_back();
  w.thread = std::thread([this, &w, conn, plain = pair[1]] {
    relay(conn, plain);
    w.done = true;
  });
  return pair[0];
}

void TlsServer::reapLocked() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (!it->done) {
      ++it;
      continue;
    }
    it->thread.join();
    it = workers_.erase(it);
  }
}

size_t TlsServer::active() {
  std::lock_guard<std::mutex> lock(mu_);
  reapLocked();
  return workers_.size();
}

void TlsServer::stop() {
  std::list<Worker> workers;
  {
    std::lock_guard<std::mutex> lock(mu_);
    stopping_ = true;
    workers.splice(workers.end(), workers_);
    cv_.notify_all();
  }
  if (stopFd_ >= 0) {
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(stopFd_, &one, sizeof one);
  }
  for (Worker& w : workers) w.thread.join();
  if (builder_.joinable()) builder_.join();
}

void TlsServer::relay(int conn, int plain) {
  prctl(PR_SET_NAME, "tls-relay");
  const Clock::time_point deadline = Clock::now() + handshakeTimeout_;
  SSL* ssl = nullptr;
  BIO* net = nullptr;
  if (SSL_CTX* s = waitContext(deadline)) {
    // OpenSSL reads the socket itself but writes its records into a BIO
    // pair, which the relay sends on as a whole: one send for a run of
    // records instead of one per 16 KiB, and never a SIGPIPE.
    BIO* records = nullptr;
    BIO* in = BIO_new_socket(conn, BIO_NOCLOSE);
    ssl = SSL_new(s);
    if (in && ssl && BIO_new_bio_pair(&records, kChunk + kRecordRoom, &net, 0) == 1) {
      SSL_set_bio(ssl, in, records);  // the SSL owns both from here
      in = nullptr;
      if (handshake(ssl, net, conn, deadline)) pump(ssl, net, conn, plain);
      short ignored = 0;
      flushRecords(net, conn, ignored);  // a last alert, if there is one
    }
    BIO_free(in);
  }
  SSL_free(ssl);
  BIO_free(net);
  close(conn);
  close(plain);
  ERR_clear_error();
}

// Until the deadline or stop(): whether fd became ready for events.
bool TlsServer::waitFor(int fd, short events, Clock::time_point deadline) {
  while (true) {
    pollfd p[2] = {{fd, events, 0}, {stopFd_, POLLIN, 0}};
    int r = poll(p, 2, msUntil(deadline));
    if (r < 0 && errno == EINTR) continue;
    return r > 0 && !p[1].revents;
  }
}

bool TlsServer::handshake(SSL* ssl, BIO* net, int conn, Clock::time_point deadline) {
  SSL_set_accept_state(ssl);
  std::string why;
  while (why.empty()) {
    ERR_clear_error();
    const int r = SSL_do_handshake(ssl);
    const int e = r == 1 ? SSL_ERROR_NONE : SSL_get_error(ssl, r);
    // Each flight goes out before the next one is waited for.
    short wait = 0;
    bool sent = true;
    while ((sent = flushRecords(net, conn, wait)) && wait && waitFor(conn, wait, deadline)) wait = 0;
    if (!sent) return false;  // the client has gone
    if (wait || (e == SSL_ERROR_WANT_READ && !waitFor(conn, POLLIN, deadline))) {
      if (Clock::now() < deadline) return false;  // stopped
      why = "no TLS handshake within the time allowed";
    } else if (r == 1) {
      break;
    } else if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) {  // WANT_WRITE: the pair was full
      if (SSL_get_verify_result(ssl) != X509_V_OK)
        why = std::string("client certificate refused: ") + X509_verify_cert_error_string(SSL_get_verify_result(ssl));
      else if (endOfStream(e))
        why = "the client left during the TLS handshake";
      else
        why = "TLS handshake failed: " + opensslError();
    }
  }
  if (why.empty()) {
    const unsigned char* proto = nullptr;
    unsigned len = 0;
    SSL_get0_alpn_selected(ssl, &proto, &len);
    if (len == 2 && std::memcmp(proto, "h2", 2) == 0) return true;
    why = "the client did not negotiate HTTP/2 (ALPN h2)";
  }
  std::fprintf(stderr, "[WARN] refused a connection: %s\n", why.c_str());
  return false;
}

// Moves bytes both ways until both have ended, the connection fails, or
// stop(). Each step runs until it would block; a step that has blocked waits
// for its descriptor to poll ready before it is tried again, so a wake costs
// the reads and writes that move bytes and little more. OpenSSL reads ahead:
// SSL_read is tried whenever there is room, not only when the socket polls
// readable, and only its own WANT_READ makes it wait. SSL_write stops when
// the pair is full, which sending its records on empties.
void TlsServer::pump(SSL* ssl, BIO* net, int conn, int plain) {
  Chunk up, down;           // gRPC to the host, the host to gRPC
  bool hostDone = false;    // the host sends no more
  bool plainDone = false;   // gRPC writes no more
  bool downClosed = false;  // nothing more goes to gRPC
  bool closeSent = false;   // our close_notify is written (or cannot be)
  bool stopping = false;
  Clock::time_point stopDeadline;
  // What each blocked step waits for on its descriptor; 0 while it may run.
  short tlsRead = 0, tlsOut = 0, plainRead = 0, plainWrite = 0;
  while (true) {
    for (bool moved = true; moved;) {
      moved = false;
      for (size_t room; !tlsRead && !hostDone && !downClosed && (room = down.room());) {
        size_t n = 0;
        ERR_clear_error();
        if (SSL_read_ex(ssl, down.end(), room, &n) == 1) {
          down.tail += n;
          moved = true;
          continue;
        }
        const int e = SSL_get_error(ssl, 0);
        if (e == SSL_ERROR_WANT_READ) {
          tlsRead = POLLIN;
        } else if (e != SSL_ERROR_WANT_WRITE) {  // WANT_WRITE: an answer of its own filled the pair
          if (!endOfStream(e)) return;           // a bad record or an alert: the connection is over
          hostDone = moved = true;
        }
        break;
      }
      if (!plainWrite && down.size()) {
        const ssize_t n = send(plain, down.data(), down.size(), MSG_NOSIGNAL);
        if (n > 0) {
          down.drop(static_cast<size_t>(n));
          moved = true;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
          plainWrite = POLLOUT;
        } else if (errno == EINTR) {
          moved = true;
        } else {  // gRPC has closed its end
          down.clear();
          downClosed = true;
        }
      }
      if (hostDone && !downClosed && !down.size()) {
        shutdown(plain, SHUT_WR);
        downClosed = moved = true;
      }
      if (size_t room; !plainRead && !plainDone && (room = up.room())) {
        const ssize_t n = read(plain, up.end(), room);
        if (n > 0) {
          up.tail += static_cast<size_t>(n);
          moved = true;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && !stopping) {
          plainRead = POLLIN;
        } else if (n < 0 && errno == EINTR) {
          moved = true;
        } else {  // the end, an error, or at stop all there was
          plainDone = moved = true;
        }
      }
      while (up.size()) {
        size_t n = 0;
        ERR_clear_error();
        if (SSL_write_ex(ssl, up.data(), up.size(), &n) != 1) {
          if (SSL_get_error(ssl, 0) != SSL_ERROR_WANT_WRITE) return;  // broken
          break;                                                      // the pair is full
        }
        up.drop(n);
        moved = true;
      }
      if (plainDone && !up.size() && !closeSent) {
        ERR_clear_error();
        const int r = SSL_shutdown(ssl);
        if (r >= 0 || SSL_get_error(ssl, r) != SSL_ERROR_WANT_WRITE) closeSent = moved = true;
      }
      if (const size_t pending = BIO_ctrl_pending(net); !tlsOut && pending) {
        if (!flushRecords(net, conn, tlsOut)) return;  // the host has gone
        moved |= BIO_ctrl_pending(net) < pending;
      }
    }
    if (closeSent && downClosed && !BIO_ctrl_pending(net)) return;
    // gRPC closing its end for good ends the relay without waiting for the
    // host to answer our close_notify: nothing it sends could be delivered.
    const short connEvents = tlsRead | tlsOut;
    const bool watchPlain = plainRead || plainWrite || (plainDone && !downClosed);
    pollfd p[3] = {{connEvents ? conn : -1, connEvents, 0},
                   {watchPlain ? plain : -1, static_cast<short>(plainRead | plainWrite), 0},
                   {stopping ? -1 : stopFd_, POLLIN, 0}};
    const int r = poll(p, 3, stopping ? msUntil(stopDeadline) : -1);
    if (r < 0 && errno != EINTR) return;
    if (r == 0 && stopping) return;
    if (p[0].revents) tlsRead = tlsOut = 0;
    if (p[1].revents) plainRead = plainWrite = 0;
    if (plainDone && (p[1].revents & (POLLHUP | POLLERR))) {
      down.clear();
      downClosed = true;
    }
    if (p[2].revents) {  // stop(): what gRPC has written still goes out, nothing more comes in
      stopping = true;
      stopDeadline = Clock::now() + kStopGrace;
      plainRead = 0;
      down.clear();
      downClosed = true;
    }
  }
}

}  // namespace tfkit
