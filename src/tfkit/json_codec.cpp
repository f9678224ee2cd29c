// JSON for stored state and for type notation. The reader is our own: numbers
// must reach the value layer as the text that was written, since stored
// integers beyond 64 bits and decimals such as 0.1 have to survive exactly.
#include <cmath>

#include "tfkit/value.h"
#include "util/utf8.h"

namespace tfkit {
namespace {

// Far deeper than any state or type; keeps recursion off the end of the stack.
constexpr int kMaxDepth = 64;

// A parsed value before a type is applied to it; kind says which other fields count. Duplicate
// member names are kept, so {"a":1,"a":2} gives two keys and two items, and whoever walks the tree
// must decide what to do with them.
struct JNode {
  enum Kind { Null, Bool, Num, Str, Arr, Obj } kind = Null;
  bool b = false;
  std::string text;               // Num: as written; Str: unescaped
  std::vector<std::string> keys;  // Obj
  std::vector<JNode> items;       // Arr elements; Obj values, parallel to keys

  // Returns the first match, or null when the name is absent. The pointer goes into items, so it
  // lasts only while that vector is left unchanged.
  const JNode* member(std::string_view key) const {
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == key) return &items[i];
    return nullptr;
  }
};

// Recursive descent over borrowed text, where p_ is the next unread byte. Each parsing step
// returns false on failure, and the node may then be half filled, so a tree is usable only when
// document() returns true. Nothing rewinds p_, so one parser reads one text.
class JParser {
 public:
  explicit JParser(std::string_view s) : s_(s) {}

  bool document(JNode* out) {
    ws();
    if (!value(out, 0)) return false;
    ws();
    // Without this check "1 2" would pass as the number 1.
    if (p_ != s_.size()) return fail("unexpected text after the value");
    return true;
  }

  std::string error;

 private:
  // Keeps the first message only. The innermost failure is reported first, so callers further up
  // can call fail() again or just return false without hiding the cause.
  bool fail(const std::string& msg) {
    if (error.empty()) error = "invalid JSON at offset " + std::to_string(p_) + ": " + msg;
    return false;
  }
  bool more() const { return p_ < s_.size(); }
  // Has no bounds check: more() must have been true at this position.
  char cur() const { return s_[p_]; }
  void ws() {
    while (more() && (cur() == ' ' || cur() == '\t' || cur() == '\n' || cur() == '\r')) ++p_;
  }
  // Skips blanks before the character but not after it, so callers that go on to value() call ws()
  // themselves.
  bool expect(char c) {
    ws();
    if (!more()) return fail("unexpected end of input");
    if (cur() != c) return fail(std::string("expected '") + c + "'");
    ++p_;
    return true;
  }

  // Expects p_ on the first byte of the value, blanks already skipped. The root has depth 0 and
  // each container passes depth + 1, so 64 nested arrays or objects are accepted and the 65th is
  // refused before it recurses.
  bool value(JNode* out, int depth) {
    if (!more()) return fail("unexpected end of input");
    char c = cur();
    if (c == '{' || c == '[') {
      if (depth >= kMaxDepth) return fail("nested too deeply");
      return c == '{' ? object(out, depth) : array(out, depth);
    }
    if (c == '"') {
      out->kind = JNode::Str;
      return string(&out->text);
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      out->kind = JNode::Num;
      return number(&out->text);
    }
    if (literal("true")) return out->kind = JNode::Bool, out->b = true, true;
    if (literal("false")) return out->kind = JNode::Bool, out->b = false, true;
    if (literal("null")) return out->kind = JNode::Null, true;
    return fail("unexpected character");
  }

  // Moves p_ only on a match, so value() can try one word after another. It does not look at what
  // follows: in "truex" the word matches and the caller then fails on the x.
  bool literal(std::string_view word) {
    if (s_.substr(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool digits() {
    size_t start = p_;
    while (more() && cur() >= '0' && cur() <= '9') ++p_;
    return p_ > start;
  }

  // Checks the JSON grammar and copies the text without converting it, so "-0.10e+5" keeps its
  // trailing zero and its exponent form. The first cur() needs no check because value() has
  // already seen a minus sign or a digit.
  bool number(std::string* out) {
    size_t start = p_;
    if (cur() == '-') ++p_;
    if (more() && cur() == '0') {
      ++p_;
    } else if (!digits()) {
      return fail("invalid number");
    }
    if (more() && cur() == '.') {
      ++p_;
      if (!digits()) return fail("invalid number");
    }
    if (more() && (cur() == 'e' || cur() == 'E')) {
      ++p_;
      if (more() && (cur() == '+' || cur() == '-')) ++p_;
      if (!digits()) return fail("invalid number");
    }
    // Only a leading zero can get here with a digit next, since digits() takes a whole run: "01"
    // stops after the 0 and is refused, while "0", "0.1" and "10" pass.
    if (more() && cur() >= '0' && cur() <= '9') return fail("invalid number");
    out->assign(s_.substr(start, p_ - start));
    return true;
  }

  bool hex4(uint32_t* v) {
    // p_ never passes the end of the text, so this subtraction cannot wrap around.
    if (s_.size() - p_ < 4) return fail("unexpected end of input");
    *v = 0;
    for (int i = 0; i < 4; ++i) {
      char c = s_[p_++];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return fail("invalid \\u escape");
      *v = *v << 4 | static_cast<uint32_t>(d);
    }
    return true;
  }

  // Starts on the opening quote and appends the unescaped text to out, leaving p_ after the
  // closing quote.
  bool string(std::string* out) {
    ++p_;  // opening quote
    while (true) {
      if (!more()) return fail("unterminated string");
      char c = s_[p_++];
      if (c == '"') return true;
      // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character would be
      // negative and count as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return fail("control character in string");
      if (c != '\\') {
        out->push_back(c);
        continue;
      }
      if (!more()) return fail("unterminated string");
      char e = s_[p_++];
      switch (e) {
        case '"':
        case '\\':
        case '/': out->push_back(e); break;
        case 'b': out->push_back('\b'); break;
        case 'f': out->push_back('\f'); break;
        case 'n': out->push_back('\n'); break;
        case 'r': out->push_back('\r'); break;
        case 't': out->push_back('\t'); break;
        case 'u': {
          uint32_t cp = 0;
          if (!hex4(&cp)) return false;
          // Characters above U+FFFF are written as a high half followed by a low half, so a low
          // half met first has no partner.
          if (cp >= 0xdc00 && cp <= 0xdfff) return fail("unpaired surrogate");
          if (cp >= 0xd800 && cp <= 0xdbff) {
            uint32_t lo = 0;
            if (!literal("\\u") || !hex4(&lo) || lo < 0xdc00 || lo > 0xdfff) return fail("unpaired surrogate");
            cp = 0x10000 + ((cp - 0xd800) << 10) + (lo - 0xdc00);
          }
          unsigned char bytes[4];
          out->append(reinterpret_cast<const char*>(bytes), util::encodeUtf8(cp, bytes));
          break;
        }
        default: return fail("invalid escape");
      }
    }
  }

  bool array(JNode* out, int depth) {
    out->kind = JNode::Arr;
    ++p_;
    ws();
    // The empty array is settled here because the loop demands an element each time round; that is
    // also why "[1,]" is refused.
    if (more() && cur() == ']') return ++p_, true;
    while (true) {
      ws();
      // The element is parsed in place. The reference from back() stays good because the recursion
      // adds only to the child's own vectors, not to this one.
      out->items.emplace_back();
      if (!value(&out->items.back(), depth + 1)) return false;
      ws();
      if (!more()) return fail("unexpected end of input");
      if (cur() == ']') return ++p_, true;
      if (!expect(',')) return false;
    }
  }

  // Adds a key and then its value in each round, which keeps keys[i] paired with items[i]. A
  // failure between the two leaves one key too many, in a tree that the callers then drop.
  bool object(JNode* out, int depth) {
    out->kind = JNode::Obj;
    ++p_;
    ws();
    if (more() && cur() == '}') return ++p_, true;
    while (true) {
      ws();
      if (!more()) return fail("unexpected end of input");
      if (cur() != '"') return fail("expected a member name");
      out->keys.emplace_back();
      if (!string(&out->keys.back()) || !expect(':')) return false;
      ws();
      out->items.emplace_back();
      if (!value(&out->items.back(), depth + 1)) return false;
      ws();
      if (!more()) return fail("unexpected end of input");
      if (cur() == '}') return ++p_, true;
      if (!expect(',')) return false;
    }
  }

  std::string_view s_;
  size_t p_ = 0;
};

void quote(std::string_view s, std::string* out) {
  static const char hex[] = "0123456789abcdef";
  out->push_back('"');
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': *out += "\\\""; break;
      case '\\': *out += "\\\\"; break;
      case '\n': *out += "\\n"; break;
      case '\r': *out += "\\r"; break;
      case '\t': *out += "\\t"; break;
      case '\b': *out += "\\b"; break;
      case '\f': *out += "\\f"; break;
      default:
        if (u < 0x20) {
          *out += "\\u00";
          out->push_back(hex[u >> 4]);
          out->push_back(hex[u & 0xf]);
        } else {
          out->push_back(c);
        }
    }
  }
  out->push_back('"');
}

// Reads type notation: a bare name for a primitive or dynamic, otherwise an array of kind and
// argument, such as ["map",["list","string"]]. A null from any nested type makes the whole result
// null. The parser's depth limit also bounds this recursion.
TypePtr typeOfNode(const JNode& n) {
  if (n.kind == JNode::Str) {
    if (n.text == "string") return Type::string();
    if (n.text == "number") return Type::number();
    if (n.text == "bool") return Type::boolean();
    if (n.text == "dynamic") return Type::dynamic();
    return nullptr;
  }
  if (n.kind != JNode::Arr || n.items.size() < 2 || n.items[0].kind != JNode::Str) return nullptr;
  const std::string& k = n.items[0].text;
  const JNode& arg = n.items[1];
  if (k == "list" || k == "set" || k == "map") {
    if (n.items.size() != 2) return nullptr;
    TypePtr elem = typeOfNode(arg);
    if (!elem) return nullptr;
    return k == "list" ? Type::list(elem) : k == "set" ? Type::set(elem) : Type::map(elem);
  }
  if (k == "object") {
    if (n.items.size() > 3 || arg.kind != JNode::Obj) return nullptr;
    std::map<std::string, TypePtr> attrs;
    for (size_t i = 0; i < arg.keys.size(); ++i) {
      TypePtr at = typeOfNode(arg.items[i]);
      // emplace reports a name already present, so an object type that lists an attribute twice is
      // refused.
      if (!at || !attrs.emplace(arg.keys[i], at).second) return nullptr;
    }
    // Optional attributes only matter to type constraints, which we never
    // check; the names must still be attributes.
    if (n.items.size() == 3) {
      const JNode& opt = n.items[2];
      if (opt.kind != JNode::Arr) return nullptr;
      for (const JNode& name : opt.items)
        if (name.kind != JNode::Str || !attrs.count(name.text)) return nullptr;
    }
    return Type::object(std::move(attrs));
  }
  if (k == "tuple") {
    if (n.items.size() != 2 || arg.kind != JNode::Arr) return nullptr;
    std::vector<TypePtr> elems;
    for (const JNode& e : arg.items) {
      TypePtr et = typeOfNode(e);
      if (!et) return nullptr;
      elems.push_back(et);
    }
    return Type::tuple(std::move(elems));
  }
  return nullptr;
}

// Lets a type with no element type be decoded, encoded and printed as if the element were dynamic.
const Type& orDynamic(const TypePtr& t) { return t ? *t : *Type::dynamic(); }

// Walks the parsed tree and the type side by side. path_ names the current place, so a failure
// deep inside reads like .disks[2].size: a number is required.
class JsonDecoder {
 public:
  bool convert(const JNode& n, const Type& t, Value* out) {
    // Null fits every type and is taken before the type is looked at, so a bare null is accepted
    // for a dynamic too, without the value and type wrapper.
    if (n.kind == JNode::Null) {
      *out = Value::null();
      return true;
    }
    switch (t.kind) {
      case Type::String:
        // A number stored where the type now says string keeps its written text: 1.50 becomes
        // "1.50". The cases below likewise turn "12" into a number and "true" into a bool.
        if (n.kind == JNode::Str || n.kind == JNode::Num) return *out = Value::string(n.text), true;
        if (n.kind == JNode::Bool) return *out = Value::string(n.b ? "true" : "false"), true;
        return fail("a string is required");
      case Type::Number: {
        if (n.kind != JNode::Str && n.kind != JNode::Num) return fail("a number is required");
        std::optional<Number> num = Number::parse(n.text);
        if (!num) return fail("a number is required");
        *out = Value::number(std::move(*num));
        return true;
      }
      case Type::Bool:
        if (n.kind == JNode::Bool) return *out = Value::boolean(n.b), true;
        if (n.kind == JNode::Str && (n.text == "true" || n.text == "false"))
          return *out = Value::boolean(n.text == "true"), true;
        return fail("a bool is required");
      case Type::List:
      case Type::Set:
      case Type::Tuple: return convertArray(n, t, out);
      case Type::Map:
      case Type::Object: return convertObject(n, t, out);
      case Type::Dynamic: return convertDynamic(n, out);
    }
    return fail("unsupported type");
  }

  bool fail(const std::string& msg) {
    if (error.empty()) error = path_.empty() ? msg : path_ + ": " + msg;
    return false;
  }

  std::string error;

 private:
  bool convertArray(const JNode& n, const Type& t, Value* out) {
    if (n.kind != JNode::Arr)
      return fail(t.kind == Type::List  ? "a list is required"
                  : t.kind == Type::Set ? "a set is required"
                                        : "a tuple is required");
    // This check also keeps t.elems[i] in range in the loop below.
    if (t.kind == Type::Tuple && n.items.size() != t.elems.size())
      return fail("a tuple of length " + std::to_string(t.elems.size()) + " is required (" +
                  std::to_string(n.items.size()) + " given)");
    std::vector<Value> items(n.items.size());
    size_t mark = path_.size();
    for (size_t i = 0; i < n.items.size(); ++i) {
      path_.append("[").append(std::to_string(i)).append("]");  // no temporary: GCC 12 at -O3 misreads one
      // On failure path_ is not cut back: the message already holds the path, and the whole
      // conversion is given up.
      if (!convert(n.items[i], orDynamic(t.kind == Type::Tuple ? t.elems[i] : t.elem), &items[i])) return false;
      path_.resize(mark);
    }
    *out = Value::list(std::move(items));
    return true;
  }

  bool convertObject(const JNode& n, const Type& t, Value* out) {
    bool object = t.kind == Type::Object;
    if (n.kind != JNode::Obj) return fail(object ? "an object is required" : "a map is required");
    std::map<std::string, Value> entries;
    size_t mark = path_.size();
    for (size_t i = 0; i < n.keys.size(); ++i) {
      const std::string& key = n.keys[i];
      const Type* vt = &orDynamic(t.elem);
      if (object) {
        auto it = t.attrs.find(key);
        // Skipped before the duplicate check and before conversion, so whatever such an attribute
        // holds cannot fail the decode.
        if (it == t.attrs.end()) continue;  // removed from the schema since it was stored
        vt = &orDynamic(it->second);
      }
      if (entries.count(key))
        return fail(std::string(object ? "duplicate attribute" : "duplicate map key") + " \"" + key + "\"");
      path_ += object ? "." + key : "[\"" + key + "\"]";
      Value item;
      if (!convert(n.items[i], *vt, &item)) return false;
      path_.resize(mark);
      entries.emplace(key, std::move(item));
    }
    if (!object) {
      *out = Value::map(std::move(entries));
      return true;
    }
    // Attributes that the JSON lacks get a default Value, so the object has every attribute of its
    // type; try_emplace leaves those already read alone.
    for (const auto& [name, at] : t.attrs) entries.try_emplace(name);
    *out = Value::object(std::move(entries));
    return true;
  }

  bool convertDynamic(const JNode& n, Value* out) {
    const char* shape = "a dynamic value ({\"value\": ..., \"type\": ...}) is required";
    // Exactly two members, with both names found below, rules out extra members and duplicates
    // alike.
    if (n.kind != JNode::Obj || n.keys.size() != 2) return fail(shape);
    const JNode* value = n.member("value");
    const JNode* type = n.member("type");
    if (!value || !type) return fail(shape);
    TypePtr concrete = typeOfNode(*type);
    if (!concrete) return fail("invalid type of a dynamic value");
    if (!convert(*value, *concrete, out)) return false;
    // Must follow convert(), which assigns the whole of *out and would replace a type set earlier;
    // convert() also still needs concrete, which is moved away here.
    out->setDynamicType(std::move(concrete));
    return true;
  }

  std::string path_;
};

class JsonEncoder {
 public:
  // Appends v to out in the shape that t asks for, with the same loose matches between strings,
  // numbers and bools as the decoder. Null and unknown values both become a bare null, even for a
  // dynamic type.
  void encode(const Value& v, const Type& t) {
    if (v.isNull() || v.isUnknown()) return null();
    switch (t.kind) {
      case Type::String:
        if (v.kind() == Value::String) return quote(v.str(), &out);
        if (v.kind() == Value::Number) return quote(v.num().text(), &out);
        if (v.kind() == Value::Bool) return quote(v.boolean() ? "true" : "false", &out);
        break;
      case Type::Number:
        if (v.kind() == Value::Number) return number(v.num());
        if (v.kind() == Value::String)
          if (std::optional<Number> n = Number::parse(v.str())) return number(*n);
        break;
      case Type::Bool:
        if (v.kind() == Value::Bool) return void(out += v.boolean() ? "true" : "false");
        if (v.kind() == Value::String && (v.str() == "true" || v.str() == "false")) return void(out += v.str());
        break;
      case Type::List:
      case Type::Set:
      case Type::Tuple: {
        if (v.kind() != Value::List) break;
        bool tuple = t.kind == Type::Tuple;
        // A tuple has the length its type says: with three element types and two items the third
        // is written as null, and surplus items are left out.
        size_t n = tuple ? t.elems.size() : v.items().size();
        out.push_back('[');
        for (size_t i = 0; i < n; ++i) {
          if (i) out.push_back(',');
          encode(i < v.items().size() ? v.items()[i] : Value::null(), orDynamic(tuple ? t.elems[i] : t.elem));
        }
        out.push_back(']');
        return;
      }
      case Type::Map:
        if (v.kind() != Value::Map && v.kind() != Value::Object) break;
        out.push_back('{');
        for (auto it = v.attrs().begin(); it != v.attrs().end(); ++it) {
          if (it != v.attrs().begin()) out.push_back(',');
          quote(it->first, &out);
          out.push_back(':');
          encode(it->second, orDynamic(t.elem));
        }
        out.push_back('}');
        return;
      case Type::Object:
        if (v.kind() != Value::Map && v.kind() != Value::Object) break;
        out.push_back('{');
        // Goes by the type's attributes, not the value's: a missing one is written as null and one
        // unknown to the type is dropped.
        for (auto it = t.attrs.begin(); it != t.attrs.end(); ++it) {
          if (it != t.attrs.begin()) out.push_back(',');
          quote(it->first, &out);
          out.push_back(':');
          const Value* item = v.get(it->first);
          encode(item ? *item : Value::null(), orDynamic(it->second));
        }
        out.push_back('}');
        return;
      case Type::Dynamic: {
        // The value is encoded with the same type that is written beside it, so convertDynamic()
        // can read the one by the other.
        TypePtr concrete = inferType(v);
        out += "{\"value\":";
        encode(v, *concrete);
        out += ",\"type\":" + concrete->json() + "}";
        return;
      }
    }
    // Reached by the breaks above, when the value does not fit the type. They all come before
    // anything is appended, so null stands as a complete value.
    null();
  }

  std::string out;

 private:
  void null() { out += "null"; }

  void number(const Number& n) {
    // JSON has no form for infinity or NaN, so these become null, as does decimal text that
    // Number::parse refuses.
    if (n.form == Number::Float && !std::isfinite(n.f)) return null();
    if (n.form == Number::Decimal && !Number::parse(n.decimal)) return null();
    out += n.text();
  }
};

}  // namespace

// Writes the notation that typeOfNode() reads, for example ["object",{"id":"string"}].
std::string Type::json() const {
  switch (kind) {
    case String: return "\"string\"";
    case Number: return "\"number\"";
    case Bool: return "\"bool\"";
    case Dynamic: return "\"dynamic\"";
    case List: return "[\"list\"," + orDynamic(elem).json() + "]";
    case Set: return "[\"set\"," + orDynamic(elem).json() + "]";
    case Map: return "[\"map\"," + orDynamic(elem).json() + "]";
    case Object: {
      std::string out = "[\"object\",{";
      for (auto it = attrs.begin(); it != attrs.end(); ++it) {
        if (it != attrs.begin()) out.push_back(',');
        quote(it->first, &out);
        out += ":" + orDynamic(it->second).json();
      }
      return out + "}]";
    }
    case Tuple: {
      std::string out = "[\"tuple\",[";
      for (size_t i = 0; i < elems.size(); ++i) out += (i ? "," : "") + orDynamic(elems[i]).json();
      return out + "]]";
    }
  }
  return "\"dynamic\"";
}

// Null means either malformed JSON or an unknown type notation; the parser's message is not passed
// on.
TypePtr Type::fromJson(std::string_view text) {
  JNode n;
  JParser p(text);
  if (!p.document(&n)) return nullptr;
  return typeOfNode(n);
}

// Parses the whole text before converting any of it, so a syntax error anywhere wins over a type
// mismatch. Syntax errors carry a byte offset, mismatches a path. Empty text is an error, not a
// null value.
DecodeResult decodeJson(std::string_view text, const TypePtr& type) {
  if (!type) return util::Status::Error("no type to decode with");
  JNode n;
  JParser p(text);
  if (!p.document(&n)) return util::Status::Error(p.error);
  JsonDecoder d;
  Value v;
  if (!d.convert(n, *type, &v)) return util::Status::Error(d.error);
  return v;
}

// Reports no errors: what does not fit the type comes out as null. Without a type the value is
// written as a dynamic, so it has to be decoded as one, whereas decodeJson() refuses a missing
// type.
std::string encodeJson(const Value& value, const TypePtr& type) {
  JsonEncoder e;
  e.encode(value, type ? *type : *Type::dynamic());
  return e.out;
}

}  // namespace tfkit
