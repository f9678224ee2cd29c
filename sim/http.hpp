// Just enough HTTP/1.1 over TLS for one client connection: request parsing
// (Content-Length or chunked bodies), keep-alive, and whole replies.
#pragma once

#include <openssl/ssl.h>

#include <string>
#include <utility>
#include <vector>

#include "util/owned.h"

namespace qbrevand_sim {

struct Request {
  std::string method;
  std::string target;                                        // as received, query included
  std::string version;                                       // "HTTP/1.1"
  std::vector<std::pair<std::string, std::string>> headers;  // names lower case
  std::string body;

  // Repeated headers are joined with ", "; empty if absent.
  std::string header(const std::string& lower_name) const;
  bool has_header(const std::string& lower_name) const;
  bool keep_alive() const;
};

struct Response {
  int status = 200;
  std::string body;
  std::string location;  // a Location header, for redirects
  size_t pad = 0;        // bytes sent after the body, never held in memory
  char pad_with = ' ';   // what they are
  std::string reason;    // the reason phrase, when not the status's usual one
  int trickle_ms = 0;    // a pause before each byte of the reply
};

class TlsConnection {
 public:
  enum class ReadResult { ok, closed, malformed };

  TlsConnection(SSL_CTX* ctx, util::Fd fd);

  bool handshake();
  ReadResult read_request(Request& out);
  bool send(const Response& response, bool keep_alive);
  // Orderly TLS close; skipped when dropping so the client sees a dead peer.
  void close_notify();

 private:
  bool fill();
  bool read_line(std::string& line);
  bool read_exact(size_t n, std::string& out);
  bool write_all(const std::string& data);
  bool read_chunked(std::string& body);

  util::Fd fd_;
  util::Owned<SSL, SSL_free> ssl_;
  std::string buf_;
};

}  // namespace qbrevand_sim
