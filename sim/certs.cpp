/*
 * Builds a throwaway certificate chain in memory and hands back a ready server context. Two fresh
 * P-256 keys are made, one signs its own CA certificate, and that CA then signs a loopback server
 * certificate. The context gets the server pair, while the CA leaves only as PEM text for clients.
 * Its key is freed on return, so nothing more can be issued under that CA. A failed step throws,
 * and the owning handles release whatever was built so far.
 */
#include "certs.hpp"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <stdexcept>

#include "util/owned.h"

namespace qbrevand_sim {
namespace {

using Key = util::Owned<EVP_PKEY, EVP_PKEY_free>;
using Cert = util::Owned<X509, X509_free>;
using Bio = util::Owned<BIO, BIO_free>;
using Bignum = util::Owned<BIGNUM, BN_free>;

constexpr long kHour = 3600;
constexpr long kYear = 365 * 24 * kHour;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("TLS setup failed: " + what); }

// Callers reduce each result to a bool themselves, because OpenSSL signals success variously by a
// non-null pointer, by 1 or by a positive length.
void check(bool ok, const char* what) {
  if (!ok) fail(what);
}

void add_ext(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, issuer, cert, nullptr, nullptr, 0);
  util::Owned<X509_EXTENSION, X509_EXTENSION_free> ext(X509V3_EXT_conf_nid(nullptr, &v3, nid, value));
  check(ext != nullptr, value);
  check(X509_add_ext(cert, ext.get(), -1) == 1, value);
}

// issuer == nullptr makes a self-signed certificate.
Cert make_cert(EVP_PKEY* key, const char* common_name, X509* issuer, EVP_PKEY* signer) {
  Cert cert(X509_new());
  check(cert != nullptr, "X509_new");
  X509* c = cert.get();
  // Versions count from zero, so 2 means X.509 v3, which extensions require.
  check(X509_set_version(c, 2) == 1, "version");

  unsigned char serial[16];
  check(RAND_bytes(serial, sizeof serial) == 1, "serial");
  serial[0] &= 0x7f;  // keep it positive
  Bignum bn(BN_bin2bn(serial, sizeof serial, nullptr));
  check(bn && BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(c)) != nullptr, "serial");

  // Back-dated so a client whose clock is slightly behind still accepts it.
  check(X509_gmtime_adj(X509_getm_notBefore(c), -kHour) != nullptr, "notBefore");
  // Measured from now, like notBefore: -3600 s to 31,532,400 s gives a span of exactly 365 days.
  check(X509_gmtime_adj(X509_getm_notAfter(c), kYear - kHour) != nullptr, "notAfter");

  X509_NAME* name = X509_get_subject_name(c);
  check(X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("qbrevand-sim"), -1,
                                   -1, 0) == 1,
        "subject");
  check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name), -1,
                                   -1, 0) == 1,
        "subject");
  check(X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : name) == 1, "issuer");
  check(X509_set_pubkey(c, key) == 1, "pubkey");

  X509* iss = issuer ? issuer : c;
  // The "hash" is taken over the public key, so the key must be set by now. The authority
  // identifier on the next line reads the issuer's subject identifier, which in the self-signed
  // case is the one added here.
  add_ext(c, iss, NID_subject_key_identifier, "hash");
  add_ext(c, iss, NID_authority_key_identifier, "keyid:always");
  if (issuer == nullptr) {
    add_ext(c, iss, NID_basic_constraints, "critical,CA:TRUE");
    add_ext(c, iss, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    add_ext(c, iss, NID_basic_constraints, "critical,CA:FALSE");
    add_ext(c, iss, NID_key_usage, "critical,digitalSignature");
    add_ext(c, iss, NID_ext_key_usage, "serverAuth");
    add_ext(c, iss, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  }
  // Signing comes last because the signature covers every field and extension set above.
  check(X509_sign(c, signer, EVP_sha256()) > 0, "sign");
  return cert;
}

std::string to_pem(X509* cert) {
  Bio bio(BIO_new(BIO_s_mem()));
  check(bio && PEM_write_bio_X509(bio.get(), cert) == 1, "PEM");
  char* data = nullptr;
  const long len = BIO_get_mem_data(bio.get(), &data);
  // The data pointer belongs to the BIO, so the bytes are copied before it is freed.
  return std::string(data, static_cast<size_t>(len));
}

}  // namespace

ServerTls make_server_tls() {
  Key ca_key(EVP_EC_gen("P-256"));
  Key server_key(EVP_EC_gen("P-256"));
  check(ca_key && server_key, "key generation");
  Cert ca = make_cert(ca_key.get(), "qbrevand-sim CA", nullptr, ca_key.get());
  Cert server = make_cert(server_key.get(), "localhost", ca.get(), ca_key.get());

  ServerTls tls;
  tls.ca_pem = to_pem(ca.get());
  tls.ctx.reset(SSL_CTX_new(TLS_server_method()));
  check(tls.ctx != nullptr, "SSL_CTX_new");
  check(SSL_CTX_set_min_proto_version(tls.ctx.get(), TLS1_2_VERSION) == 1, "min version");
  // The context takes its own references to the certificate and key, so the local handles may go
  // at return.
  check(SSL_CTX_use_certificate(tls.ctx.get(), server.get()) == 1, "certificate");
  check(SSL_CTX_use_PrivateKey(tls.ctx.get(), server_key.get()) == 1, "private key");
  check(SSL_CTX_check_private_key(tls.ctx.get()) == 1, "key mismatch");
  return tls;
}

}  // namespace qbrevand_sim
