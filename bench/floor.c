/*
 * The floor under a plug-in's launch: what any server that speaks the host's
 * handshake and mutual TLS has to do, and nothing more. It is started like a
 * plug-in (PLUGIN_CLIENT_CERT in its environment), makes a P-256 key and a
 * self-signed certificate in memory, listens on a unix socket, writes the
 * handshake line, builds its TLS 1.3 context from those objects (no PEM, no
 * session tickets), accepts one connection, completes one mutual handshake
 * against the host's certificate, answers one message and exits when the
 * host closes the connection.
 *
 * The bench links it statically, as our provider links its libraries, and
 * drives it with hostclient --floor (c_client --floor where Go is not
 * installed). It carries no HTTP/2 and no gRPC, so the distance between it
 * and a provider is the cost of those and of the provider's own start.
 */
#define _GNU_SOURCE
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

static void die(const char *why) {
  fprintf(stderr, "floor: %s\n", why);
  ERR_print_errors_fp(stderr);
  exit(1);
}

static X509 *self_signed(EVP_PKEY *key) {
  X509 *c = X509_new();
  unsigned char serial[16];
  if (!c || getrandom(serial, sizeof serial, 0) != sizeof serial) die("no certificate");
  serial[0] &= 0x7f;
  BIGNUM *bn = BN_bin2bn(serial, sizeof serial, NULL);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(c));
  BN_free(bn);
  X509_set_version(c, 2);
  X509_gmtime_adj(X509_getm_notBefore(c), -30);
  X509_gmtime_adj(X509_getm_notAfter(c), 60L * 60 * 24 * 365);
  X509_NAME *name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, (const unsigned char *)"localhost", -1, -1, 0);
  X509_set_issuer_name(c, name);
  X509_set_pubkey(c, key);
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, c, c, NULL, NULL, 0);
  X509_EXTENSION *san = X509V3_EXT_conf_nid(NULL, &v3, NID_subject_alt_name, "DNS:localhost");
  if (!san || !X509_add_ext(c, san, -1) || !X509_sign(c, key, EVP_sha256())) die("cannot sign");
  X509_EXTENSION_free(san);
  return c;
}

int main(void) {
  const char *host_pem = getenv("PLUGIN_CLIENT_CERT");
  if (!host_pem || !*host_pem) die("PLUGIN_CLIENT_CERT is not set");
  EVP_PKEY *key = EVP_EC_gen("P-256");
  if (!key) die("no key");
  X509 *cert = self_signed(key);
  unsigned char *der = NULL;
  int der_len = i2d_X509(cert, &der);
  char *b64 = malloc((size_t)der_len * 2 + 4);
  int b64_len = EVP_EncodeBlock((unsigned char *)b64, der, der_len);
  while (b64_len > 0 && b64[b64_len - 1] == '=') /* the line carries it unpadded */
    b64[--b64_len] = 0;

  struct sockaddr_un addr = {.sun_family = AF_UNIX};
  const char *tmp = getenv("TMPDIR");
  unsigned r;
  getrandom(&r, sizeof r, 0);
  snprintf(addr.sun_path, sizeof addr.sun_path, "%s/floor%u", tmp && *tmp ? tmp : "/tmp", r);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || bind(fd, (struct sockaddr *)&addr, sizeof addr) != 0 || listen(fd, 4) != 0) die("cannot listen");
  printf("1|5|unix|%s|grpc|%s\n", addr.sun_path, b64);
  fflush(stdout);

  BIO *bio = BIO_new_mem_buf(host_pem, -1);
  X509 *host = PEM_read_bio_X509(bio, NULL, NULL, NULL);
  BIO_free(bio);
  if (!host) die("cannot read the host's certificate");
  SSL_CTX *ctx = SSL_CTX_new(TLS_server_method());
  if (!ctx || !SSL_CTX_set_min_proto_version(ctx, TLS1_3_VERSION) || !SSL_CTX_set_num_tickets(ctx, 0) ||
      !SSL_CTX_use_certificate(ctx, cert) || !SSL_CTX_use_PrivateKey(ctx, key) ||
      !X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx), host))
    die("cannot build the TLS context");
  SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, NULL);

  int conn = accept(fd, NULL, NULL);
  unlink(addr.sun_path);
  if (conn < 0) die("accept failed");
  SSL *ssl = SSL_new(ctx);
  SSL_set_fd(ssl, conn);
  if (SSL_accept(ssl) != 1) die("handshake failed");
  char buf[256];
  int n = SSL_read(ssl, buf, sizeof buf);
  if (n <= 0 || SSL_write(ssl, buf, n) != n) die("no message");
  /* Until the host lets go, as a plug-in runs until it is told to stop: the
     client reads the launch's peak memory from the running process. */
  while (SSL_read(ssl, buf, sizeof buf) > 0) {
  }
  SSL_shutdown(ssl);
  close(conn);
  return 0;
}
