#include "qbrevand_client/record.h"

#include "util/utf8.h"

namespace qbrevand_client {

const char* const kMask = "********";

namespace {

bool sendsAll(const RecordType& t, const Field& f) { return t.sendAll || (f.flags & AlwaysSent); }

void appendString(std::string& out, std::string_view s) {
  static const char* hex = "0123456789abcdef";
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '<':
      case '>':
      case '&':
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 15];
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

util::Status encodeInto(const Rec& r, bool mask, std::string& out) {
  out += '{';
  bool first = true;
  auto member = [&](const Field& f) {
    if (!first) out += ',';
    first = false;
    appendString(out, f.key);
    out += ':';
  };
  for (size_t i = 0; i < r.type->fields.size(); ++i) {
    const Field& f = r.type->fields[i];
    const Rec::Slot& s = r.slots[i];
    bool all = sendsAll(*r.type, f) || s.sendEmpty;
    switch (f.kind) {
      case Text:
        if (s.s.empty() && !all) break;
        if (!util::isUtf8(s.s))  // JSON strings hold UTF-8 only
          return util::Status::Error("json: invalid UTF-8 in the text of \"" + std::string(f.key) + "\"");
        member(f);
        if (mask && (f.flags & UrlUserinfo) && !(f.flags & Sensitive))
          appendString(out, maskUserinfo(s.s));
        else
          appendString(out, mask && (f.flags & Sensitive) ? std::string_view(kMask) : std::string_view(s.s));
        break;
      case Int:
        if (s.i == 0 && !all) break;
        member(f);
        if (mask && (f.flags & Sensitive))
          appendString(out, kMask);
        else
          out += std::to_string(s.i);
        break;
      case List:
        if (s.items.empty() && !all) break;
        member(f);
        out += '[';
        for (size_t k = 0; k < s.items.size(); ++k) {
          if (k) out += ',';
          if (util::Status st = encodeInto(s.items[k], mask, out); !st) return st;
        }
        out += ']';
        break;
      case Block:
        if (s.items.empty()) break;
        member(f);
        if (util::Status st = encodeInto(s.items[0], mask, out); !st) return st;
        break;
    }
  }
  out += '}';
  return {};
}

void textInto(const Rec& r, std::string& out) {
  out += '{';
  bool first = true;
  for (size_t i = 0; i < r.type->fields.size(); ++i) {
    const Field& f = r.type->fields[i];
    if (f.flags & Extra) continue;
    if (!first) out += ' ';
    first = false;
    const Rec::Slot& s = r.slots[i];
    bool masked = (f.flags & Sensitive) && (f.kind == Text ? !s.s.empty() : s.i != 0);
    switch (f.kind) {
      case Text: out += masked ? kMask : (f.flags & UrlUserinfo) ? maskUserinfo(s.s) : s.s; break;
      case Int: out += masked ? kMask : std::to_string(s.i); break;
      case Block:
        if (s.items.empty())
          textInto(Rec(*f.nested), out);
        else
          textInto(s.items[0], out);
        break;
      case List:
        out += '[';
        for (size_t k = 0; k < s.items.size(); ++k) {
          if (k) out += ' ';
          textInto(s.items[k], out);
        }
        out += ']';
        break;
    }
  }
  out += '}';
}

}  // namespace

Rec::Slot* Rec::slot(std::string_view key) {
  for (size_t i = 0; i < type->fields.size(); ++i)
    if (type->fields[i].key == key) return &slots[i];
  return nullptr;
}
const Rec::Slot* Rec::slot(std::string_view key) const { return const_cast<Rec*>(this)->slot(key); }
std::string Rec::text(std::string_view key) const {
  const Slot* s = slot(key);
  return s ? s->s : std::string();
}
int64_t Rec::integer(std::string_view key) const {
  const Slot* s = slot(key);
  return s ? s->i : 0;
}

std::string_view urlUserinfo(std::string_view url) {
  // The user information runs from after "://" (or from the start, as in
  // "user:pass@host:/file") to the last "@": a password may hold "/", "?",
  // "#" and "@" alike, so no earlier character can be taken to end it.
  size_t scheme = url.find("://");
  size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
  size_t at = url.rfind('@');
  if (at == std::string_view::npos || at < start) return {};
  return url.substr(start, at - start);
}

std::string maskUserinfo(std::string_view url) {
  std::string_view user = urlUserinfo(url);
  if (user.data() == nullptr) return std::string(url);
  size_t start = static_cast<size_t>(user.data() - url.data());
  return std::string(url.substr(0, start)) + kMask + std::string(url.substr(start + user.size()));
}

namespace {

void secretsInto(const Rec& r, std::vector<std::string>& out) {
  for (size_t i = 0; i < r.type->fields.size(); ++i) {
    const Field& f = r.type->fields[i];
    const Rec::Slot& s = r.slots[i];
    if (f.kind == Text && !s.s.empty()) {
      if (f.flags & Sensitive) out.push_back(s.s);
      if (f.flags & UrlUserinfo) {
        std::string_view user = urlUserinfo(s.s);
        out.emplace_back(user);
        size_t colon = user.find(':');
        if (colon != std::string_view::npos) out.emplace_back(user.substr(colon + 1));  // the password alone
      }
    }
    for (const Rec& item : s.items) secretsInto(item, out);
  }
}

}  // namespace

std::vector<std::string> secretValues(const Rec& r) {
  std::vector<std::string> out;
  secretsInto(r, out);
  std::erase_if(out, [](const std::string& v) { return v.empty(); });
  return out;
}

util::Result<std::string> encode(const Rec& r, bool mask) {
  std::string json;
  if (util::Status st = encodeInto(r, mask, json); !st) return st;
  return json;
}

std::string textForm(const Rec& r) {
  std::string out;
  textInto(r, out);
  return out;
}

}  // namespace qbrevand_client
