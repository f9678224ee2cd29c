/*
 * Reads HTTP/1.1 requests from one TLS connection and writes the replies to it. fill() appends
 * decrypted bytes to buf_, and the parsing methods cut finished heads, lines and bodies off its
 * front. What is left over, such as the start of a pipelined request, stays there for the next
 * read_request(). handshake() has to succeed before anything is read or sent. Once a read reports
 * closed or malformed, the buffer need not stand at a request boundary, so the connection cannot
 * be reused.
 */
#include "http.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <thread>

namespace qbrevand_sim {
namespace {

// Tested before each further read while no terminator is found, so the buffer can pass it by one
// fill(), at most 16 KiB.
constexpr size_t kMaxHead = 64 * 1024;
constexpr size_t kMaxBody = 64 * 1024 * 1024;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be as plain char.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  // A blank value has to leave here: substr() throws when its start is npos.
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

const char* reason(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

}  // namespace

std::string Request::header(const std::string& lower_name) const {
  std::string value;
  for (const auto& [name, v] : headers) {
    if (name != lower_name) continue;
    if (!value.empty()) value += ", ";
    value += v;
  }
  return value;
}

bool Request::has_header(const std::string& lower_name) const {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return h.first == lower_name; });
}

// HTTP/1.0 closes unless the client asks to stay; later versions stay unless it says close.
// Searching for a substring also copes with lists such as "Keep-Alive, Upgrade".
bool Request::keep_alive() const {
  const std::string conn = lower(header("connection"));
  if (version == "HTTP/1.0") return conn.find("keep-alive") != std::string::npos;
  return conn.find("close") == std::string::npos;
}

// SSL_set_fd leaves the descriptor's ownership with fd_. As fd_ is declared first, it is destroyed
// after ssl_. A failed SSL_new shows up as a failed handshake().
TlsConnection::TlsConnection(SSL_CTX* ctx, util::Fd fd) : fd_(std::move(fd)), ssl_(SSL_new(ctx)) {
  if (ssl_) SSL_set_fd(ssl_.get(), fd_.get());
}

bool TlsConnection::handshake() { return ssl_ && SSL_accept(ssl_.get()) == 1; }

// One call sends our close_notify and does not wait for the peer's.
void TlsConnection::close_notify() { SSL_shutdown(ssl_.get()); }

bool TlsConnection::fill() {
  char tmp[16 * 1024];
  const int n = SSL_read(ssl_.get(), tmp, sizeof tmp);
  // End of stream, a TLS error and an expired receive timeout all end up here, and callers cannot
  // tell them apart.
  if (n <= 0) return false;
  buf_.append(tmp, static_cast<size_t>(n));
  return true;
}

bool TlsConnection::read_line(std::string& line) {
  size_t pos;
  while ((pos = buf_.find("\r\n")) == std::string::npos) {
    if (buf_.size() > kMaxHead || !fill()) return false;
  }
  line = buf_.substr(0, pos);
  buf_.erase(0, pos + 2);
  return true;
}

// Appends to out rather than replacing it, which lets read_chunked() gather a body piece by piece.
// With n = 0 it succeeds without reading.
bool TlsConnection::read_exact(size_t n, std::string& out) {
  while (buf_.size() < n) {
    if (!fill()) return false;
  }
  out.append(buf_, 0, n);
  buf_.erase(0, n);
  return true;
}

bool TlsConnection::read_chunked(std::string& body) {
  std::string line;
  for (;;) {
    if (!read_line(line)) return false;
    size_t size = 0;
    const char* end = line.data() + std::min(line.find(';'), line.size());  // drop chunk extensions
    // Sizes are hexadecimal: "1a;name=x" is cut at the semicolon and gives 26.
    const auto [ptr, ec] = std::from_chars(line.data(), end, size, 16);
    if (ec != std::errc() || ptr == line.data()) return false;
    if (size == 0) break;
    if (body.size() + size > kMaxBody || !read_exact(size, body)) return false;
    // The data of a chunk ends with its own CRLF, which reads as an empty line. Anything else
    // means that size and data disagree.
    if (!read_line(line) || !line.empty()) return false;
  }
  do {  // trailer section, ignored
    if (!read_line(line)) return false;
  } while (!line.empty());
  return true;
}

TlsConnection::ReadResult TlsConnection::read_request(Request& out) {
  out = Request{};
  size_t end;
  for (;;) {
    // Stray CRLFs between requests are allowed and ignored.
    while (buf_.starts_with("\r\n")) buf_.erase(0, 2);
    if ((end = buf_.find("\r\n\r\n")) != std::string::npos) break;
    if (buf_.size() > kMaxHead) return ReadResult::malformed;
    if (!fill()) return ReadResult::closed;
  }
  // The head keeps the CRLF of its last line, so the header loop finds an end for each line. For
  // "GET / HTTP/1.1" without headers, end is 14: the head takes 16 bytes and 18 leave the buffer,
  // blank line included.
  const std::string head = buf_.substr(0, end + 2);
  buf_.erase(0, end + 4);

  size_t pos = head.find("\r\n");
  const std::string start = head.substr(0, pos);
  const auto sp1 = start.find(' ');
  const auto sp2 = start.rfind(' ');
  // The target is what lies between the first and last space, so a line with a single space has
  // none.
  if (sp1 == std::string::npos || sp1 == sp2) return ReadResult::malformed;
  out.method = start.substr(0, sp1);
  out.target = start.substr(sp1 + 1, sp2 - sp1 - 1);
  out.version = start.substr(sp2 + 1);
  if (out.target.empty() || !out.version.starts_with("HTTP/1.")) return ReadResult::malformed;

  for (pos += 2; pos < head.size();) {
    const size_t eol = head.find("\r\n", pos);
    const std::string line = head.substr(pos, eol - pos);
    pos = eol + 2;
    const auto colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return ReadResult::malformed;
    out.headers.emplace_back(lower(line.substr(0, colon)), trim(line.substr(colon + 1)));
  }

  const bool chunked = lower(out.header("transfer-encoding")).find("chunked") != std::string::npos;
  size_t length = 0;
  // Chunked coding wins over Content-Length. With neither, length stays 0 and the body is empty.
  if (!chunked && out.has_header("content-length")) {
    const std::string cl = out.header("content-length");
    const auto [ptr, ec] = std::from_chars(cl.data(), cl.data() + cl.size(), length);
    // The whole value must be a number. Two Content-Length headers of 5 are joined to "5, 5",
    // where parsing stops at the comma, so the request is refused.
    if (ec != std::errc() || ptr != cl.data() + cl.size() || length > kMaxBody) return ReadResult::malformed;
  }
  // Clients that ask first would otherwise stall for their own timeout.
  if ((chunked || length > 0) && buf_.empty() && lower(out.header("expect")) == "100-continue" &&
      !write_all("HTTP/1.1 100 Continue\r\n\r\n")) {
    return ReadResult::closed;
  }
  // A peer that leaves in the middle of the body counts as malformed, not closed.
  if (chunked ? !read_chunked(out.body) : !read_exact(length, out.body)) return ReadResult::malformed;
  return ReadResult::ok;
}

bool TlsConnection::write_all(const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    // SSL_write takes an int length, so large data goes out in pieces of at most 1 MiB.
    const int chunk = static_cast<int>(std::min<size_t>(data.size() - done, 1 << 20));
    const int n = SSL_write(ssl_.get(), data.data() + done, chunk);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool TlsConnection::send(const Response& response, bool keep_alive) {
  std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " +
                    (response.reason.empty() ? std::string(reason(response.status)) : response.reason) + "\r\n";
  out += "Content-Type: application/json\r\n";
  if (!response.location.empty()) out += "Location: " + response.location + "\r\n";
  // The padding counts as body: 10 bytes of body and a pad of 5 announce 15.
  out += "Content-Length: " + std::to_string(response.body.size() + response.pad) + "\r\n";
  out += keep_alive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  out += response.body;
  if (response.trickle_ms > 0) {
    for (char c : out) {
      std::this_thread::sleep_for(std::chrono::milliseconds(response.trickle_ms));
      if (!write_all(std::string(1, c))) return false;
    }
  } else if (!write_all(out)) {
    return false;
  }
  // One block of at most 1 MiB is sent repeatedly: a pad of 2.5 MiB takes three writes. With no
  // pad the block is empty and the loop does not run.
  const std::string blanks(std::min<size_t>(response.pad, 1 << 20), response.pad_with);
  for (size_t left = response.pad; left > 0; left -= std::min(left, blanks.size())) {
    if (!write_all(blanks.substr(0, std::min(left, blanks.size())))) return false;
  }
  return true;
}

}  // namespace qbrevand_sim
