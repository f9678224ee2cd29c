// The host's mutual TLS: our one-time certificate, and the server side of the
// connection, terminated here so that gRPC itself serves plaintext.
#pragma once

#include <openssl/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tfkit {

struct X509Free {
  void operator()(X509* x) const;
};
struct PkeyFree {
  void operator()(EVP_PKEY* k) const;
};
using X509Ptr = std::unique_ptr<X509, X509Free>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

// Bytes wiped from memory when released.
class SecretBytes {
 public:
  SecretBytes() = default;
  explicit SecretBytes(std::string bytes) : b_(std::move(bytes)) {}
  SecretBytes(SecretBytes&& o) noexcept : b_(std::move(o.b_)) {}
  SecretBytes& operator=(SecretBytes&& o) noexcept {
    wipe();
    b_ = std::move(o.b_);
    return *this;
  }
  ~SecretBytes() { wipe(); }
  const std::string& bytes() const { return b_; }

 private:
  void wipe();
  std::string b_;
};

struct ServerCert {
  std::string der;         // the certificate
  std::string derBase64;   // standard alphabet, no padding: the handshake's last field
  SecretBytes privateKey;  // the P-256 scalar, 32 bytes big-endian
  std::string publicKey;   // its point, uncompressed
  std::string error;       // set when generation failed
};

// A fresh ECDSA P-256 key and a self-signed certificate for "localhost",
// usable for both server and client authentication.
ServerCert makeServerCert();

// The certificate and its key as the library's objects. Making either loads
// OpenSSL's configuration first (reading DER looks object identifiers up in
// tables that configuration may extend; a key object looks for engines), so
// they are made on the TLS context's thread once the handshake line is out,
// never before it.
X509Ptr certObject(const ServerCert& cert);
PkeyPtr keyObject(const ServerCert& cert);

// The certificates of a PEM text, as DER, in order: the blocks labelled
// CERTIFICATE or X509 CERTIFICATE, and TRUSTED CERTIFICATE (whose DER carries
// trust settings after the certificate). Other blocks and the text around
// them are skipped; a block whose body is not base64 ends the list, as a
// block it cannot read ends OpenSSL's own reading.
struct PemCert {
  std::string der;
  bool trusted = false;  // a TRUSTED CERTIFICATE block
};
std::vector<PemCert> decodePemCerts(const std::string& pem);

// The server end of the host's TLS. One context serves every connection; it
// is built on a thread of its own from construction on, since creating it is
// most of the library's start-up cost, and the first connection waits for
// it. Each adopted connection gets a thread that completes the handshake
// (TLS 1.2 or later, ALPN h2, the host's certificate required) within the
// timeout and then relays between the connection and a local socket pair
// whose other end carries the plaintext, for gRPC.
struct TlsContext;

class TlsServer {
 public:
  explicit TlsServer(std::chrono::milliseconds handshakeTimeout = std::chrono::seconds(10));
  ~TlsServer();
  TlsServer(const TlsServer&) = delete;
  TlsServer& operator=(const TlsServer&) = delete;

  // Our identity, and the certificates that PLUGIN_CLIENT_CERT names (PEM).
  // A client is accepted when its certificate is one of them, or when it
  // chains to one of them as to a root. Connections adopted before this wait.
  void setIdentity(ServerCert cert, std::string clientCertsPem);

  // Takes over a connected socket (closing it whatever happens) and returns
  // the plaintext end of its relay, non-blocking, or -1 when no socket pair
  // could be made, after stop(), or while 64 relays are running. Nothing
  // reaches that end before the handshake has succeeded; for a refused
  // client it only closes.
  int adopt(int conn);

  // Ends every relay: what the plaintext side had written by now is still
  // sent to the host, within a second, then each connection is closed.
  void stop();

  // Relays still running.
  size_t active();

 private:
  using Clock = std::chrono::steady_clock;
  struct Worker {
    std::thread thread;
    std::atomic<bool> done{false};
  };
  void build();
  SSL_CTX* waitContext(Clock::time_point deadline);
  void relay(int conn, int plain);
  bool handshake(SSL* ssl, BIO* net, int conn, Clock::time_point deadline);
  bool waitFor(int fd, short events, Clock::time_point deadline);
  void pump(SSL* ssl, BIO* net, int conn, int plain);
  void reapLocked();

  const std::chrono::milliseconds handshakeTimeout_;
  std::unique_ptr<TlsContext> ctx_;  // guarded by mu_ until ready
  std::thread builder_;
  int stopFd_ = -1;  // readable once stop() has been called
  std::mutex mu_;
  std::condition_variable cv_;
  std::list<Worker> workers_;
  bool stopping_ = false;
};

}  // namespace tfkit
