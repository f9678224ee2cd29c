// The seam into gRPC's server TLS set-up, written for gRPC 1.51 (Debian 12's
// libgrpc 1.51.1) on OpenSSL 3.0.
//
// gRPC's SSL server credentials take PEM text only. When the server is built
// (tsi_create_ssl_server_handshaker_factory_with_options, reached from
// BuildAndStart), gRPC 1.51 makes one SSL_CTX per key pair and reads:
//   - our certificate with PEM_read_bio_X509_AUX (then PEM_read_bio_X509 for
//     any chain behind it), and again with PEM_read_bio_X509 for its subject
//     names;
//   - our key with PEM_read_bio_PrivateKey, which in OpenSSL 3 goes through
//     the provider decoders, and hands it to SSL_CTX_use_PrivateKey;
//   - the host's certificate, as the roots that verify the client, with
//     PEM_read_bio_X509_AUX;
// each from a read-only memory BIO over its own copy of the text. It leaves
// OpenSSL's default of two TLS 1.3 session tickets per handshake, which the
// host never uses. Those reads and tickets cost a launch about 9 M instructions.
// It then narrows the context's key-exchange groups to P-256 alone
// (SSL_CTX_set_tmp_ecdh, a TLS 1.2-era choice): the host's TLS offers a key
// share for X25519 only, so every handshake took a HelloRetryRequest, a round
// trip more and a second key share from the host, before the first call.
//
// The provider binary links gRPC and OpenSSL statically and the kit asks
// the linker to route these four calls through the functions below
// (-Wl,--wrap, in CMakeLists.txt next to the kit's target). A read whose
// memory BIO holds exactly one of the texts offered here returns the object
// parsed once from DER, with a reference of its own, and consumes the BIO as
// the read would have; any other read is OpenSSL's own. A context given our
// key issues no session tickets. OpenSSL itself is initialised as before,
// with the system's configuration file.
//
// When it stops engaging: a gRPC that reads these texts another way (other
// functions, or its own copy of the PEM parser), or a build that links gRPC
// as a shared library, never reaches these functions. Nothing breaks: gRPC
// then parses the PEM text as it always did and the tickets are issued. The
// kit logs which case a launch is in when QBREVAND_LOG_HOST_TLS is set
// ("host TLS: ..." at DEBUG, after the server is built), as bench/run.sh does
// to print it.
#include "tfkit/host_tls.h"

#include <openssl/bio.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string_view>

#include "util/owned.h"
#include "util/status.h"

extern "C" {
X509* __real_PEM_read_bio_X509(BIO* bp, X509** x, pem_password_cb* cb, void* u);
X509* __real_PEM_read_bio_X509_AUX(BIO* bp, X509** x, pem_password_cb* cb, void* u);
EVP_PKEY* __real_PEM_read_bio_PrivateKey(BIO* bp, EVP_PKEY** x, pem_password_cb* cb, void* u);
int __real_SSL_CTX_use_PrivateKey(SSL_CTX* ctx, EVP_PKEY* pkey);
long __real_SSL_CTX_ctrl(SSL_CTX* ctx, int cmd, long larg, void* parg);
}

namespace tfkit {
namespace {

using X509Ptr = util::Owned<X509, X509_free>;
using KeyPtr = util::Owned<EVP_PKEY, EVP_PKEY_free>;

// Set before the gRPC server is built; only read afterwards.
struct Offered {
  std::string certPem, keyPem, hostPem;
  X509Ptr cert;
  KeyPtr key;
  X509Ptr host;
};
Offered& offered() {
  static Offered o;
  return o;
}

std::atomic<int> gCertificate{0}, gKey{0}, gHostCertificate{0}, gNoTickets{0}, gDefaultGroups{0};
// The context that took our key last, until gRPC narrows its groups right
// after; any other key taken clears it, so that no later context at the same
// address passes for it.
std::atomic<SSL_CTX*> gOurContext{nullptr};

// The whole unread rest of a memory BIO; NotFound when it is no memory BIO
// or holds nothing more.
util::Result<std::string_view> memoryText(BIO* bp) {
  if (!bp || BIO_method_type(bp) != BIO_TYPE_MEM) return util::Status::NotFound("no memory BIO");
  char* p = nullptr;
  long n = BIO_get_mem_data(bp, &p);
  if (n <= 0 || !p) return util::Status::NotFound("nothing unread");
  return std::string_view(p, static_cast<size_t>(n));
}

bool holds(BIO* bp, const std::string& text) {
  if (text.empty()) return false;
  util::Result<std::string_view> unread = memoryText(bp);
  return unread && *unread == text;
}

// Leaves the BIO where a successful read of its one PEM block leaves it.
void consume(BIO* bp) {
  char sink[512];
  while (BIO_read(bp, sink, sizeof sink) > 0) {
  }
}

// Our certificate or the host's, when the BIO holds its text.
X509* offeredCertificate(BIO* bp, X509** x) {
  if (x) return nullptr;  // reads into a caller's object are left to OpenSSL
  const Offered& o = offered();
  X509* found = nullptr;
  if (o.cert && holds(bp, o.certPem)) {
    found = o.cert.get();
    ++gCertificate;
  } else if (o.host && holds(bp, o.hostPem)) {
    found = o.host.get();
    ++gHostCertificate;
  }
  if (!found) return nullptr;
  consume(bp);
  X509_up_ref(found);
  return found;
}

int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The DER of a text that is exactly one "CERTIFICATE" block (blank space
// around it allowed), or "" for anything else.
std::string singleCertificateDer(const std::string& text) {
  constexpr std::string_view begin = "-----BEGIN CERTIFICATE-----", end = "-----END CERTIFICATE-----";
  const char* blank = " \t\r\n";
  size_t b = text.find_first_not_of(blank);
  if (b == std::string::npos || text.compare(b, begin.size(), begin) != 0) return "";
  size_t e = text.find(end, b + begin.size());
  if (e == std::string::npos || text.find_first_not_of(blank, e + end.size()) != std::string::npos) return "";
  std::string der;
  unsigned acc = 0;
  int bits = 0, pad = 0;
  for (size_t i = b + begin.size(); i < e; ++i) {
    char c = text[i];
    if (std::strchr(blank, c)) continue;
    if (c == '=') {
      ++pad;
      continue;
    }
    int v = base64Value(c);
    if (v < 0 || pad) return "";
    acc = (acc << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      der += static_cast<char>((acc >> bits) & 0xff);
    }
  }
  return pad > 2 ? "" : der;
}

X509Ptr fromDer(const std::string& der) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  X509Ptr x(d2i_X509(nullptr, &p, static_cast<long>(der.size())));
  if (p != reinterpret_cast<const unsigned char*>(der.data()) + der.size()) x.reset();  // trailing bytes
  return x;
}

// The P-256 key from its scalar and point, straight through the EC key
// manager: no decoder is involved.
KeyPtr keyFrom(const ServerCert& cert) {
  util::Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> bld(OSSL_PARAM_BLD_new());
  util::Owned<BIGNUM, BN_clear_free> secret(BN_bin2bn(reinterpret_cast<const unsigned char*>(cert.keySecret.data()),
                                                      static_cast<int>(cert.keySecret.size()), nullptr));
  util::Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
  if (!bld || !secret || !ctx ||
      !OSSL_PARAM_BLD_push_utf8_string(bld.get(), OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0) ||
      !OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_PRIV_KEY, secret.get()) ||
      !OSSL_PARAM_BLD_push_octet_string(bld.get(), OSSL_PKEY_PARAM_PUB_KEY, cert.keyPoint.data(), cert.keyPoint.size()))
    return nullptr;
  util::Owned<OSSL_PARAM, OSSL_PARAM_free> params(OSSL_PARAM_BLD_to_param(bld.get()));
  EVP_PKEY* key = nullptr;
  if (!params || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
      EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_KEYPAIR, params.get()) != 1)
    return nullptr;
  return KeyPtr(key);
}

}  // namespace

util::Status offerHostTlsObjects(const ServerCert& cert, const std::string& hostPem) {
  Offered o;
  o.cert = fromDer(cert.certDer);
  o.key = keyFrom(cert);
  if (!o.cert || !o.key || X509_check_private_key(o.cert.get(), o.key.get()) != 1)
    return util::Status::Error("cannot build the server's TLS key and certificate");
  o.certPem = cert.certPem;
  o.keyPem = cert.keyPem;
  std::string hostDer = singleCertificateDer(hostPem);
  if (!hostDer.empty() && (o.host = fromDer(hostDer))) o.hostPem = hostPem;
  offered() = std::move(o);
  return {};
}

HostTlsUse hostTlsUse() {
  return {gCertificate.load(), gKey.load(), gHostCertificate.load(), gNoTickets.load(), gDefaultGroups.load()};
}

std::string describeHostTlsUse(const HostTlsUse& use) {
  if (use.engaged())
    return "host TLS: gRPC's context took the parsed key, certificate and host certificate, "
           "issues no session tickets and keeps OpenSSL's default groups";
  std::string took;
  if (use.key) took += " key";
  if (use.certificate) took += " certificate";
  if (use.hostCertificate) took += " host-certificate";
  if (use.contextsWithoutTickets) took += " no-tickets";
  if (use.contextsWithDefaultGroups) took += " default-groups";
  return "host TLS: gRPC read its own PEM text (took from the kit:" + (took.empty() ? std::string(" nothing") : took) +
         "); this gRPC or this link does not go through the kit's seam";
}

}  // namespace tfkit

using tfkit::gDefaultGroups;
using tfkit::gKey;
using tfkit::gNoTickets;
using tfkit::gOurContext;
using tfkit::offered;

extern "C" {

X509* __wrap_PEM_read_bio_X509(BIO* bp, X509** x, pem_password_cb* cb, void* u) {
  if (X509* c = tfkit::offeredCertificate(bp, x)) return c;
  return __real_PEM_read_bio_X509(bp, x, cb, u);
}

X509* __wrap_PEM_read_bio_X509_AUX(BIO* bp, X509** x, pem_password_cb* cb, void* u) {
  if (X509* c = tfkit::offeredCertificate(bp, x)) return c;
  return __real_PEM_read_bio_X509_AUX(bp, x, cb, u);
}

EVP_PKEY* __wrap_PEM_read_bio_PrivateKey(BIO* bp, EVP_PKEY** x, pem_password_cb* cb, void* u) {
  EVP_PKEY* key = offered().key.get();
  if (!x && key && tfkit::holds(bp, offered().keyPem)) {
    tfkit::consume(bp);
    EVP_PKEY_up_ref(key);
    ++gKey;
    return key;
  }
  return __real_PEM_read_bio_PrivateKey(bp, x, cb, u);
}

int __wrap_SSL_CTX_use_PrivateKey(SSL_CTX* ctx, EVP_PKEY* pkey) {
  int ok = __real_SSL_CTX_use_PrivateKey(ctx, pkey);
  const bool ours = ok == 1 && pkey && pkey == offered().key.get();
  if (ours && SSL_CTX_set_num_tickets(ctx, 0) == 1) ++gNoTickets;
  gOurContext = ours ? ctx : nullptr;
  return ok;
}

long __wrap_SSL_CTX_ctrl(SSL_CTX* ctx, int cmd, long larg, void* parg) {
  SSL_CTX* ours = ctx;
  if (cmd == SSL_CTRL_SET_TMP_ECDH && ctx && gOurContext.compare_exchange_strong(ours, nullptr)) {
    ++gDefaultGroups;
    return 1;
  }
  return __real_SSL_CTX_ctrl(ctx, cmd, larg, parg);
}

}  // extern "C"
