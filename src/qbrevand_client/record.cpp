#include "qbrevand_client/record.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "util/utf8.h"

namespace qbrevand_client {

Field::Field(std::string_view k, FieldKind kd, unsigned fl, std::string_view a)
    : key(k), kind(kd), flags(fl), attr(a) {}
Field::Field(std::string_view k, FieldKind kd, const RecordType* n, unsigned fl, std::string_view a)
    : key(k), kind(kd), nested(n), flags(fl), attr(a) {}
Field ListOf(std::string_view key, const RecordType& r, unsigned flags, std::string_view attr) {
  return Field{key, List, &r, flags, attr};
}
Field BlockOf(std::string_view key, const RecordType& r, unsigned flags, std::string_view attr) {
  return Field{key, Block, &r, flags, attr};
}

const char* const kMask = "********";

namespace {

using ojson = nlohmann::ordered_json;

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
      case '<': case '>': case '&':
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

bool encodeInto(const Rec& r, bool mask, std::string& out, std::string& error) {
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
        if (!util::isUtf8(s.s)) {  // JSON strings hold UTF-8 only
          error = "json: invalid UTF-8 in the text of \"" + f.key + "\"";
          return false;
        }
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
          if (!encodeInto(s.items[k], mask, out, error)) return false;
        }
        out += ']';
        break;
      case Block:
        if (s.items.empty()) break;
        member(f);
        if (!encodeInto(s.items[0], mask, out, error)) return false;
        break;
    }
  }
  out += '}';
  return true;
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

const char* jsonKind(const ojson& v) {
  switch (v.type()) {
    case ojson::value_t::string: return "string";
    case ojson::value_t::boolean: return "bool";
    case ojson::value_t::array: return "array";
    case ojson::value_t::object: return "object";
    case ojson::value_t::null: return "null";
    default: return "number";
  }
}

bool decodeInto(const ojson& obj, Rec& r, const std::string& where, std::string& error) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    const std::string& k = it.key();
    int match = -1;
    for (size_t i = 0; i < r.type->fields.size() && match < 0; ++i)
      if (!(r.type->fields[i].flags & (Extra | NotDecoded)) && r.type->fields[i].key == k) match = static_cast<int>(i);
    for (size_t i = 0; i < r.type->fields.size() && match < 0; ++i)
      if (!(r.type->fields[i].flags & (Extra | NotDecoded)) && iequals(r.type->fields[i].key, k))
        match = static_cast<int>(i);
    if (match < 0) continue;
    const Field& f = r.type->fields[match];
    Rec::Slot& s = r.slots[match];
    const ojson& v = it.value();
    std::string path = where.empty() ? f.key : where + "." + f.key;
    auto mismatch = [&](const char* want) {
      error = "json: cannot unmarshal " + std::string(jsonKind(v)) + " into \"" + path + "\" of kind " + want;
      return false;
    };
    if (v.is_null()) {
      s = Rec::Slot{};
      continue;
    }
    switch (f.kind) {
      case Text:
        if (!v.is_string()) return mismatch("text");
        s.s = v.get<std::string>();
        break;
      case Int:
        if (v.is_number_integer() && !v.is_number_unsigned()) {
          s.i = v.get<int64_t>();
        } else if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX)) {
          s.i = static_cast<int64_t>(v.get<uint64_t>());
        } else if (v.is_number()) {
          error = "json: a number in \"" + path + "\" is not a whole number within the signed 64-bit range";
          return false;
        } else {
          return mismatch("integer");
        }
        break;
      case Block: {
        if (!v.is_object()) return mismatch("record");
        Rec nested(*f.nested);
        if (!decodeInto(v, nested, path, error)) return false;
        s.items.assign(1, std::move(nested));
        break;
      }
      case List: {
        if (!v.is_array()) return mismatch("list");
        s.items.clear();
        for (const ojson& item : v) {
          Rec nested(*f.nested);
          if (item.is_object()) {
            if (!decodeInto(item, nested, path, error)) return false;
          } else if (!item.is_null()) {
            error = "json: cannot unmarshal " + std::string(jsonKind(item)) + " into an item of \"" + path + "\"";
            return false;
          }
          s.items.push_back(std::move(nested));
        }
        break;
      }
    }
  }
  return true;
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

// Masking walks the parsed body recursively; replies nested deeper than any
// record are not shown rather than walked.
constexpr int kMaxDepth = 64;

int nestingDepth(std::string_view body) {
  int depth = 0, max = 0;
  bool inString = false, escaped = false;
  for (char c : body) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      max = std::max(max, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return max;
}

void sensitiveKeys(const RecordType& t, std::set<std::string>& keys, int depth = 0, unsigned flag = Sensitive) {
  if (depth > 32) return;
  for (const Field& f : t.fields) {
    if (f.flags & flag) {
      std::string lower;
      for (char c : f.key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      keys.insert(lower);
    }
    if (f.nested) sensitiveKeys(*f.nested, keys, depth + 1, flag);
  }
}

void maskJson(ojson& v, const std::set<std::string>& keys, const std::set<std::string>& urls) {
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      std::string lower;
      for (char c : it.key()) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (keys.count(lower) && !it.value().is_null())
        it.value() = kMask;  // whatever stands under a secret's key, object or list included
      else if (urls.count(lower) && it.value().is_string())
        it.value() = maskUserinfo(it.value().get<std::string>());
      else
        maskJson(it.value(), keys, urls);
    }
  } else if (v.is_array()) {
    for (ojson& x : v) maskJson(x, keys, urls);
  }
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

std::string maskUserinfo(std::string_view url) {
  // The authority runs from after "://" (or from the start, as in
  // "user:pass@host:/file") to the first "/", "?" or "#"; its user part ends
  // at the last "@".
  size_t scheme = url.find("://");
  size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
  size_t end = url.find_first_of("/?#", start);
  std::string_view authority = url.substr(start, end == std::string_view::npos ? url.npos : end - start);
  size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return std::string(url);
  return std::string(url.substr(0, start)) + kMask + std::string(url.substr(start + at));
}

std::string attributeName(const Field& f) {
  if (!f.attr.empty()) return f.attr;
  if (f.key == "id") return "id2";
  if (f.key == "provider") return "provider2";
  std::string a = f.key;
  for (char& c : a)
    if (c == '-') c = '_';
  return a;
}

Encoded encode(const Rec& r, bool mask) {
  Encoded e;
  if (!encodeInto(r, mask, e.json, e.error)) e.json.clear();
  return e;
}

Decoded decode(std::string_view body, const RecordType& type) {
  Decoded d{false, Rec(type), {}};
  ojson v;
  try {
    v = ojson::parse(body.begin(), body.end());
  } catch (const ojson::parse_error& e) {
    d.error = body.find_first_not_of(" \t\r\n") == std::string_view::npos
                  ? "unexpected end of JSON input"
                  : "invalid JSON in the reply body at byte " + std::to_string(e.byte);
    return d;
  } catch (const ojson::out_of_range&) {
    // A number beyond a double's range ("1e999"): the parser refuses it as
    // out of range rather than as a syntax error.
    d.error = "json: a number in the reply body is beyond the range of a double";
    return d;
  } catch (const std::exception&) {
    d.error = "the reply body could not be parsed";
    return d;
  }
  if (v.is_null()) {
    d.ok = true;
    return d;
  }
  if (!v.is_object()) {
    d.error = std::string("json: cannot unmarshal ") + jsonKind(v) + " into the reply record";
    return d;
  }
  d.ok = decodeInto(v, d.rec, "", d.error);
  if (!d.ok) d.rec = Rec(type);
  return d;
}

std::string textForm(const Rec& r) {
  std::string out;
  textInto(r, out);
  return out;
}

std::string maskRaw(std::string_view body, const RecordType& type) {
  std::set<std::string> keys, urls;
  sensitiveKeys(type, keys);
  sensitiveKeys(type, urls, 0, UrlUserinfo);
  if (keys.empty() && urls.empty()) return std::string(body);
  if (nestingDepth(body) > kMaxDepth) return "(reply body not shown)";
  ojson v = ojson::parse(body.begin(), body.end(), nullptr, false);
  if (v.is_discarded()) return "(reply body not shown)";
  maskJson(v, keys, urls);
  return v.dump(-1, ' ', false, ojson::error_handler_t::replace);
}

}  // namespace qbrevand_client
