#include "qbrevand_client/json_bounds.h"

#include "util/utf8.h"

namespace qbrevand_client {
namespace {

bool hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The end of the string token that starts at s[from] (its opening quote):
// the index after its closing quote, or npos when it is malformed.
size_t stringEnd(std::string_view s, size_t from) {
  for (size_t i = from + 1; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '"') return i + 1;
    if (c < 0x20) return std::string_view::npos;
    if (c != '\\') continue;
    if (++i == s.size()) return std::string_view::npos;
    const char e = s[i];
    if (e == 'u') {
      if (i + 4 >= s.size() || !hex(s[i + 1]) || !hex(s[i + 2]) || !hex(s[i + 3]) || !hex(s[i + 4]))
        return std::string_view::npos;
      i += 4;
    } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
      return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

}  // namespace

namespace {

// The decoding error for such a token, which quotes none of its bytes.
util::Status costly(const char* what, size_t at) {
  return util::Status::Error(std::string("json: the reply body holds ") + what + " of more than " +
                             std::to_string(kMaxNumberChars) + " bytes at byte " + std::to_string(at));
}

}  // namespace

util::Status costlyToken(std::string_view s) {
  size_t run = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      run = 0;
      const size_t end = stringEnd(s, i);
      const size_t last = end == std::string_view::npos ? s.size() : end;
      if (last - i > kMaxNumberChars && (end == std::string_view::npos || !util::isUtf8(s.substr(i, last - i))))
        return costly("a malformed string", i);
      if (end == std::string_view::npos) return {};  // short: the library says what is wrong with it
      i = end - 1;
      continue;
    }
    const bool digit = c >= '0' && c <= '9';
    const bool inNumber = digit || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    if (run ? inNumber : digit || c == '-') {
      if (++run > kMaxNumberChars) return costly("a number", i + 1 - run);
    } else {
      run = 0;
    }
  }
  return {};
}

}  // namespace qbrevand_client
