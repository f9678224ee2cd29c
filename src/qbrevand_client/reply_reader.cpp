#include "qbrevand_client/reply_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <string_view>

#include "qbrevand_client/reply_memory.h"

namespace qbrevand_client::https {
namespace {

constexpr const char* kCut = "the connection closed in the middle of the reply";
constexpr const char* kBadChunk = "malformed chunked reply";

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(" \t") - b + 1));
}

class Reader {
 public:
  Reader(ByteSource& in, const ReplyLimits& limits, Reply& out) : in_(in), limits_(limits), out_(out) {}

  // The first failure's text is the one reported: a later step that fails
  // because of it does not overwrite it.
  bool fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    return false;
  }

  // What a read that returned false failed of, once a status line came or before.
  util::Status failure() const {
    return util::Status::Error(failure_, out_.status != 0 ? util::Kind::Invalid : util::Kind::Failed);
  }

  bool tooLarge() {
    return fail("the reply is larger than " + std::to_string(limits_.maxReply) +
                " bytes, the limit for one reply; set QBREVAND_MAX_REPLY_BYTES to allow more");
  }

  // A body that grows beyond the free size first takes `claim` bytes of the
  // process's reply memory (all that it may become when its length is not
  // known), so the wait happens before the bytes are held.
  bool admit(size_t upTo, size_t claim) {
    if (out_.held || upTo <= kFreeReplyBytes) return true;
    out_.held = holdReplyMemory(claim, limits_.until);
    if (out_.held) return true;
    return fail(
        "the request's time limit (QBREVAND_REQUEST_TIMEOUT) passed while the reply waited for memory that "
        "other large replies held");
  }

  // One line without its CR LF (a bare LF is accepted, as lenient clients
  // do), its bytes taken from budget; a line that does not fit fails with
  // tooLong.
  bool line(std::string& out, size_t& budget, const std::string& tooLong) {
    size_t from = pos_;
    for (;;) {
      size_t nl = buf_.find('\n', from);
      if (nl != std::string::npos) {
        size_t used = nl + 1 - pos_;
        if (used > budget) return fail(tooLong);
        budget -= used;
        size_t end = nl > pos_ && buf_[nl - 1] == '\r' ? nl - 1 : nl;
        out.assign(buf_, pos_, end - pos_);
        pos_ = nl + 1;
        return true;
      }
      const size_t scanned = buf_.size() - pos_;
      if (scanned > budget) return fail(tooLong);
      if (!more()) return eof_ ? fail(received_ == 0 ? "empty reply from the server" : kCut) : false;
      from = pos_ + scanned;
    }
  }

  // Exactly n more body bytes into body.
  bool exact(size_t n, std::string& body) {
    if (n > limits_.maxReply || body.size() + n > limits_.maxReply) return tooLarge();
    if (!admit(body.size() + n, limits_.maxReply)) return false;
    for (;;) {
      const size_t have = std::min(n, buf_.size() - pos_);
      body.append(buf_, pos_, have);
      pos_ += have;
      n -= have;
      if (n == 0) return true;
      if (!more()) return eof_ ? fail(kCut) : false;
    }
  }

  // Everything to the end of the stream.
  bool rest(std::string& body) {
    for (;;) {
      body.append(buf_, pos_, std::string::npos);
      pos_ = buf_.size();
      if (body.size() > limits_.maxReply) return tooLarge();
      if (!admit(body.size(), limits_.maxReply)) return false;
      if (!more()) return eof_;
    }
  }

  // Chunk-size lines, the line end after each chunk and the trailer fields
  // are bounded on their own: a body of many small chunks is as welcome as
  // one of a few large ones, up to the body's own bound.
  bool chunked(std::string& body) {
    const std::string longLine =
        "a chunk-size line of the reply is longer than " + std::to_string(limits_.maxChunkLine) + " bytes";
    std::string l;
    for (;;) {
      size_t budget = limits_.maxChunkLine;
      if (!line(l, budget, longLine)) return false;
      const char* from = l.data();
      const char* end = l.data() + std::min(l.find(';'), l.size());  // chunk extensions, ignored
      while (from < end && (*from == ' ' || *from == '\t')) ++from;
      while (end > from && (end[-1] == ' ' || end[-1] == '\t')) --end;
      size_t size = 0;
      auto [p, ec] = std::from_chars(from, end, size, 16);
      if (ec == std::errc::result_out_of_range) return tooLarge();
      if (ec != std::errc() || p != end || from == end) return fail(kBadChunk);
      if (size == 0) break;
      if (!exact(size, body)) return false;
      size_t lineEnd = 2;  // CR LF, or a bare LF
      if (!line(l, lineEnd, kBadChunk)) return false;
      if (!l.empty()) return fail(kBadChunk);
    }
    size_t budget = limits_.maxChunkLine;
    const std::string longTrailer =
        "the reply's trailer fields are larger than " + std::to_string(limits_.maxChunkLine) + " bytes";
    do {  // trailer fields, ignored
      if (!line(l, budget, longTrailer)) return false;
    } while (!l.empty());
    return true;
  }

 private:
  bool more() {
    if (pos_ > 0) {  // what was read is never looked at again
      buf_.erase(0, pos_);
      pos_ = 0;
    }
    util::Result<size_t> got = in_.fill(buf_);
    if (!got) return fail(got.status().message());
    eof_ = *got == 0;
    received_ += *got;
    return !eof_;
  }

  ByteSource& in_;
  const ReplyLimits& limits_;
  Reply& out_;
  std::string failure_;
  std::string buf_;
  size_t pos_ = 0;
  size_t received_ = 0;
  bool eof_ = false;
};

}  // namespace

util::Result<Received> readReply(ByteSource& in, bool head, const ReplyLimits& limits) {
  Received got;
  Reply& out = got.reply;
  Reader r(in, limits, out);
  // True when the reply is read whole; false with r's failure set.
  auto read = [&]() -> bool {
    const std::string longHead = "the reply's header is larger than " + std::to_string(limits.maxHead) + " bytes";
    size_t headBudget = limits.maxHead;  // shared by every interim reply too
    std::map<std::string, std::string> fields;
    std::string l;
    for (;;) {  // interim 1xx replies come before the real one
      if (!r.line(l, headBudget, longHead)) return false;
      // "HTTP/1.1 404 Not Found": the status text is what follows the version.
      size_t sp = l.find(' ');
      int code = 0;
      if (!l.starts_with("HTTP/1.") || sp == std::string::npos || l.size() < sp + 4 ||
          std::from_chars(l.data() + sp + 1, l.data() + sp + 4, code).ptr != l.data() + sp + 4 ||
          (l.size() > sp + 4 && l[sp + 4] != ' ') || code < 100)
        return r.fail("malformed reply: not an HTTP/1 status line");
      out.status = code;
      out.statusText = l.substr(l.find_first_not_of(' ', sp));
      fields.clear();
      for (;;) {
        if (!r.line(l, headBudget, longHead)) return false;
        if (l.empty()) break;
        size_t c = l.find(':');
        if (c == std::string::npos || c == 0) return r.fail("malformed reply: a header line without a name");
        std::string name = lower(l.substr(0, c)), value = trim(std::string_view(l).substr(c + 1));
        auto [it, fresh] = fields.emplace(name, value);
        if (!fresh) it->second += ", " + value;
      }
      if (code >= 200 || code == 101) break;
    }
    if (auto it = fields.find("location"); it != fields.end()) got.location = it->second;

    out.body.clear();
    if (head || out.status == 204 || out.status == 304 || out.status < 200) return true;
    if (auto te = fields.find("transfer-encoding"); te != fields.end())
      return lower(te->second).find("chunked") == std::string::npos ? r.rest(out.body) : r.chunked(out.body);
    if (auto cl = fields.find("content-length"); cl != fields.end()) {
      const std::string& v = cl->second;
      unsigned long long n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec == std::errc::result_out_of_range || (ec == std::errc() && n > limits.maxReply)) return r.tooLarge();
      if (ec != std::errc() || p != v.data() + v.size() || v.empty())
        return r.fail("malformed reply: bad Content-Length");
      if (!r.admit(n, n)) return false;
      out.body.reserve(n);  // read in pieces, grown by doubling it would take up to twice its size
      return r.exact(static_cast<size_t>(n), out.body);
    }
    return r.rest(out.body);
  };
  if (!read()) return r.failure();
  return got;
}

}  // namespace qbrevand_client::https
