// The framing of an appliance's reply off raw bytes, without TLS: the status
// line, header fields, Content-Length and chunked encoding. Whatever the
// bytes, reading never crashes, never keeps more body than the bound, ends in
// a reply or an error with its text, and gives the same outcome (and the same
// word on whether a reply came) however the bytes are split between reads. The input's first byte picks the size of
// each read and whether the request was a HEAD; small bounds bring every
// limit within the fuzzer's reach.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "qbrevand_client/reply_reader.h"

namespace {

using namespace qbrevand_client;

class Pieces final : public https::ByteSource {
 public:
  Pieces(const std::string& bytes, size_t piece) : bytes_(bytes), piece_(piece) {}
  util::Result<size_t> fill(std::string& buf) override {
    size_t n = std::min(piece_, bytes_.size() - at_);
    buf.append(bytes_, at_, n);
    at_ += n;
    return n;
  }

 private:
  const std::string& bytes_;
  size_t piece_, at_ = 0;
};

struct Outcome {
  bool ok;
  std::string error;
  util::Kind kind;  // whether a status line came before the failure
  Reply reply;
};

Outcome read(const std::string& bytes, size_t piece, bool head, const https::ReplyLimits& limits) {
  Pieces in(bytes, piece);
  util::Result<https::Received> got = https::readReply(in, head, limits);
  Outcome o{got.ok(), got.status().message(), got.status().kind(), {}};
  if (got) o.reply = std::move(got->reply);
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = (data[0] & 0x3f) + 1;
  const bool head = data[0] & 0x40;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  https::ReplyLimits limits;
  limits.maxReply = 512;
  limits.maxHead = 1024;
  limits.maxChunkLine = 64;

  const Outcome split = read(bytes, piece, head, limits);
  if (split.ok != split.error.empty()) std::abort();
  if (split.ok) {
    if (split.reply.status < 100 || split.reply.status > 999 || split.reply.body.size() > limits.maxReply) std::abort();
    if (head && !split.reply.body.empty()) std::abort();
  }
  const Outcome whole = read(bytes, bytes.size() + 1, head, limits);
  if (whole.ok != split.ok || whole.error != split.error || whole.kind != split.kind) std::abort();
  if (split.ok && (whole.reply.status != split.reply.status || whole.reply.statusText != split.reply.statusText ||
                   whole.reply.body != split.reply.body))
    std::abort();
  return 0;
}
