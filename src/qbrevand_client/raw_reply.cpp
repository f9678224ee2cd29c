// Reply bodies shown raw, and the message found in them. Both read the
// body in one pass of parse events, within the nesting bound, and hold no
// document tree: a reply's shape cannot exhaust the stack or the memory.
#include "qbrevand_client/raw_reply.h"

#include <array>
#include <cctype>
#include <set>

#include "qbrevand_client/json_bounds.h"
#include "qbrevand_client/json_events.h"
#include "qbrevand_client/secrets.h"
#include "util/utf8.h"

namespace qbrevand_client {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void keysWith(const RecordType& t, unsigned flag, std::set<std::string>& keys, int depth = 0) {
  if (depth > kMaxReplyDepth) return;
  for (const Field& f : t.fields) {
    if (f.flags & flag) keys.insert(lower(f.key));
    if (f.nested) keysWith(*f.nested, flag, keys, depth + 1);
  }
}

// Control characters (DEL and C1 too) before the final run of blanks and
// line breaks, which ends a log line harmlessly.
bool holdsControl(std::string_view s) {
  size_t end = s.find_last_not_of(" \t\r\n");
  s = s.substr(0, end == std::string_view::npos ? 0 : end + 1);
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7f) return true;
    if (c == 0xc2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xa0) return true;
  }
  return false;
}

// A JSON string whose control characters (DEL and C1 too) are all escaped,
// so that a line holding it holds none raw.
void appendJsonString(std::string& out, std::string_view s) {
  static const char* hex = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned code = c;
    if (c == 0xc2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xa0)
      code = static_cast<unsigned char>(s[++i]);
    switch (code) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (code < 0x20 || (code >= 0x7f && code < 0xa0)) {
          out += "\\u00";
          out += hex[code >> 4];
          out += hex[code & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

// The parse events, keeping for each open object the message-like members
// it holds itself and the first message found in its values.
class MessageFinder : public JsonEvents {
 public:
  std::string found;

  bool null() { return other(); }
  bool boolean(bool) { return other(); }
  bool number_integer(number_integer_t) { return other(); }
  bool number_unsigned(number_unsigned_t) { return other(); }
  bool number_float(number_float_t, const string_t&) { return other(); }
  bool string(string_t& s) {
    if (key_ >= 0 && frames_.back().object && frames_.back().own[key_].empty() && !s.empty())
      frames_.back().own[key_] = std::move(s);
    key_ = -1;
    return true;
  }
  bool key(string_t& k) {
    static const std::array<const char*, 4> names = {"msg", "message", "error", "description"};
    key_ = -1;
    if (depth_ > static_cast<int>(kLookDepth)) return true;
    for (size_t i = 0; i < names.size(); ++i)
      if (k == names[i]) key_ = static_cast<int>(i);
    return true;
  }
  bool start_object(size_t) { return open(true); }
  bool end_object() { return close(); }
  bool start_array(size_t) { return open(false); }
  bool end_array() { return close(); }
  bool parse_error(size_t, const std::string&, const exception_t&) {
    found.clear();
    return false;
  }

 private:
  // Messages are looked for this many levels down, no further.
  static constexpr size_t kLookDepth = 17;
  struct Frame {
    bool object = false;
    std::array<std::string, 4> own;  // the message-like members, in order of preference
    std::string below;               // the first message found in a value
  };

  bool other() {
    key_ = -1;
    return true;
  }
  bool open(bool object) {
    key_ = -1;
    if (++depth_ > kMaxReplyDepth) {
      found.clear();
      return false;
    }
    if (depth_ <= static_cast<int>(kLookDepth)) frames_.push_back(Frame{object, {}, {}});
    return true;
  }
  bool close() {
    key_ = -1;
    if (depth_-- > static_cast<int>(kLookDepth)) return true;
    Frame f = std::move(frames_.back());
    frames_.pop_back();
    std::string result;
    for (std::string& s : f.own)
      if (!s.empty()) {
        result = std::move(s);
        break;
      }
    if (result.empty()) result = std::move(f.below);
    if (frames_.empty()) {
      found = std::move(result);
    } else if (frames_.back().below.empty()) {
      frames_.back().below = std::move(result);
    }
    return true;
  }

  std::vector<Frame> frames_;
  int key_ = -1;
  int depth_ = 0;
};

// The parse events as compact JSON, with what must not be shown masked;
// what it writes goes on to a message finder too, when it has one, which so
// reads the reply as it is shown.
class MaskingWriter : public JsonEvents {
 public:
  MaskingWriter(const std::set<std::string>& keys, const std::set<std::string>& urls, MessageFinder* finder)
      : keys_(keys), urls_(urls), finder_(finder) {}

  std::string out;
  bool changed = false;  // something was masked
  bool failed = false;

  bool null() {
    if (skip_) return true;
    separate();
    out += "null";
    if (finder_) finder_->null();
    next_ = Next::Plain;
    return true;
  }
  bool boolean(bool b) { return scalar(b ? "true" : "false"); }
  bool number_integer(number_integer_t v) { return number(std::to_string(v)); }
  bool number_unsigned(number_unsigned_t v) { return number(std::to_string(v)); }
  bool number_float(number_float_t, const string_t& text) { return number(text); }
  bool string(string_t& s) {
    if (skip_) return true;
    if (next_ == Next::Mask) return scalar("");
    separate();
    if (next_ == Next::Url) {
      std::string m = maskUserinfo(s);
      changed |= m != s;
      text(m);
    } else {
      text(s);
    }
    if (finder_) finder_->string(shown_);
    next_ = Next::Plain;
    return true;
  }
  bool key(string_t& k) {
    if (skip_) return true;
    separate();
    std::string l = lower(k);
    text(k);
    if (finder_) finder_->key(shown_);
    out += ':';
    first_ = true;  // the value follows without a comma
    next_ = keys_.count(l) ? Next::Mask : urls_.count(l) ? Next::Url : Next::Plain;
    return true;
  }
  bool start_object(size_t) { return open('{'); }
  bool end_object() { return close('}'); }
  bool start_array(size_t) { return open('['); }
  bool end_array() { return close(']'); }
  bool parse_error(size_t, const std::string&, const exception_t&) {
    failed = true;
    return false;
  }

 private:
  enum class Next { Plain, Mask, Url };

  void separate() {
    if (!first_) out += ',';
    first_ = false;
  }
  // A string as shown (in shown_): the secrets in force masked.
  void text(const std::string& s) {
    shown_.clear();
    changed |= secrets_.mask(s, shown_);
    appendJsonString(out, shown_);
  }
  void masked() {
    separate();
    appendJsonString(out, kMask);  // whatever stands under a secret's key, object or list included
    if (finder_) {
      std::string m = kMask;
      finder_->string(m);
    }
    changed = true;
  }
  // A number that is a secret's value (one of digits) is masked as a string.
  bool number(const std::string& text) {
    if (skip_ || next_ == Next::Mask || !secrets_.isOne(text)) return scalar(text);
    masked();
    next_ = Next::Plain;
    return true;
  }
  bool scalar(std::string_view text) {
    if (skip_) return true;
    if (next_ == Next::Mask) {
      masked();
    } else {
      separate();
      out += text;
      if (finder_) finder_->null();  // the finder looks at strings only
    }
    next_ = Next::Plain;
    return true;
  }
  bool open(char c) {
    if (++depth_ > kMaxReplyDepth) {
      failed = true;
      return false;
    }
    if (skip_) {
      ++skip_;
      return true;
    }
    if (next_ == Next::Mask) {
      masked();
      skip_ = 1;
      return true;
    }
    separate();
    out += c;
    if (finder_ && !(c == '{' ? finder_->start_object(0) : finder_->start_array(0))) failed = true;
    first_ = true;
    next_ = Next::Plain;
    return true;
  }
  bool close(char c) {
    --depth_;
    if (skip_) {
      if (--skip_ == 0) next_ = Next::Plain;
      return true;
    }
    out += c;
    if (finder_) c == '}' ? finder_->end_object() : finder_->end_array();
    first_ = false;
    return true;
  }

  const std::set<std::string>& keys_;
  const std::set<std::string>& urls_;
  MessageFinder* finder_;
  SecretsInForce secrets_;
  std::string shown_;
  Next next_ = Next::Plain;
  bool first_ = true;
  int depth_ = 0;
  int skip_ = 0;
};

}  // namespace

ShownReply showReply(std::string_view body, const RecordType& type, const util::Status& verdict, unsigned parts) {
  ShownReply shown;
  std::set<std::string> keys, urls;
  keysWith(type, Sensitive, keys);
  keysWith(type, UrlUserinfo, urls);
  bool parsed = false;
  MessageFinder finder;
  MaskingWriter writer(keys, urls, parts & ShowMessage ? &finder : nullptr);
  // A token the library would copy at length: the body is not read as JSON.
  if (verdict.ok()) {
    if (parts & ShowBody) writer.out.reserve(body.size());
    try {
      parsed = JsonEvents::json::sax_parse(body.begin(), body.end(), &writer);
    } catch (const std::exception&) {
    }
  }
  if (!parsed || writer.failed) {
    // Not JSON (or nested beyond the bound): a body that may hold a secret
    // under its key is not shown at all, any other is shown fit to show; it
    // holds no message.
    if (parts & ShowBody) shown.body = !keys.empty() || !urls.empty() ? "(reply body not shown)" : shownText(body);
    return shown;
  }
  if (parts & ShowMessage) {
    const std::string& m = finder.found;
    shown.message = shownText(m.substr(0, util::utf8Prefix(m, 500)));  // never half a character
  }
  if (!(parts & ShowBody)) return shown;
  // Shown as it came where nothing was masked and it holds no control
  // character (line breaks between its tokens included); else as rewritten.
  if (!writer.changed && !holdsControl(body)) {
    std::string().swap(writer.out);  // one copy at a time
    shown.body = std::string(body);
  } else {
    shown.body = std::move(writer.out);
  }
  return shown;
}

std::string maskRaw(std::string_view body, const RecordType& type) {
  return showReply(body, type, costlyToken(body), ShowBody).body;
}

std::string replyMessage(std::string_view body, const RecordType& type) {
  return showReply(body, type, costlyToken(body), ShowMessage).message;
}

}  // namespace qbrevand_client
