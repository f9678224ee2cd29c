// The kit hands gRPC's TLS set-up objects parsed once: a PEM read of exactly
// an offered text gives the offered object, any other read is OpenSSL's,
// and a context on our key issues no session tickets and keeps OpenSSL's
// default key-exchange groups when gRPC narrows them. (The unit tests link
// the kit's seam as the provider does; gRPC itself reaches it only where it
// is linked statically, which the end-to-end tests cover.)
#define OPENSSL_SUPPRESS_DEPRECATED  // EC_KEY: the object gRPC narrows the groups with
#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/ec.h>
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

// The session tickets of a context set up as gRPC sets up its own (our key,
// then the groups narrowed to P-256), and the group a TLS 1.3 handshake
// with it agrees on when the client offers X25519 first, as the host does.
struct Context {
  size_t tickets;
  int group;
};
Context contextOn(EVP_PKEY* key, X509* cert) {
  util::Owned<SSL_CTX, SSL_CTX_free> ctx(SSL_CTX_new(TLS_server_method())), cctx(SSL_CTX_new(TLS_client_method()));
  EXPECT_EQ(SSL_CTX_use_certificate(ctx.get(), cert), 1);
  EXPECT_EQ(SSL_CTX_use_PrivateKey(ctx.get(), key), 1);
  util::Owned<EC_KEY, EC_KEY_free> ecdh(EC_KEY_new_by_curve_name(NID_X9_62_prime256v1));
  EXPECT_EQ(SSL_CTX_set_tmp_ecdh(ctx.get(), ecdh.get()), 1);
  EXPECT_EQ(SSL_CTX_set1_groups_list(cctx.get(), "X25519:P-256"), 1);
  util::Owned<SSL, SSL_free> server(SSL_new(ctx.get())), client(SSL_new(cctx.get()));
  BIO *toServer = nullptr, *toClient = nullptr;
  EXPECT_EQ(BIO_new_bio_pair(&toServer, 0, &toClient, 0), 1);
  SSL_set_bio(server.get(), toServer, toServer);
  SSL_set_bio(client.get(), toClient, toClient);
  SSL_set_connect_state(client.get());
  SSL_set_accept_state(server.get());
  for (int round = 0; round < 10 && !(SSL_is_init_finished(client.get()) && SSL_is_init_finished(server.get()));
       ++round) {
    SSL_do_handshake(client.get());
    SSL_do_handshake(server.get());
  }
  EXPECT_TRUE(SSL_is_init_finished(server.get()));
  return {SSL_CTX_get_num_tickets(ctx.get()), SSL_get_negotiated_group(server.get())};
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

  const Context onOurs = contextOn(key.get(), cert.get()), elsewhere = contextOn(otherKey.get(), cert.get());
  EXPECT_EQ(onOurs.tickets, 0u) << "a context on our key";
  EXPECT_EQ(elsewhere.tickets, 2u) << "OpenSSL's default elsewhere";
  EXPECT_EQ(onOurs.group, NID_X25519) << "OpenSSL's default groups on our key: the host's key share taken";
  EXPECT_EQ(elsewhere.group, NID_X9_62_prime256v1) << "narrowed to P-256 elsewhere";

  const tfkit::HostTlsUse after = tfkit::hostTlsUse();
  EXPECT_EQ(after.certificate - before.certificate, 2);
  EXPECT_EQ(after.key - before.key, 2);
  EXPECT_EQ(after.hostCertificate - before.hostCertificate, 1);
  EXPECT_EQ(after.contextsWithoutTickets - before.contextsWithoutTickets, 1);
  EXPECT_EQ(after.contextsWithDefaultGroups - before.contextsWithDefaultGroups, 1);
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
