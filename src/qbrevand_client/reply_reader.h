// Reading one HTTP/1 reply off a stream of bytes: the status line, the
// header fields and the body as Content-Length, chunked encoding or the end
// of the stream frames it. The bytes come from a source of the caller's, so
// the framing is read the same way off a TLS connection and off a buffer.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "qbrevand_client/do_http.h"

namespace qbrevand_client::https {

// Where a reply's bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Appends what arrives to buf and returns true; false at the end of the
  // stream (with eof set) or on an error (with error set).
  virtual bool fill(std::string& buf, bool& eof, std::string& error) = 0;
};

struct ReplyLimits {
  size_t maxReply = 64u << 20;      // body bytes
  size_t maxHead = 1u << 20;        // the status line and header fields together
  size_t maxChunkLine = 16u << 10;  // one chunk-size line, and the trailer fields together
  // How long a large reply may wait for its share of the process's reply
  // memory (the request's deadline).
  std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max();
};

// Reads one reply (after any interim 1xx ones); a HEAD request's reply has
// no body. The reply's Location value, if any, goes to *location as it came.
// False on any failure, with error holding the first one's text. A reply
// larger than the free size holds its share of the reply memory in out.held.
bool readReply(ByteSource& in, bool head, const ReplyLimits& limits, Reply& out, std::string* location,
               std::string& error);

}  // namespace qbrevand_client::https
