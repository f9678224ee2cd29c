#include "qbrevand_client/secrets.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "qbrevand_client/record.h"
#include "util/utf8.h"

namespace qbrevand_client {

namespace {

std::mutex& processMu() {
  static std::mutex mu;
  return mu;
}
std::map<std::string, std::string, std::less<>>& passwords() {
  static std::map<std::string, std::string, std::less<>> m;
  return m;
}
thread_local const RequestSecrets* current = nullptr;

// The next character of s from i on, as a code point; a byte outside a
// well-formed character comes back as -1 and stands for itself.
long nextCodePoint(std::string_view s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  const size_t len = c < 0x80                ? 1
                     : c >= 0xc0 && c < 0xe0 ? 2
                     : c >= 0xe0 && c < 0xf0 ? 3
                     : c >= 0xf0 && c < 0xf8 ? 4
                                             : 0;
  if (len == 1) return s[i++];
  if (len == 0 || i + len > s.size() || !util::isUtf8(s.substr(i, len))) return ++i, -1;
  long cp = c & (0x7f >> len);
  for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
  i += len;
  return cp;
}

// How a JSON writer may write a text inside a string: every writer escapes
// the quote and the backslash; the choices differ between writers.
struct JsonStyle {
  bool upperHex = false;
  bool slash = false;       // "/" as "\/"
  bool ascii = false;       // everything beyond ASCII as "\uXXXX" (pairs above U+FFFF)
  bool shortEscape = true;  // "\t", "\n" ... where JSON has one, else "\u00XX"
  bool html = false;        // "<", ">" and "&" as "\u003c" ...
};

std::string jsonWritten(std::string_view s, const JsonStyle& st) {
  const char* hex = st.upperHex ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  auto u = [&](long cp) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(cp >> shift) & 15];
  };
  for (size_t i = 0; i < s.size();) {
    const size_t at = i;
    const long cp = nextCodePoint(s, i);
    const char* shortForm = nullptr;
    switch (cp) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\b': shortForm = "\\b"; break;
      case '\f': shortForm = "\\f"; break;
      case '\n': shortForm = "\\n"; break;
      case '\r': shortForm = "\\r"; break;
      case '\t': shortForm = "\\t"; break;
      default: break;
    }
    if (cp >= 0 && cp < 0x20) {
      shortForm&& st.shortEscape ? void(out += shortForm) : u(cp);
    } else if (cp == '/' && st.slash) {
      out += "\\/";
    } else if (st.html && (cp == '<' || cp == '>' || cp == '&')) {
      u(cp);
    } else if (st.ascii && cp >= 0x80) {
      if (cp > 0xffff) {
        u(0xd800 + ((cp - 0x10000) >> 10));
        u(0xdc00 + ((cp - 0x10000) & 0x3ff));
      } else {
        u(cp);
      }
    } else {
      out.append(s, at, i - at);
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> writtenForms(std::string_view value) {
  std::vector<std::string> forms{std::string(value)};
  for (int bits = 0; bits < 32; ++bits)
    forms.push_back(
        jsonWritten(value, {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) == 0, (bits & 16) != 0}));
  std::sort(forms.begin(), forms.end());
  forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
  return forms;
}

void rememberLogin(std::string_view signature, std::string_view password) {
  if (signature.empty()) return;
  std::lock_guard<std::mutex> lock(processMu());
  passwords()[std::string(signature)] = std::string(password);
}

std::string loginPassword(std::string_view signature) {
  std::lock_guard<std::mutex> lock(processMu());
  auto it = passwords().find(signature);
  return it == passwords().end() ? std::string() : it->second;
}

RequestSecrets::RequestSecrets(std::vector<std::string> values) : values_(std::move(values)), outer_(current) {
  std::erase_if(values_, [](const std::string& v) { return v.empty(); });
  current = this;
}
RequestSecrets::~RequestSecrets() { current = outer_; }

SecretsInForce::SecretsInForce() {
  for (const RequestSecrets* s = current; s; s = s->outer_)
    for (const std::string& v : s->values_)
      for (std::string& form : writtenForms(v)) all_.push_back(std::move(form));
  std::sort(all_.begin(), all_.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

bool SecretsInForce::heldIn(std::string_view text) const {
  for (const std::string& secret : all_)
    if (text.find(secret) != std::string_view::npos) return true;
  return false;
}

std::string SecretsInForce::masked(std::string_view text) const {
  std::string out(text);
  for (const std::string& secret : all_) {
    if (out.find(secret) == std::string::npos) continue;
    std::string next;
    size_t from = 0;
    for (size_t at; (at = out.find(secret, from)) != std::string::npos; from = at + secret.size()) {
      next.append(out, from, at - from);
      next += kMask;
    }
    next.append(out, from);
    out = std::move(next);
  }
  return out;
}

std::string shownText(std::string_view text) { return util::printable(SecretsInForce().masked(text)); }

}  // namespace qbrevand_client
