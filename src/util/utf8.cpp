/*
 * Measures, cuts, escapes and encodes UTF-8. One decoder gives the length of the character at a
 * position, or 0 where none starts, and the validity test, the cut and the escapers all walk a
 * text by it. A 0 ends the test, while the cut and the escapers take it as one stray byte and go
 * on. The encoder works alone, from a code point to bytes.
 */
#include "util/utf8.h"

#include <cstdint>

namespace util {
namespace {

// The length of the well-formed character at s[i], or 0 when none starts there.
size_t charLength(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  // The first byte's top bits give the length: 0xE2 >> 4 is 14, so 3. A continuation byte matches
  // no case and gives 0.
  size_t n = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  uint32_t cp = c & (0x7f >> n);
  for (size_t k = 1; k < n; ++k) {
    unsigned char x = static_cast<unsigned char>(s[i + k]);
    if ((x >> 6) != 2) return 0;
    cp = cp << 6 | (x & 0x3f);
  }
  // The smallest code point each length may carry, which rules out overlong forms: C0 80 has
  // length 2 but decodes to 0, below 0x80.
  static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
  return n;
}

}  // namespace

bool isUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    size_t n = charLength(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

size_t utf8Prefix(std::string_view s, size_t max) {
  if (max >= s.size()) return s.size();
  size_t i = 0;
  while (i < max) {
    size_t n = charLength(s, i);
    // A stray byte still advances by one, or the loop would never end.
    if (n == 0) n = 1;
    if (i + n > max) break;
    i += n;
  }
  return i;
}

namespace {

void appendHex(std::string& out, std::string_view bytes) {
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : bytes) {
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 15];
  }
}

bool isControl(std::string_view s, size_t i, size_t n) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (n == 1) return c < 0x20 || c == 0x7f;
  return n == 2 && c == 0xc2 && static_cast<unsigned char>(s[i + 1]) < 0xa0;  // U+0080..U+009F
}

std::string escaped(std::string_view s, bool controls) {
  std::string out;
  out.reserve(s.size() + 16);
  for (size_t i = 0; i < s.size();) {
    size_t n = charLength(s, i);
    if (n == 0) {
      // Only this byte is escaped and decoding resumes at the next, so in E2 41 the A survives.
      appendHex(out, s.substr(i++, 1));
    } else {
      if (controls && isControl(s, i, n))
        appendHex(out, s.substr(i, n));
      else
        out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace

std::string utf8Escaped(std::string_view s) {
  if (isUtf8(s)) return std::string(s);
  return escaped(s, false);
}

std::string printable(std::string_view s) { return escaped(s, true); }

int encodeUtf8(uint32_t cp, unsigned char out[4]) {
  if (cp < 0x80) return out[0] = static_cast<unsigned char>(cp), 1;
  if (cp < 0x800) {
    out[0] = static_cast<unsigned char>(0xc0 | (cp >> 6));
    out[1] = static_cast<unsigned char>(0x80 | (cp & 0x3f));
    return 2;
  }
  if (cp < 0x10000) {
    // U+20AC gives E2 82 AC.
    out[0] = static_cast<unsigned char>(0xe0 | (cp >> 12));
    out[1] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3f));
    out[2] = static_cast<unsigned char>(0x80 | (cp & 0x3f));
    return 3;
  }
  out[0] = static_cast<unsigned char>(0xf0 | (cp >> 18));
  out[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3f));
  out[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3f));
  out[3] = static_cast<unsigned char>(0x80 | (cp & 0x3f));
  return 4;
}

}  // namespace util
