// The kit hands gRPC's TLS set-up objects parsed once: a PEM read of exactly
// an offered text gives the offered object, any other read is OpenSSL's,
// and a context on our key issues no session tickets. (The unit tests link
// the kit's seam as the provider does; gRPC itself reaches it only where it
// is linked statically, which the end-to-end tests cover.)
#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <string>

#include "tfkit/host_tls.h"
#include "tfkit/tls.h"
#include "util/owned.h"

namespace {

using Bio = util::Owned<BIO, BIO_free>;
using X509Ptr = util::Owned<X509, X509_free>;
using KeyPtr = util::Owned<EVP_PKEY, EVP_PKEY_free>;

Bio memory(const std::string& text) { return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size()))); }

X509Ptr readCert(const std::string& text, bool aux = false) {
  Bio b = memory(text);
  X509* x = aux ? PEM_read_bio_X509_AUX(b.get(), nullptr, nullptr, nullptr)
                : PEM_read_bio_X509(b.get(), nullptr, nullptr, nullptr);
  EXPECT_FALSE(x && PEM_read_bio_X509(b.get(), nullptr, nullptr, nullptr)) << "one block, read as one";
  return X509Ptr(x);
}

KeyPtr readKey(const std::string& text) {
  Bio b = memory(text);
  return KeyPtr(PEM_read_bio_PrivateKey(b.get(), nullptr, nullptr, nullptr));
}

std::string der(X509* x) {
  unsigned char* p = nullptr;
  int n = i2d_X509(x, &p);
  std::string out(reinterpret_cast<char*>(p), n > 0 ? static_cast<size_t>(n) : 0);
  OPENSSL_free(p);
  return out;
}

tfkit::ServerCert made() {
  util::Result<tfkit::ServerCert> c = tfkit::makeServerCert();
  EXPECT_TRUE(c) << c.status().message();
  return c ? std::move(c).value() : tfkit::ServerCert{};
}

size_t ticketsOf(EVP_PKEY* key, X509* cert) {
  util::Owned<SSL_CTX, SSL_CTX_free> ctx(SSL_CTX_new(TLS_server_method()));
  EXPECT_EQ(SSL_CTX_use_certificate(ctx.get(), cert), 1);
  EXPECT_EQ(SSL_CTX_use_PrivateKey(ctx.get(), key), 1);
  return SSL_CTX_get_num_tickets(ctx.get());
}

TEST(HostTls, OfferedTextsReadAsTheObjectsParsedOnce) {
  tfkit::ServerCert ours = made(), host = made();
  const std::string hostText = "\n" + host.certPem + "\r\n";  // as an environment may carry it
  ASSERT_TRUE(tfkit::offerHostTlsObjects(ours, hostText).ok());
  const tfkit::HostTlsUse before = tfkit::hostTlsUse();

  X509Ptr cert = readCert(ours.certPem, true), again = readCert(ours.certPem);
  ASSERT_TRUE(cert);
  EXPECT_EQ(cert.get(), again.get()) << "both reads give the one parsed object";
  EXPECT_EQ(der(cert.get()), ours.certDer);
  KeyPtr key = readKey(ours.keyPem);
  ASSERT_TRUE(key);
  EXPECT_EQ(key.get(), readKey(ours.keyPem).get());
  EXPECT_EQ(X509_check_private_key(cert.get(), key.get()), 1);
  X509Ptr hostCert = readCert(hostText, true);
  ASSERT_TRUE(hostCert);
  EXPECT_EQ(der(hostCert.get()), host.certDer);

  // Any other text is parsed by OpenSSL: a fresh object, same content.
  X509Ptr plainHost = readCert(host.certPem, true);
  ASSERT_TRUE(plainHost);
  EXPECT_NE(plainHost.get(), hostCert.get());
  EXPECT_EQ(der(plainHost.get()), host.certDer);
  KeyPtr otherKey = readKey(ours.keyPem + "\n");
  ASSERT_TRUE(otherKey);
  EXPECT_NE(otherKey.get(), key.get());

  EXPECT_EQ(ticketsOf(key.get(), cert.get()), 0u) << "a context on our key";
  EXPECT_EQ(ticketsOf(otherKey.get(), cert.get()), 2u) << "OpenSSL's default elsewhere";

  const tfkit::HostTlsUse after = tfkit::hostTlsUse();
  EXPECT_EQ(after.certificate - before.certificate, 2);
  EXPECT_EQ(after.key - before.key, 2);
  EXPECT_EQ(after.hostCertificate - before.hostCertificate, 1);
  EXPECT_EQ(after.contextsWithoutTickets - before.contextsWithoutTickets, 1);
  EXPECT_TRUE(after.engaged());
  EXPECT_NE(tfkit::describeHostTlsUse(after).find("no session tickets"), std::string::npos);
  EXPECT_NE(tfkit::describeHostTlsUse({}).find("took from the kit: nothing"), std::string::npos);
}

TEST(HostTls, AHostTextThatIsNotOneCertificateIsLeftToOpenSsl) {
  tfkit::ServerCert ours = made(), a = made(), b = made();
  for (const std::string& text : {a.certPem + b.certPem, "junk\n" + a.certPem, a.keyPem}) {
    ASSERT_TRUE(tfkit::offerHostTlsObjects(ours, text).ok());
    const int before = tfkit::hostTlsUse().hostCertificate;
    Bio bio = memory(text);
    X509Ptr first(PEM_read_bio_X509_AUX(bio.get(), nullptr, nullptr, nullptr));
    EXPECT_EQ(tfkit::hostTlsUse().hostCertificate, before) << text;
  }
}

}  // namespace
