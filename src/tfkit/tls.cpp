// The host pins our certificate from the handshake line, so it must exist
// before that line is written, and every start of the plug-in waits for it.
// Building it through OpenSSL's high-level API first loads and initialises
// the library's providers and random generator, which costs several times
// the rest of the start-up. The certificate is fixed in shape, so it is
// written here as DER directly, with the curve arithmetic of libcrypto's
// BIGNUM and EC_POINT functions (which need no provider), SHA-256 from its
// direct implementation, and randomness from the kernel.
#define OPENSSL_SUPPRESS_DEPRECATED  // SHA256_Init: the one digest that needs no provider
#include "tfkit/tls.h"

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/obj_mac.h>
#include <openssl/sha.h>
#include <sys/random.h>

#include <ctime>
#include <memory>
#include <string>

#include "util/owned.h"

namespace tfkit {
namespace {

using Bytes = std::string;

using Bn = util::Owned<BIGNUM, BN_clear_free>;
using BnCtx = util::Owned<BN_CTX, BN_CTX_free>;
using Group = util::Owned<EC_GROUP, EC_GROUP_free>;
using Point = util::Owned<EC_POINT, EC_POINT_free>;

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

std::string base64(const Bytes& data, bool pad) {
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
    if (pad) out += rest == 2 ? "=" : "==";
  }
  return out;
}

std::string pem(const char* label, const Bytes& der) {
  std::string b64 = base64(der, true), out = std::string("-----BEGIN ") + label + "-----\n";
  for (size_t i = 0; i < b64.size(); i += 64) out += b64.substr(i, 64) + "\n";
  return out + "-----END " + label + "-----\n";
}

}  // namespace

util::Result<ServerCert> makeServerCert() {
  const Bytes ecdsaWithSha256 = seq(oid({0x2a, 0x86, 0x48, 0xce, 0x3d, 0x04, 0x03, 0x02}));
  const Bytes prime256v1 = oid({0x2a, 0x86, 0x48, 0xce, 0x3d, 0x03, 0x01, 0x07});

  Group group(EC_GROUP_new_by_curve_name(NID_X9_62_prime256v1));
  BnCtx ctx(BN_CTX_new());
  Bn order(BN_new());
  if (!group || !ctx || !order || !EC_GROUP_get_order(group.get(), order.get(), ctx.get()))
    return util::Status::Error("cannot set up the P-256 curve");
  Bn secret = randomScalar(order.get());
  Point pub(EC_POINT_new(group.get()));
  if (!secret || !pub || !EC_POINT_mul(group.get(), pub.get(), secret.get(), nullptr, nullptr, ctx.get()))
    return util::Status::Error("cannot create the server key");
  Bytes point(65, '\0');
  if (EC_POINT_point2oct(group.get(), pub.get(), POINT_CONVERSION_UNCOMPRESSED,
                         reinterpret_cast<unsigned char*>(point.data()), point.size(), ctx.get()) != point.size())
    return util::Status::Error("cannot encode the server key");

  unsigned char serial[16];
  if (getrandom(serial, sizeof serial, 0) != static_cast<ssize_t>(sizeof serial))
    return util::Status::Error("no randomness for the serial number");
  serial[0] = (serial[0] & 0x7f) | 0x40;  // positive, sixteen bytes long

  const Bytes name =
      seq(set(seq(oid({0x55, 0x04, 0x0a}) + utf8("qbrevand"))) + set(seq(oid({0x55, 0x04, 0x03}) + utf8("localhost"))));
  const std::time_t now = std::time(nullptr);
  const Bytes extensions =
      tlv(0xa3, seq(
                    // basicConstraints, critical: a CA, as the host's own certificates are
                    seq(oid({0x55, 0x1d, 0x13}) + boolTrue() + octets(seq(boolTrue()))) +
                    // keyUsage, critical: digitalSignature, keyEncipherment, keyAgreement, keyCertSign
                    seq(oid({0x55, 0x1d, 0x0f}) + boolTrue() + octets(bits(Bytes(1, '\xac'), 2))) +
                    // extKeyUsage: serverAuth, clientAuth
                    seq(oid({0x55, 0x1d, 0x25}) + octets(seq(oid({0x2b, 0x06, 0x01, 0x05, 0x05, 0x07, 0x03, 0x01}) +
                                                             oid({0x2b, 0x06, 0x01, 0x05, 0x05, 0x07, 0x03, 0x02})))) +
                    // subjectAltName: DNS:localhost, the name the host checks
                    seq(oid({0x55, 0x1d, 0x11}) + octets(seq(tlv(0x82, "localhost"))))));
  const Bytes tbs =
      seq(tlv(0xa0, integer(Bytes(1, '\x02'))) + integer(Bytes(reinterpret_cast<char*>(serial), sizeof serial)) +
          ecdsaWithSha256 + name + seq(timeOf(now - 30) + timeOf(now + 60L * 60 * 24 * 365 * 30)) + name +
          seq(seq(oid({0x2a, 0x86, 0x48, 0xce, 0x3d, 0x02, 0x01}) + prime256v1) + bits(point)) + extensions);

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
    if (tries > 16 || !k || !e || !r || !s || !x || !kg)
      return util::Status::Error("cannot sign the server certificate");
    BN_set_flags(k.get(), BN_FLG_CONSTTIME);
    Bn kinv(BN_mod_inverse(nullptr, k.get(), order.get(), ctx.get()));
    if (!kinv || !EC_POINT_mul(group.get(), kg.get(), k.get(), nullptr, nullptr, ctx.get()) ||
        !EC_POINT_get_affine_coordinates(group.get(), kg.get(), x.get(), nullptr, ctx.get()) ||
        !BN_nnmod(r.get(), x.get(), order.get(), ctx.get()) ||
        !BN_mod_mul(s.get(), r.get(), secret.get(), order.get(), ctx.get()) ||
        !BN_mod_add(s.get(), s.get(), e.get(), order.get(), ctx.get()) ||
        !BN_mod_mul(s.get(), s.get(), kinv.get(), order.get(), ctx.get()))
      return util::Status::Error("cannot sign the server certificate");
    if (!BN_is_zero(r.get()) && !BN_is_zero(s.get())) break;
  }
  const Bytes signature = seq(integer(bnBytes(r.get(), 32)) + integer(bnBytes(s.get(), 32)));
  const Bytes cert = seq(tbs + ecdsaWithSha256 + bits(signature));

  // SEC 1 private key, as TLS libraries read "EC PRIVATE KEY".
  Bytes key = seq(integer(Bytes(1, '\x01')) + octets(bnBytes(secret.get(), 32)) + tlv(0xa0, prime256v1) +
                  tlv(0xa1, bits(point)));
  ServerCert out;
  out.certDer = cert;
  out.keySecret = bnBytes(secret.get(), 32);
  out.keyPoint = point;
  out.certPem = pem("CERTIFICATE", cert);
  out.keyPem = pem("EC PRIVATE KEY", key);
  OPENSSL_cleanse(key.data(), key.size());
  out.derBase64 = base64(cert, false);
  return out;
}

}  // namespace tfkit
