// The masking of secret values: a secret, a writer style and a depth are
// drawn from the input; the secret is written by this harness's own JSON
// writer in that style, quoted again inside a string as many times as the
// depth says, set among bytes of the input, and masked. The masked text,
// with its escapes undone once, twice or three times, holds no copy of the
// secret.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qbrevand_client/secrets.h"

namespace {

using namespace qbrevand_client;

// How a writer writes: each bit a choice some real writer makes.
enum : unsigned {
  kUpper = 1,         // hex digits in upper case
  kSlash = 2,         // "/" as "\/"
  kAscii = 4,         // everything beyond ASCII as \u (pairs above U+FFFF)
  kLongControls = 8,  // \b and \f as \u0008 and \u000c
  kHtml = 16,         // < > & ' = as \u
  kEvery = 32,        // every character as \u
  kQuoteAsHex = 64,   // " as \u0022
};

void u(std::string& out, unsigned long cp, bool upper) {
  const char* hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += hex[(cp >> shift) & 15];
}

void escaped(std::string& out, unsigned long cp, bool upper) {
  if (cp < 0x10000) return u(out, cp, upper);
  u(out, 0xd800 + ((cp - 0x10000) >> 10), upper);
  u(out, 0xdc00 + ((cp - 0x10000) & 0x3ff), upper);
}

// The code point of the UTF-8 character at s[i] (i moved past it), or the
// byte itself when it starts none.
unsigned long next(std::string_view s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  const size_t len = c < 0x80 ? 1 : (c & 0xe0) == 0xc0 ? 2 : (c & 0xf0) == 0xe0 ? 3 : (c & 0xf8) == 0xf0 ? 4 : 1;
  if (len == 1 || i + len > s.size()) return ++i, c;
  unsigned long cp = c & (0x7f >> len);
  for (size_t k = 1; k < len; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xc0) != 0x80) return ++i, c;
    cp = (cp << 6) | (b & 0x3f);
  }
  i += len;
  return cp;
}

std::string written(std::string_view s, unsigned style) {
  const bool upper = style & kUpper;
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const size_t at = i;
    const unsigned long cp = next(s, i);
    const bool raw = i - at == 1 && cp >= 0x80;  // a byte outside UTF-8 goes as it is
    if (raw) {
      out += s[at];
    } else if (style & kEvery) {
      escaped(out, cp, upper);
    } else if (cp == '"') {
      style& kQuoteAsHex ? u(out, cp, upper) : void(out += "\\\"");
    } else if (cp == '\\') {
      out += "\\\\";
    } else if ((cp == '\b' || cp == '\f') && !(style & kLongControls)) {
      out += cp == '\b' ? "\\b" : "\\f";
    } else if (cp == '\n' || cp == '\r' || cp == '\t') {
      out += cp == '\n' ? "\\n" : cp == '\r' ? "\\r" : "\\t";
    } else if (cp < 0x20 || cp == 0x7f) {
      u(out, cp, upper);
    } else if (cp == '/' && (style & kSlash)) {
      out += "\\/";
    } else if ((style & kHtml) && std::string_view("<>&'=").find(static_cast<char>(cp)) != std::string_view::npos) {
      u(out, cp, upper);
    } else if (cp >= 0x80 && (style & kAscii)) {
      escaped(out, cp, upper);
    } else {
      out.append(s, at, i - at);
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool hex4(std::string_view s, size_t at, unsigned long& v) {
  if (at + 4 > s.size()) return false;
  v = 0;
  for (size_t k = at; k < at + 4; ++k) {
    const int d = hexDigit(s[k]);
    if (d < 0) return false;
    v = v * 16 + static_cast<unsigned long>(d);
  }
  return true;
}

void utf8(std::string& out, unsigned long cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  }
}

// The text with JSON's escapes undone as a reader would; what is no escape
// stays as it is.
std::string unescaped(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char e = s[i + 1];
    const size_t shortAt = std::string_view("\"\\/bfnrt").find(e);
    if (shortAt != std::string_view::npos) {
      out += "\"\\/\b\f\n\r\t"[shortAt];
      ++i;
      continue;
    }
    unsigned long hi = 0, lo = 0;
    if (e != 'u' || !hex4(s, i + 2, hi) || (hi >= 0xdc00 && hi <= 0xdfff)) {
      out += s[i];
      continue;
    }
    if (hi < 0xd800 || hi > 0xdbff) {
      utf8(out, hi);
      i += 5;
    } else if (i + 7 < s.size() && s[i + 6] == '\\' && s[i + 7] == 'u' && hex4(s, i + 8, lo) && lo >= 0xdc00 &&
               lo <= 0xdfff) {
      utf8(out, 0x10000 + ((hi - 0xd800) << 10) + (lo - 0xdc00));
      i += 11;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

// Input: a style byte, a depth byte, the secret up to a zero byte, then the
// bytes that stand around it (their first half before it, the rest after).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const unsigned style = data[0];
  const int depth = data[1] % 4;
  std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const size_t end = rest.find('\0');
  const std::string secret(rest.substr(0, end));
  // A secret made of the mask's own character would be found in every mask.
  if (secret.empty() || secret.find('*') != std::string::npos) return 0;
  const std::string_view around = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

  std::string text = secret;
  for (int k = 0; k < depth; ++k) text = written(text, style);
  text = std::string(around.substr(0, around.size() / 2)) + text + std::string(around.substr(around.size() / 2));

  RequestSecrets scope({secret});
  std::string shown = SecretsInForce().masked(text);
  // Every view that the masking searches: the text and three decodings.
  for (int k = 0;; ++k) {
    if (shown.find(secret) != std::string::npos) std::abort();
    if (k == 3) break;
    shown = unescaped(shown);
  }
  return 0;
}
