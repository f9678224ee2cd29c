// Values and types as the host exchanges them: every value is null, unknown or
// known at every depth, and is always read against a type that our own schema
// implies.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/status.h"

namespace tfkit {

struct Type;
using TypePtr = std::shared_ptr<const Type>;

struct Type {
  enum Kind { String, Number, Bool, List, Set, Map, Object, Tuple, Dynamic };
  Kind kind = Dynamic;
  TypePtr elem;                          // List, Set, Map
  std::map<std::string, TypePtr> attrs;  // Object (sorted by name, as the host writes them)
  std::vector<TypePtr> elems;            // Tuple

  static TypePtr string();
  static TypePtr number();
  static TypePtr boolean();
  static TypePtr dynamic();
  static TypePtr list(TypePtr elem);
  static TypePtr set(TypePtr elem);
  static TypePtr map(TypePtr elem);
  static TypePtr object(std::map<std::string, TypePtr> attrs);
  static TypePtr tuple(std::vector<TypePtr> elems);

  // The host's type notation: "string", ["list","string"], ["object",{...}].
  std::string json() const;
  // Parses that notation; nullptr when it is malformed.
  static TypePtr fromJson(std::string_view text);
  bool operator==(const Type& o) const;
};

// A number as the host may send it: a 64-bit integer, a binary float, or a
// decimal text too large or too precise for either. Reading it as an integer
// never wraps.
struct Number {
  enum Form { Int, Float, Decimal } form = Int;
  int64_t i = 0;
  double f = 0;
  std::string decimal;  // Decimal form: the text as received

  static Number ofInt(int64_t v) { return Number{Int, v, 0, {}}; }
  static Number ofFloat(double v) { return Number{Float, 0, v, {}}; }
  static Number ofDecimal(std::string t) { return Number{Decimal, 0, 0, std::move(t)}; }
  // Reads a decimal text ("42", "-0.1", "1.5e3"): Int form when it is an
  // integer within int64, Decimal form (the text as given) otherwise; nothing
  // when it is not a number or its plain form would exceed 4096 characters.
  static std::optional<Number> parse(std::string_view text);
  // The value as a signed 64-bit integer; nothing when it has a fraction or
  // lies outside that range.
  std::optional<int64_t> asInt64() const;
  std::string text() const;  // plain decimal, no exponent
  bool operator==(const Number& o) const;
};

// A value is 16 bytes: the kind and, inline, a bool, an integer or a binary
// float; texts, decimals, collections and a dynamic type live in a shared,
// reference-counted part that is copied only when a copy is changed. A list
// of ten million nulls, which the host sends in under 10 MiB, so costs
// 160 MB rather than gigabytes.
class Value {
 public:
  enum Kind { Null, Unknown, String, Number, Bool, List, Map, Object };

  Value() noexcept {}
  Value(const Value& o) noexcept;
  Value(Value&& o) noexcept;
  Value& operator=(const Value& o) noexcept;
  Value& operator=(Value&& o) noexcept;
  ~Value();

  static Value null() { return Value(); }
  static Value unknown() {
    Value v;
    v.kind_ = Unknown;
    return v;
  }
  static Value string(std::string s);
  static Value number(tfkit::Number n);
  static Value integer(int64_t i) { return number(tfkit::Number::ofInt(i)); }
  static Value boolean(bool b);
  static Value list(std::vector<Value> items);  // also sets and tuples
  static Value map(std::map<std::string, Value> entries);
  static Value object(std::map<std::string, Value> attrs);

  Kind kind() const { return static_cast<Kind>(kind_); }
  bool isNull() const { return kind_ == Null; }
  bool isUnknown() const { return kind_ == Unknown; }
  bool isKnown() const { return kind_ != Unknown; }
  // True when no unknown stands anywhere inside.
  bool whollyKnown() const;

  // The text of a string, "" for any other kind.
  const std::string& str() const;
  // The number of a number, 0 for any other kind.
  tfkit::Number num() const;
  bool boolean() const;
  // Items of a list and attributes or entries of a map or object. The const
  // forms give an empty collection for any other kind; the mutable forms
  // throw std::logic_error there, so that a write can never be lost.
  const std::vector<Value>& items() const;
  std::vector<Value>& items();
  const std::map<std::string, Value>& attrs() const;
  std::map<std::string, Value>& attrs();
  // Object attribute or map entry; nullptr when absent.
  const Value* get(const std::string& name) const;
  Value* get(const std::string& name);

  // For a value decoded under the dynamic pseudo-type: its concrete type, so
  // that it is written back the same way; null when there is none.
  const TypePtr& dynamicType() const;
  void setDynamicType(TypePtr type);

  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }

 private:
  struct Rep;
  struct StringRep;
  struct NumberRep;
  struct ListRep;
  struct MapRep;
  struct TypedRep;

  bool shared() const { return typed_ || (!inline_ && kind_ != Null && kind_ != Unknown && kind_ != Bool); }
  const Value& untyped() const;
  Value& ownUntyped();  // the value itself, or its own copy of a typed value's inner one
  void own();           // makes the shared part this value's alone
  void release() noexcept;

  uint8_t kind_ = Null;
  bool inline_ = false;  // Number: held in i_ (Int) or f_ (Float) rather than in a NumberRep
  bool isFloat_ = false;
  bool typed_ = false;  // rep_ is a TypedRep around the value proper
  bool bool_ = false;
  union {
    int64_t i_ = 0;
    double f_;
    Rep* rep_;
  };
};

// A value of the given type with every attribute null and every nested list
// empty; what an absent object looks like when it must not be null.
// Only collections of objects count as nested lists (they are blocks); an
// attribute of any other type, a nested object included, is null. A type other
// than an object or a collection of objects gives a plain null.
Value nullOf(const TypePtr& type);

// The type a value is written with under the dynamic pseudo-type when it
// carries no dynamicType: lists become tuples, maps and objects objects, and
// nulls and unknowns dynamic.
TypePtr inferType(const Value& value);

// Codecs. Decoding checks the value against the type and reports the first
// problem; nothing in the input can crash or wrap.
using DecodeResult = util::Result<Value>;

// Encoding writes every object attribute of the type (absent ones as null)
// and drops attributes the type lacks. A string, number or bool where another
// of the three is expected is converted when its text allows it; any other
// value that does not fit its type is written as null.

// msgpack, the host's DynamicValue encoding; unknowns travel as extensions.
// Refinements of unknowns are accepted and dropped; unknowns are always
// written plain, which every host version understands.
DecodeResult decodeMsgpack(std::string_view bytes, const TypePtr& type);
std::string encodeMsgpack(const Value& value, const TypePtr& type);

// JSON, the encoding of stored state. Unknowns and infinities cannot be
// written: they come out as null, so callers must not store them. Attributes
// that the type lacks are dropped on decode (the stored state may predate a
// schema change), missing ones become null.
DecodeResult decodeJson(std::string_view text, const TypePtr& type);
std::string encodeJson(const Value& value, const TypePtr& type);

}  // namespace tfkit
