// Reading one HTTP/1 reply off a stream of bytes: the status line, the
// header fields and the body as Content-Length, chunked encoding or the end
// of the stream frames it. The bytes come from a source of the caller's, so
// the framing is read the same way off a TLS connection and off a buffer.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "qbrevand_client/do_http.h"
#include "util/status.h"

namespace qbrevand_client::https {

// Where a reply's bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Appends what arrives to buf and returns how many bytes it appended: 0 at
  // the end of the stream.
  virtual util::Result<size_t> fill(std::string& buf) = 0;
};

struct ReplyLimits {
  size_t maxReply = 64u << 20;      // body bytes
  size_t maxHead = 1u << 20;        // the status line and header fields together
  size_t maxChunkLine = 16u << 10;  // one chunk-size line, and the trailer fields together
  // How long a large reply may wait for its share of the process's reply
  // memory (the request's deadline).
  std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max();
};

struct Received {
  // Larger than the free size, it holds its share of the reply memory in
  // reply.held.
  Reply reply;
  std::string location;  // the reply's Location value as it came; empty without one
};

// Reads one reply (after any interim 1xx ones); a HEAD request's reply has
// no body. A failure holds the first one's text; it is Invalid once a status
// line came (a reply came and is refused), Failed when none did.
util::Result<Received> readReply(ByteSource& in, bool head, const ReplyLimits& limits);

}  // namespace qbrevand_client::https
