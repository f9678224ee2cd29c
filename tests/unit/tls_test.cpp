// The server certificate is written as DER by hand; OpenSSL itself checks
// here that it is what the host's TLS stack expects of it.
#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>

#include "tfkit/tls.h"
#include "util/owned.h"

namespace {

// Undoes base64 that was written without its "=" signs. EVP_DecodeBlock takes whole groups of
// four, so the padding is put back first: 6 characters get 2 signs, and 8 decode to 6 bytes. Gives
// an empty string when decoding fails.
std::string decodeBase64(const std::string& raw) {
  std::string padded = raw + std::string((4 - raw.size() % 4) % 4, '=');
  std::string out(padded.size(), '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(padded.data()), static_cast<int>(padded.size()));
  // EVP_DecodeBlock counts a zero byte for each "=", so the padding added above comes off again: 6
  // - 2 leaves 4 real bytes.
  out.resize(n > 0 ? static_cast<size_t>(n) - (padded.size() - raw.size()) : 0);
  return out;
}

TEST(ServerCert, IsAValidSelfSignedLocalhostCertificateWithItsKey) {
  for (int round = 0; round < 20; ++round) {  // fresh keys and nonces each time
    util::Result<tfkit::ServerCert> made = tfkit::makeServerCert();
    ASSERT_TRUE(made) << made.status().message();
    const tfkit::ServerCert& c = *made;
    EXPECT_EQ(c.derBase64.find('='), std::string::npos);

    util::Owned<BIO, BIO_free_all> bio(BIO_new_mem_buf(c.certPem.data(), static_cast<int>(c.certPem.size())));
    util::Owned<X509, X509_free> x(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    ASSERT_TRUE(x) << c.certPem;
    std::string der = decodeBase64(c.derBase64);
    // d2i_X509 moves the pointer it is given past what it read, so it gets this copy.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
    util::Owned<X509, X509_free> fromLine(d2i_X509(nullptr, &p, static_cast<long>(der.size())));
    ASSERT_TRUE(fromLine);
    EXPECT_EQ(X509_cmp(x.get(), fromLine.get()), 0);

    EXPECT_EQ(X509_verify(x.get(), X509_get0_pubkey(x.get())), 1);  // self-signed, signature sound
    EXPECT_EQ(X509_check_host(x.get(), "localhost", 0, 0, nullptr), 1);
    // X.509 versions count from zero: 2 means v3, the version that allows extensions.
    EXPECT_EQ(X509_get_version(x.get()), 2);
    EXPECT_TRUE(X509_get_extension_flags(x.get()) & EXFLAG_CA);
    // Both bits are compared, since a plain truth test would pass with only one of them set.
    EXPECT_EQ(X509_get_extended_key_usage(x.get()) & (XKU_SSL_SERVER | XKU_SSL_CLIENT),
              XKU_SSL_SERVER | XKU_SSL_CLIENT);
    EXPECT_TRUE(X509_get_key_usage(x.get()) & KU_DIGITAL_SIGNATURE);
    EXPECT_TRUE(X509_get_key_usage(x.get()) & KU_KEY_CERT_SIGN);
    // The result is 0 when the time cannot be read, so the strict comparisons here and below fail
    // on that too.
    EXPECT_LT(X509_cmp_current_time(X509_get0_notBefore(x.get())), 0);
    EXPECT_GT(X509_cmp_current_time(X509_get0_notAfter(x.get())), 0);
    const ASN1_INTEGER* serial = X509_get0_serialNumber(x.get());
    // OpenSSL marks a negative serial with V_ASN1_NEG_INTEGER instead.
    EXPECT_EQ(serial->type, V_ASN1_INTEGER);  // positive

    util::Owned<BIO, BIO_free_all> kb(BIO_new_mem_buf(c.keyPem.data(), static_cast<int>(c.keyPem.size())));
    util::Owned<EVP_PKEY, EVP_PKEY_free> key(PEM_read_bio_PrivateKey(kb.get(), nullptr, nullptr, nullptr));
    ASSERT_TRUE(key);
    EXPECT_EQ(X509_check_private_key(x.get(), key.get()), 1);
  }
}

}  // namespace
