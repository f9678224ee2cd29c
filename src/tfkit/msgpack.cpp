// The msgpack form of values, written by hand: the host uses a small, fixed
// part of the format, and reading it against the type lets every length be
// checked against the input before anything is allocated.
#include <cmath>
#include <cstring>

#include "tfkit/value.h"

namespace tfkit {
namespace {

// Deeper values than any schema produces; input can only get there through
// nested dynamic values, and recursion must stop before the stack does.
constexpr int kMaxDepth = 64;

// Ext type that carries an unknown's refinements.
constexpr uint8_t kRefinedUnknownExt = 12;

// One decoder reads one value from one input. pos_ only moves forward and never passes the end,
// since a length or end check precedes every read; path_ grows and shrinks with the nesting, so
// that an error can say where it arose. A method that returns false has left the reason in error_,
// and its callers just hand the false on.
class Decoder {
 public:
  explicit Decoder(std::string_view in) : in_(in) {}

  // Null and extension bytes are handled before the type is consulted, because either may stand
  // where any type is expected. The end check must come before peek(), which reads in_ unchecked;
  // the readers called from here rely on it for their first byte.
  bool decode(const Type& t, int depth, Value* out) {
    if (depth > kMaxDepth) return fail("value nested too deeply");
    if (atEnd()) return fail("unexpected end of input");
    uint8_t b = peek();
    if (b == 0xc0) {
      ++pos_;
      *out = Value::null();
      return true;
    }
    if (isExt(b)) return decodeExt(out);
    switch (t.kind) {
      case Type::String: {
        std::string s;
        if (!readString(&s, "a string is required")) return false;
        *out = Value::string(std::move(s));
        return true;
      }
      case Type::Number: return decodeNumber(out);
      case Type::Bool:
        if (b != 0xc2 && b != 0xc3) return fail("a bool is required");
        ++pos_;
        *out = Value::boolean(b == 0xc3);
        return true;
      case Type::List:
      case Type::Set:
      case Type::Tuple: return decodeArray(t, depth, out);
      case Type::Map:
      case Type::Object: return decodeMap(t, depth, out);
      case Type::Dynamic: return decodeDynamic(depth, out);
    }
    return fail("unsupported type");
  }

  bool atEnd() const { return pos_ == in_.size(); }
  size_t remaining() const { return in_.size() - pos_; }
  // The first message wins, so an outer failure cannot cover the precise inner one. A bad port in
  // the third item of a list `rules` reads ".rules[2].port: a number is required"; at the top,
  // where path_ is empty, the message stands alone.
  bool fail(const std::string& msg) {
    if (error_.empty()) error_ = path_.empty() ? msg : path_ + ": " + msg;
    return false;
  }
  const std::string& error() const { return error_; }

 private:
  uint8_t peek() const { return static_cast<uint8_t>(in_[pos_]); }

  // 0xd4 to 0xd8 fix the payload length by themselves, 0xc7 to 0xc9 are followed by a length
  // field. decodeExt() counts on no other byte reaching it: its default branch computes a field
  // width from 0xc7.
  static bool isExt(uint8_t b) { return (b >= 0xd4 && b <= 0xd8) || (b >= 0xc7 && b <= 0xc9); }

  // Big-endian, up to 8 bytes: 01 2c gives (1 << 8) | 0x2c = 300. The cast to uint8_t matters
  // where char is signed, since a byte such as 0xff would otherwise set all the higher bits too.
  bool readUint(size_t bytes, uint64_t* v) {
    if (remaining() < bytes) return fail("unexpected end of input");
    *v = 0;
    for (size_t i = 0; i < bytes; ++i) *v = (*v << 8) | static_cast<uint8_t>(in_[pos_++]);
    return true;
  }

  // Claims of `count` items, each at least `minBytes` long, that the rest of
  // the input cannot hold are rejected before anything is reserved.
  bool checkLength(uint64_t count, uint64_t minBytes) {
    // Dividing instead of multiplying keeps a huge count from overflowing. With 7 bytes left and
    // minBytes 2, three entries fit at most, so a map that claims 4 is refused.
    if (count > remaining() / minBytes) return fail("length " + std::to_string(count) + " exceeds the input");
    return true;
  }

  bool decodeExt(Value* out) {
    uint8_t b = in_[pos_++];
    uint64_t len = 0;
    switch (b) {
      case 0xd4: len = 1; break;
      case 0xd5: len = 2; break;
      case 0xd6: len = 4; break;
      case 0xd7: len = 8; break;
      case 0xd8: len = 16; break;
      default:
        // The length field is 1, 2 or 4 bytes wide for 0xc7, 0xc8 and 0xc9: one shifted left by 0,
        // 1 or 2.
        if (!readUint(size_t{1} << (b - 0xc7), &len)) return false;
    }
    uint64_t extType = 0;
    if (!readUint(1, &extType)) return false;
    // Must precede the jump over the payload: a length larger than the rest would push pos_ past
    // the end, and remaining() would wrap around to a huge number.
    if (!checkLength(len, 1)) return false;
    pos_ += len;
    // The host marks unknowns with any short extension; refinements are an
    // optimisation for its planner, so dropping them loses nothing we need.
    if (len > 1 && extType != kRefinedUnknownExt) return fail("unsupported extension type " + std::to_string(extType));
    *out = Value::unknown();
    return true;
  }

  // Takes the text and the binary family alike, so the type of a dynamic value may come in either.
  // Callers must have checked that input is left, because the first byte is peeked at; when it
  // opens neither family nothing is consumed and `what` becomes the message.
  bool readString(std::string* s, const char* what) {
    uint8_t b = peek();
    uint64_t len = 0;
    if (b >= 0xa0 && b <= 0xbf) {
      ++pos_;
      // The low five bits are the length: 0xa4 announces 4 bytes.
      len = b & 0x1f;
    } else if (b == 0xd9 || b == 0xc4) {
      ++pos_;
      if (!readUint(1, &len)) return false;
    } else if (b == 0xda || b == 0xc5) {
      ++pos_;
      if (!readUint(2, &len)) return false;
    } else if (b == 0xdb || b == 0xc6) {
      ++pos_;
      if (!readUint(4, &len)) return false;
    } else {
      return fail(what);
    }
    if (!checkLength(len, 1)) return false;
    s->assign(in_.substr(pos_, len));
    pos_ += len;
    return true;
  }

  bool decodeNumber(Value* out) {
    uint8_t b = peek();
    // The byte is the number itself: 0x7f is 127, while 0xe0 and 0xff, read as signed, are -32 and
    // -1.
    if (b <= 0x7f || b >= 0xe0) {
      ++pos_;
      *out = Value::integer(static_cast<int8_t>(b));
      return true;
    }
    uint64_t v = 0;
    switch (b) {
      case 0xcc:
      case 0xcd:
      case 0xce:
      case 0xcf:
        ++pos_;
        // The field is 1, 2, 4 or 8 bytes wide for 0xcc to 0xcf. Only the widest can exceed
        // INT64_MAX; such a value is kept exactly as decimal text, since a cast to int64_t would
        // turn it negative.
        if (!readUint(size_t{1} << (b - 0xcc), &v)) return false;
        *out = v > static_cast<uint64_t>(INT64_MAX) ? Value::number(Number::ofDecimal(std::to_string(v)))
                                                    : Value::integer(static_cast<int64_t>(v));
        return true;
      case 0xd0:
        ++pos_;
        if (!readUint(1, &v)) return false;
        *out = Value::integer(static_cast<int8_t>(v));
        return true;
      case 0xd1:
        ++pos_;
        // The cast to the width that was read restores the sign: ff 38 arrives as 65336 and
        // becomes -200 as an int16_t. The other signed cases do the same at their own widths.
        if (!readUint(2, &v)) return false;
        *out = Value::integer(static_cast<int16_t>(v));
        return true;
      case 0xd2:
        ++pos_;
        if (!readUint(4, &v)) return false;
        *out = Value::integer(static_cast<int32_t>(v));
        return true;
      case 0xd3:
        ++pos_;
        if (!readUint(8, &v)) return false;
        *out = Value::integer(static_cast<int64_t>(v));
        return true;
      case 0xca:
      case 0xcb: {
        ++pos_;
        double f = 0;
        if (b == 0xca) {
          if (!readUint(4, &v)) return false;
          float f32;
          auto bits = static_cast<uint32_t>(v);
          // The bits are copied rather than converted: a cast from the integer would yield its
          // numeric value, not the float it encodes.
          std::memcpy(&f32, &bits, sizeof f32);
          f = f32;
        } else {
          if (!readUint(8, &v)) return false;
          std::memcpy(&f, &v, sizeof f);
        }
        if (std::isnan(f)) return fail("NaN is not a number");
        *out = Value::number(Number::ofFloat(f));
        return true;
      }
      // Numbers that fit no binary form travel as text. A byte that opens no string and a text
      // that does not parse give the same message.
      default: {
        std::string s;
        if (!readString(&s, "a number is required")) return false;
        std::optional<Number> n = Number::parse(s);
        if (!n) return fail("a number is required");
        *out = Value::number(std::move(*n));
        return true;
      }
    }
  }

  bool readArrayHeader(uint64_t* n, const char* what) {
    uint8_t b = peek();
    if (b >= 0x90 && b <= 0x9f) {
      ++pos_;
      *n = b & 0x0f;
    } else if (b == 0xdc || b == 0xdd) {
      ++pos_;
      if (!readUint(b == 0xdc ? 2 : 4, n)) return false;
    } else {
      return fail(what);
    }
    // Every item takes at least one byte, so a count above the bytes left cannot be honest. This
    // bounds the reserve() in decodeArray().
    return checkLength(*n, 1);
  }

  // Lists, sets and tuples all become a list value; the difference lives in the type alone, which
  // is why the encoder looks for Value::List in all three cases.
  bool decodeArray(const Type& t, int depth, Value* out) {
    const char* what = t.kind == Type::List  ? "a list is required"
                       : t.kind == Type::Set ? "a set is required"
                                             : "a tuple is required";
    uint64_t n = 0;
    if (!readArrayHeader(&n, what)) return false;
    if (t.kind == Type::Tuple && n != t.elems.size())
      return fail("a tuple of length " + std::to_string(t.elems.size()) + " is required (" + std::to_string(n) +
                  " given)");
    std::vector<Value> items;
    items.reserve(n);
    // Each item appends its index and the path is cut back to this length afterwards. A failing
    // item returns without the cut, which does no harm: the message is already composed.
    size_t mark = path_.size();
    for (uint64_t i = 0; i < n; ++i) {
      path_.append("[").append(std::to_string(i)).append("]");  // no temporary: GCC 12 at -O3 misreads one
      const TypePtr& et = t.kind == Type::Tuple ? t.elems[i] : t.elem;
      Value item;
      if (!decode(et ? *et : *Type::dynamic(), depth + 1, &item)) return false;
      items.push_back(std::move(item));
      path_.resize(mark);
    }
    *out = Value::list(std::move(items));
    return true;
  }

  bool decodeMap(const Type& t, int depth, Value* out) {
    bool object = t.kind == Type::Object;
    uint8_t b = peek();
    uint64_t n = 0;
    if (b >= 0x80 && b <= 0x8f) {
      ++pos_;
      n = b & 0x0f;
    } else if (b == 0xde || b == 0xdf) {
      ++pos_;
      if (!readUint(b == 0xde ? 2 : 4, &n)) return false;
    } else {
      return fail(object ? "an object is required" : "a map is required");
    }
    // An entry is a key and a value of at least one byte each, hence 2.
    if (!checkLength(n, 2)) return false;
    // With the count equal, and unknown and repeated names refused below, an object that decodes
    // holds each attribute of its type exactly once.
    if (object && n != t.attrs.size())
      return fail("an object with " + std::to_string(t.attrs.size()) + " attributes is required (" + std::to_string(n) +
                  " given)");
    std::map<std::string, Value> entries;
    size_t mark = path_.size();
    for (uint64_t i = 0; i < n; ++i) {
      // readString() peeks without a check of its own, and the entries before this one may have
      // used up the input.
      if (atEnd()) return fail("unexpected end of input");
      std::string key;
      if (!readString(&key, object ? "an attribute name is required" : "a map key is required")) return false;
      if (entries.count(key))
        return fail(std::string(object ? "duplicate attribute" : "duplicate map key") + " \"" + key + "\"");
      const Type* vt = nullptr;
      if (object) {
        auto it = t.attrs.find(key);
        if (it == t.attrs.end()) return fail("unsupported attribute \"" + key + "\"");
        vt = it->second ? it->second.get() : Type::dynamic().get();
        path_ += "." + key;
      } else {
        vt = t.elem ? t.elem.get() : Type::dynamic().get();
        path_ += "[\"" + key + "\"]";
      }
      Value item;
      if (!decode(*vt, depth + 1, &item)) return false;
      path_.resize(mark);
      entries.emplace(std::move(key), std::move(item));
    }
    *out = object ? Value::object(std::move(entries)) : Value::map(std::move(entries));
    return true;
  }

  // The input itself names the type here, so nesting is not limited by the schema. The inner
  // decode() goes one level deeper for that reason, and kMaxDepth ends a chain of dynamics within
  // dynamics.
  bool decodeDynamic(int depth, Value* out) {
    uint64_t n = 0;
    if (!readArrayHeader(&n, "a dynamic value ([type, value]) is required")) return false;
    if (n != 2) return fail("a dynamic value ([type, value]) is required");
    if (atEnd()) return fail("unexpected end of input");
    std::string typeJson;
    if (!readString(&typeJson, "the type of a dynamic value is required")) return false;
    TypePtr type = Type::fromJson(typeJson);
    if (!type) return fail("invalid type of a dynamic value");
    if (!decode(*type, depth + 1, out)) return false;
    out->setDynamicType(std::move(type));
    return true;
  }

  std::string_view in_;
  size_t pos_ = 0;
  std::string path_;
  std::string error_;
};

// Appends to `out` the form that the type asks for. Each call of encode() writes exactly one
// msgpack value whatever it is given, because the header of an enclosing array or map has already
// announced how many follow.
class Encoder {
 public:
  void encode(const Value& v, const Type& t) {
    if (v.isNull()) return byte(0xc0);
    if (v.isUnknown()) return raw("\xd4\x00\x00", 3);
    switch (t.kind) {
      case Type::String:
        if (v.kind() == Value::String) return str(v.str());
        if (v.kind() == Value::Number) return str(v.num().text());
        if (v.kind() == Value::Bool) return str(v.boolean() ? "true" : "false");
        break;
      case Type::Number:
        if (v.kind() == Value::Number) return number(v.num());
        // Text that parses as a number is sent as one; text that does not falls through to the
        // null at the end.
        if (v.kind() == Value::String)
          if (std::optional<Number> n = Number::parse(v.str())) return number(*n);
        break;
      case Type::Bool:
        if (v.kind() == Value::Bool) return byte(v.boolean() ? 0xc3 : 0xc2);
        if (v.kind() == Value::String && (v.str() == "true" || v.str() == "false"))
          return byte(v.str() == "true" ? 0xc3 : 0xc2);
        break;
      case Type::List:
      case Type::Set:
        if (v.kind() != Value::List) break;
        header(v.items().size(), 0x90, 0xdc, 0xdd);
        for (const Value& item : v.items()) encode(item, elemOf(t.elem));
        return;
      case Type::Tuple:
        if (v.kind() != Value::List) break;
        // The count comes from the type, not the value: missing items are filled with null and
        // surplus ones are not written. Objects below are treated likewise, by attribute name.
        header(t.elems.size(), 0x90, 0xdc, 0xdd);
        for (size_t i = 0; i < t.elems.size(); ++i)
          encode(i < v.items().size() ? v.items()[i] : Value::null(), elemOf(t.elems[i]));
        return;
      case Type::Map:
        if (v.kind() != Value::Map && v.kind() != Value::Object) break;
        header(v.attrs().size(), 0x80, 0xde, 0xdf);
        for (const auto& [k, item] : v.attrs()) {
          str(k);
          encode(item, elemOf(t.elem));
        }
        return;
      case Type::Object:
        if (v.kind() != Value::Map && v.kind() != Value::Object) break;
        header(t.attrs.size(), 0x80, 0xde, 0xdf);
        for (const auto& [name, at] : t.attrs) {
          str(name);
          const Value* item = v.get(name);
          encode(item ? *item : Value::null(), elemOf(at));
        }
        return;
      case Type::Dynamic: {
        // A two-item array, the type's JSON as binary and then the value encoded against that same
        // type, which is the pair that decodeDynamic() reads.
        TypePtr concrete = inferType(v);
        byte(0x92);
        str(concrete->json(), true);
        return encode(v, *concrete);
      }
    }
    // A value that does not fit its type ends up here as null. The cases above leave the switch
    // before writing a byte, so nothing half-written precedes it.
    byte(0xc0);
  }

  std::string out;

 private:
  static const Type& elemOf(const TypePtr& t) { return t ? *t : *Type::dynamic(); }

  void byte(uint8_t b) { out.push_back(static_cast<char>(b)); }
  void raw(const char* p, size_t n) { out.append(p, n); }
  void be(uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) byte(static_cast<uint8_t>(v >> (8 * i)));
  }

  // Small counts are folded into the first byte: 3 items with `fix` 0x90 give 0x93, while 20 give
  // 0xdc 00 14.
  void header(size_t n, uint8_t fix, uint8_t b16, uint8_t b32) {
    if (n < 16) return byte(static_cast<uint8_t>(fix | n));
    if (n <= 0xffff) return byte(b16), be(n, 2);
    byte(b32), be(n, 4);
  }

  // Binary has no short form, so even a type of 8 bytes gets a separate length byte; text below 32
  // bytes carries its length in the first byte.
  void str(std::string_view s, bool bin = false) {
    size_t n = s.size();
    if (bin) {
      if (n <= 0xff)
        byte(0xc4), be(n, 1);
      else if (n <= 0xffff)
        byte(0xc5), be(n, 2);
      else
        byte(0xc6), be(n, 4);
    } else {
      if (n < 32)
        byte(static_cast<uint8_t>(0xa0 | n));
      else if (n <= 0xff)
        byte(0xd9), be(n, 1);
      else if (n <= 0xffff)
        byte(0xda), be(n, 2);
      else
        byte(0xdb), be(n, 4);
    }
    out.append(s);
  }

  void integer(int64_t v) {
    if (v >= 0) {
      auto u = static_cast<uint64_t>(v);
      if (u < 0x80) return byte(static_cast<uint8_t>(u));
      if (u <= 0xff) return byte(0xcc), be(u, 1);
      if (u <= 0xffff) return byte(0xcd), be(u, 2);
      if (u <= 0xffffffff) return byte(0xce), be(u, 4);
      return byte(0xcf), be(u, 8);
    }
    // The conversion keeps the two's complement bits, and be() writes just the low bytes: -32 is
    // the single byte e0, -33 becomes d0 df and -200 becomes d1 ff 38.
    auto u = static_cast<uint64_t>(v);
    if (v >= -32) return byte(static_cast<uint8_t>(u));
    if (v >= INT8_MIN) return byte(0xd0), be(u, 1);
    if (v >= INT16_MIN) return byte(0xd1), be(u, 2);
    if (v >= INT32_MIN) return byte(0xd2), be(u, 4);
    byte(0xd3), be(u, 8);
  }

  // As the host writes numbers: integers within int64 in their smallest
  // form, other binary floats as float64, the rest as decimal text.
  void number(const Number& n) {
    if (std::optional<int64_t> i = n.asInt64()) return integer(*i);
    if (n.form == Number::Float) {
      uint64_t bits;
      std::memcpy(&bits, &n.f, sizeof bits);
      return byte(0xcb), be(bits, 8);
    }
    // Text is parsed once more before it goes out, so that only a real number is sent; otherwise a
    // null takes its place.
    if (n.form == Number::Decimal && Number::parse(n.decimal)) return str(n.text());
    byte(0xc0);
  }
};

}  // namespace

DecodeResult decodeMsgpack(std::string_view bytes, const TypePtr& type) {
  if (!type) return util::Status::Error("no type to decode with");
  Decoder d(bytes);
  Value v;
  if (!d.decode(*type, 0, &v)) return util::Status::Error(d.error());
  // One value must account for the whole input: leftover bytes mean that the data and the type
  // disagree, even though the value itself decoded.
  if (!d.atEnd()) return util::Status::Error(std::to_string(d.remaining()) + " unexpected bytes after the value");
  return v;
}

// Without a type the value is written as a dynamic one that carries its own type, whereas
// decodeMsgpack() treats a missing type as an error.
std::string encodeMsgpack(const Value& value, const TypePtr& type) {
  Encoder e;
  e.encode(value, type ? *type : *Type::dynamic());
  return e.out;
}

}  // namespace tfkit
