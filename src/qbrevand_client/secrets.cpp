#include "qbrevand_client/secrets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "qbrevand_client/record.h"
#include "util/utf8.h"

namespace qbrevand_client {

// A secret's bytes and, for each of its prefixes, the longest proper prefix
// that is also a suffix of it: on a mismatch the search falls back there
// instead of reading bytes again, so no secret, however repetitive, makes a
// search cost more than a few steps per byte.
struct SecretPattern {
  explicit SecretPattern(std::string_view v) : value(v), fallback(v.size(), 0) {
    for (size_t i = 1, k = 0; i < value.size(); ++i) {
      while (k > 0 && value[i] != value[k]) k = fallback[k - 1];
      if (value[i] == value[k]) ++k;
      fallback[i] = static_cast<uint32_t>(k);
    }
  }
  std::string value;
  std::vector<uint32_t> fallback;
};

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

// One pattern per value for the life of the process: the same few secrets
// (the session's signature and password) stand in force for every call.
const SecretPattern* patternOf(std::string_view value) {
  static std::map<std::string, std::unique_ptr<const SecretPattern>, std::less<>> patterns;
  std::lock_guard<std::mutex> lock(processMu());
  auto it = patterns.find(value);
  if (it == patterns.end())
    it = patterns.emplace(std::string(value), std::make_unique<const SecretPattern>(value)).first;
  return it->second.get();
}

// The text and three decodings of it.
constexpr int kLevels = 4;

// A byte of a view, and the span [s, e) of the text it came from.
struct Unit {
  unsigned char c;
  size_t s, e;
};

int hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The views of one text, made as the text is read: each level decodes the
// JSON escapes of the level above, and each level is searched for every
// secret as its bytes come. A level starts at a backslash of the level above
// (until then it is the same view) with that level's state.
class Finder {
 public:
  Finder(const std::vector<const SecretPattern*>& secrets, size_t longest,
         std::vector<std::pair<size_t, size_t>>& spans)
      : secrets_(secrets), spans_(spans) {
    size_t ring = 1;
    while (ring < longest) ring <<= 1;
    mask_ = ring - 1;
    levels_[0].matched.assign(secrets.size(), 0);
    levels_[0].starts.assign(ring, 0);
    levels_[0].active = true;
    opens_['\\'] = true;
    for (const SecretPattern* p : secrets) opens_[static_cast<unsigned char>(p->value[0])] = true;
  }

  // The text itself. Where nothing is under way (no secret begun, no
  // escape being undone) the bytes that can begin neither are passed over:
  // no match starts on them, so their place in the view is all they need.
  void read(std::string_view text) {
    Level& top = levels_[0];
    for (size_t i = 0; i < text.size(); ++i) {
      if (!levels_[1].active && !top.begun) {
        const size_t from = i;
        while (i < text.size() && !opens_[static_cast<unsigned char>(text[i])]) ++i;
        top.count += i - from;
        if (i == text.size()) break;
      }
      feed(0, Unit{static_cast<unsigned char>(text[i]), i, i + 1});
    }
    finish();
  }

 private:
  struct Level {
    bool active = false;
    std::vector<uint32_t> matched;   // per secret, how much of it the view ends in
    std::vector<size_t> starts;      // where the last bytes of the view came from
    bool begun = false;              // the view ends in a secret begun
    size_t count = 0;                // bytes of the view so far
    std::array<Unit, 12> pending{};  // the escape being read from the level above
    int npending = 0;
  };

  void feed(int k, const Unit& u) {
    if (k + 1 < kLevels && !levels_[k + 1].active && u.c == '\\') start(k + 1);
    match(levels_[k], u);
    if (k + 1 < kLevels && levels_[k + 1].active) {
      decode(k + 1, u);
      // Once both views are idle again (nothing begun, no escape pending,
      // nothing below), the next one is the same view as this one up to the
      // next backslash: it stops, to start again there.
      const Level& next = levels_[k + 1];
      if (!levels_[k].begun && !next.begun && next.npending == 0 && (k + 2 >= kLevels || !levels_[k + 2].active))
        levels_[k + 1].active = false;
    }
  }

  // What a level still holds of an escape that the text ended in stands as written.
  void finish() {
    for (int k = 1; k < kLevels; ++k)
      if (levels_[k].active) drain(k, true);
  }

  // Only the places of the bytes that a secret begun covers are taken over:
  // a level that starts again at each backslash copies no more than the
  // bytes read since it stopped.
  void start(int k) {
    Level& from = levels_[k - 1];
    Level& to = levels_[k];
    to.active = true;
    to.matched = from.matched;
    to.begun = from.begun;
    to.count = from.count;
    to.npending = 0;
    to.starts.resize(from.starts.size());
    const uint32_t longest = *std::max_element(from.matched.begin(), from.matched.end());
    for (size_t j = from.count - longest; j < from.count; ++j) to.starts[j & mask_] = from.starts[j & mask_];
  }

  void match(Level& l, const Unit& u) {
    l.starts[l.count++ & mask_] = u.s;
    uint32_t begun = 0;
    for (size_t i = 0; i < secrets_.size(); ++i) {
      const SecretPattern& p = *secrets_[i];
      uint32_t m = l.matched[i];
      while (m > 0 && static_cast<unsigned char>(p.value[m]) != u.c) m = p.fallback[m - 1];
      if (static_cast<unsigned char>(p.value[m]) == u.c) ++m;
      if (m == p.value.size()) {
        found(l.starts[(l.count - m) & mask_], u.e);
        m = p.fallback[m - 1];
      }
      l.matched[i] = m;
      begun |= m;
    }
    l.begun = begun != 0;
  }

  void found(size_t s, size_t e) {
    if (!spans_.empty()) {
      auto& last = spans_.back();
      if (s < last.second && last.first < e) {
        last = {std::min(s, last.first), std::max(e, last.second)};
        return;
      }
    }
    spans_.emplace_back(s, e);
  }

  void decode(int k, const Unit& u) {
    Level& l = levels_[k];
    l.pending[l.npending++] = u;
    drain(k, false);
  }

  // Passes on what the pending bytes decode to, as far as they are known.
  void drain(int k, bool atEnd) {
    Level& l = levels_[k];
    while (l.npending > 0) {
      long cp = -1;
      int used = 1;
      if (l.pending[0].c == '\\') {
        const int got = escape(l.pending.data(), l.npending, cp);
        if (got == 0 && !atEnd) return;  // more bytes decide it
        if (got > 0) used = got;
      }
      if (cp < 0) {
        feed(k, l.pending[0]);
      } else {
        const size_t s = l.pending[0].s, e = l.pending[used - 1].e;
        unsigned char bytes[4];
        const int n = util::encodeUtf8(static_cast<uint32_t>(cp), bytes);
        for (int i = 0; i < n; ++i) feed(k, Unit{bytes[i], s, e});
      }
      std::copy(l.pending.begin() + used, l.pending.begin() + l.npending, l.pending.begin());
      l.npending -= used;
    }
  }

  // The escape at p[0] (a backslash): the number of bytes it takes, with the
  // code point it stands for in cp; 0 when more bytes are needed to tell;
  // -1 when it is no escape (a lone surrogate is none), cp left at -1.
  static int escape(const Unit* p, int n, long& cp) {
    if (n < 2) return 0;
    switch (p[1].c) {
      case '"':
      case '\\':
      case '/': cp = p[1].c; return 2;
      case 'b': cp = '\b'; return 2;
      case 'f': cp = '\f'; return 2;
      case 'n': cp = '\n'; return 2;
      case 'r': cp = '\r'; return 2;
      case 't': cp = '\t'; return 2;
      case 'u': break;
      default: return -1;
    }
    const long high = hex4(p + 2, n - 2);
    if (high == -1) return -1;
    if (high == -2) return 0;
    if (high >= 0xdc00 && high <= 0xdfff) return -1;
    if (high < 0xd800 || high > 0xdbff) {
      cp = high;
      return 6;
    }
    if (n > 6 && p[6].c != '\\') return -1;
    if (n > 7 && p[7].c != 'u') return -1;
    const long low = n > 8 ? hex4(p + 8, n - 8) : -2;
    if (low == -1 || (low >= 0 && (low < 0xdc00 || low > 0xdfff))) return -1;
    if (low == -2) return 0;
    cp = 0x10000 + ((high - 0xd800) << 10) + (low - 0xdc00);
    return 12;
  }

  // Four hex digits: their value, -1 when one is no hex digit, -2 when
  // fewer than four are there yet.
  static long hex4(const Unit* p, int n) {
    long v = 0;
    for (int i = 0; i < 4; ++i) {
      if (i >= n) return -2;
      const int d = hexValue(p[i].c);
      if (d < 0) return -1;
      v = v * 16 + d;
    }
    return v;
  }

  const std::vector<const SecretPattern*>& secrets_;
  std::vector<std::pair<size_t, size_t>>& spans_;
  size_t mask_ = 0;
  std::array<Level, kLevels> levels_;
  std::array<bool, 256> opens_{};  // bytes that begin a secret or an escape
};

}  // namespace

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

RequestSecrets::RequestSecrets(const std::vector<std::string>& values) : outer_(current) {
  for (const std::string& v : values)
    if (!v.empty()) patterns_.push_back(patternOf(v));
  current = this;
}
RequestSecrets::~RequestSecrets() { current = outer_; }

SecretsInForce::SecretsInForce() {
  for (const RequestSecrets* s = current; s; s = s->outer_)
    for (const SecretPattern* p : s->patterns_)
      if (std::find(all_.begin(), all_.end(), p) == all_.end()) {
        all_.push_back(p);
        shortest_ = shortest_ == 0 ? p->value.size() : std::min(shortest_, p->value.size());
      }
}

bool SecretsInForce::mask(std::string_view text, std::string& out) const {
  // No view of a text is longer than the text: a shorter one holds no secret.
  if (all_.empty() || text.size() < shortest_) {
    out += text;
    return false;
  }
  std::vector<const SecretPattern*> fit;
  size_t longest = 0;
  for (const SecretPattern* p : all_)
    if (p->value.size() <= text.size()) {
      fit.push_back(p);
      longest = std::max(longest, p->value.size());
    }
  spans_.clear();
  Finder finder(fit, longest, spans_);
  finder.read(text);
  if (spans_.empty()) {
    out += text;
    return false;
  }
  // Spans that overlap are masked as one; spans that only touch (a
  // one-character secret repeated) each by a mask of their own.
  if (!std::is_sorted(spans_.begin(), spans_.end())) std::sort(spans_.begin(), spans_.end());
  size_t at = 0;
  for (size_t i = 0; i < spans_.size();) {
    auto [s, e] = spans_[i];
    for (++i; i < spans_.size() && spans_[i].first < e; ++i) e = std::max(e, spans_[i].second);
    out.append(text, at, s - at);
    out += kMask;
    at = e;
  }
  out.append(text, at);
  return true;
}

std::string SecretsInForce::masked(std::string_view text) const {
  std::string out;
  mask(text, out);
  return out;
}

bool SecretsInForce::isOne(std::string_view text) const {
  return std::any_of(all_.begin(), all_.end(), [&](const SecretPattern* p) { return p->value == text; });
}

std::string shownText(std::string_view text) { return util::printable(SecretsInForce().masked(text)); }

}  // namespace qbrevand_client
