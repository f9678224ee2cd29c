/*
 * Implements structural types, numbers that compare by exact value, and copy-on-write values that
 * may carry a type of their own. Numbers stored in different forms are reduced to one canonical
 * sign, digit string and power of ten before they are compared. Copying a value shares its heap
 * part, and the mutable accessors unshare that part first, so a change stays out of the copies. A
 * value with its own type wraps an untyped inner value and repeats its kind, so the accessors look
 * through the wrapper. The last functions link the halves, making a null value from a type and a
 * type from a value.
 */
#include "tfkit/value.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tfkit {

// ---- types ----------------------------------------------------------------

namespace {

TypePtr primitive(Type::Kind k) {
  auto t = std::make_shared<Type>();
  t->kind = k;
  return t;
}

// A null element type is replaced by dynamic here, so a collection built through the factories has
// an element type that can be dereferenced.
TypePtr collection(Type::Kind k, TypePtr elem) {
  auto t = std::make_shared<Type>();
  t->kind = k;
  t->elem = elem ? std::move(elem) : Type::dynamic();
  return t;
}

// A missing element type stands for dynamic.
bool sameType(const TypePtr& a, const TypePtr& b) {
  // The primitive factories hand out one shared instance each, so this pointer test settles most
  // primitive comparisons; it also covers two nulls.
  if (a == b) return true;
  return (a ? *a : *Type::dynamic()) == (b ? *b : *Type::dynamic());
}

}  // namespace

TypePtr Type::string() {
  static const TypePtr t = primitive(String);
  return t;
}
TypePtr Type::number() {
  static const TypePtr t = primitive(Number);
  return t;
}
TypePtr Type::boolean() {
  static const TypePtr t = primitive(Bool);
  return t;
}
TypePtr Type::dynamic() {
  static const TypePtr t = primitive(Dynamic);
  return t;
}
TypePtr Type::list(TypePtr elem) { return collection(List, std::move(elem)); }
TypePtr Type::set(TypePtr elem) { return collection(Set, std::move(elem)); }
TypePtr Type::map(TypePtr elem) { return collection(Map, std::move(elem)); }

TypePtr Type::object(std::map<std::string, TypePtr> attrs) {
  auto t = std::make_shared<Type>();
  t->kind = Object;
  // A null attribute type becomes dynamic, as in collection(); tuple() does the same for its
  // elements.
  for (auto& [name, at] : attrs) t->attrs.emplace(name, at ? at : dynamic());
  return t;
}

TypePtr Type::tuple(std::vector<TypePtr> elems) {
  auto t = std::make_shared<Type>();
  t->kind = Tuple;
  for (auto& e : elems) t->elems.push_back(e ? e : dynamic());
  return t;
}

// Structural comparison, recursing through sameType(): two separately built list(string) types are
// equal, while a list and a set of the same element type are not.
bool Type::operator==(const Type& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case List:
    case Set:
    case Map: return sameType(elem, o.elem);
    case Object: {
      if (attrs.size() != o.attrs.size()) return false;
      // Both maps iterate in name order and have equal size, so walking them in step pairs up the
      // attributes without lookups.
      for (auto a = attrs.begin(), b = o.attrs.begin(); a != attrs.end(); ++a, ++b)
        if (a->first != b->first || !sameType(a->second, b->second)) return false;
      return true;
    }
    case Tuple: {
      if (elems.size() != o.elems.size()) return false;
      for (size_t i = 0; i < elems.size(); ++i)
        if (!sameType(elems[i], o.elems[i])) return false;
      return true;
    }
    default: return true;
  }
}

// ---- numbers --------------------------------------------------------------

namespace {

// Longest plain text a decimal may expand to; bounds what an exponent in the
// input can make us allocate.
constexpr size_t kMaxPlainLength = 4096;

// A number exactly: (-1)^neg * digits * 10^exp, digits without leading or
// trailing zeros (empty for zero).
struct Exact {
  bool neg = false;
  std::string digits;
  int64_t exp = 0;
  // Memberwise comparison equals numeric comparison only for normalized values: 15 * 10^2 and 150
  // * 10^1 are the same number but would differ here.
  bool operator==(const Exact&) const = default;
};

// Brings a number to its one canonical form. Trailing zeros move into the exponent, so digits
// "0150" with exp 1 become "15" with exp 2.
void normalize(Exact& e) {
  size_t lead = e.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    // Resetting the whole struct also drops the sign and exponent, so "-0" and "0e5" both equal
    // plain zero.
    e = Exact{};
    return;
  }
  e.digits.erase(0, lead);
  size_t last = e.digits.find_last_not_of('0');
  e.exp += static_cast<int64_t>(e.digits.size() - 1 - last);
  e.digits.resize(last + 1);
}

// Computes the length plainText() would produce without building the string, so that an oversized
// exponent is refused before anything is allocated for it.
size_t plainLength(const Exact& e) {
  if (e.digits.empty()) return 1;
  size_t n = e.neg ? 1 : 0;
  if (e.exp >= 0) return n + e.digits.size() + static_cast<size_t>(e.exp);
  size_t frac = static_cast<size_t>(-e.exp);
  // The extra characters are the point and, when no digit stands before it, a leading zero. For
  // -0.05, digits "5" and exp -2 give 1 + 2 + 1 + 1 = 5.
  return n + std::max(e.digits.size(), frac) + 1 + (frac >= e.digits.size() ? 1 : 0);
}

// Reads an optional sign, digits with an optional point, and an optional exponent; the whole text
// must match. "1.50e3" collects "150" with two fraction digits, so exp is 3 - 2 = 1, and
// normalizing gives "15" with exp 2.
std::optional<Exact> parseExact(std::string_view s) {
  Exact e;
  size_t p = 0;
  if (p < s.size() && (s[p] == '-' || s[p] == '+')) e.neg = s[p++] == '-';
  size_t mantissaDigits = 0;
  int64_t fracDigits = 0;
  while (p < s.size() && s[p] >= '0' && s[p] <= '9') e.digits += s[p++], ++mantissaDigits;
  if (p < s.size() && s[p] == '.') {
    ++p;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') e.digits += s[p++], ++mantissaDigits, ++fracDigits;
  }
  // Accepts "5." and ".5", since digits on either side of the point suffice, but refuses an empty
  // text, a lone sign or a lone point.
  if (mantissaDigits == 0) return std::nullopt;
  int64_t exponent = 0;
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
    ++p;
    bool eneg = false;
    if (p < s.size() && (s[p] == '-' || s[p] == '+')) eneg = s[p++] == '-';
    size_t start = p;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
      // Anything past this bound is rejected below anyway; stop it growing.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[p] - '0');
      ++p;
    }
    if (p == start) return std::nullopt;
    if (eneg) exponent = -exponent;
  }
  if (p != s.size()) return std::nullopt;
  e.exp = exponent - fracDigits;
  normalize(e);
  // Checked after normalizing, so a zero with a huge exponent still passes, as does a long text
  // whose surplus is only redundant zeros.
  if (plainLength(e) > kMaxPlainLength) return std::nullopt;
  return e;
}

// Little-endian decimal digits times a small factor, in place.
void multiplyDigits(std::vector<uint8_t>& d, unsigned factor) {
  // The carry can exceed one digit, so what is left after the last digit is appended digit by
  // digit: 9 * 5 turns {9} into {5, 4}, which reads 45.
  unsigned carry = 0;
  for (uint8_t& x : d) {
    unsigned v = x * factor + carry;
    x = static_cast<uint8_t>(v % 10);
    carry = v / 10;
  }
  while (carry) d.push_back(static_cast<uint8_t>(carry % 10)), carry /= 10;
}

// The exact decimal value of a finite double.
Exact exactOfDouble(double f) {
  Exact e;
  if (f == 0) return e;
  int binExp = 0;
  double m = std::frexp(std::fabs(f), &binExp);  // |f| = m * 2^binExp, m in [0.5, 1)
  // A double has 53 significant bits, so scaling m by 2^53 gives an integer without loss. Halving
  // it while it is even then shortens the multiplication loops: 0.5 becomes 1 * 2^-1, which yields
  // digit 5 with exp -1.
  auto mant = static_cast<uint64_t>(std::ldexp(m, 53));
  binExp -= 53;
  while (binExp < 0 && (mant & 1) == 0) mant >>= 1, ++binExp;
  std::vector<uint8_t> d;
  for (uint64_t v = mant; v; v /= 10) d.push_back(static_cast<uint8_t>(v % 10));
  if (binExp >= 0) {
    for (int i = 0; i < binExp; ++i) multiplyDigits(d, 2);
  } else {
    // m * 2^-k = m * 5^k / 10^k
    for (int i = 0; i < -binExp; ++i) multiplyDigits(d, 5);
    e.exp = binExp;
  }
  e.neg = f < 0;
  e.digits.assign(d.size(), '0');
  for (size_t i = 0; i < d.size(); ++i) e.digits[d.size() - 1 - i] = static_cast<char>('0' + d[i]);
  normalize(e);
  return e;
}

// Gives the three number forms one comparable shape; the result is empty for infinities, NaN and
// decimal texts that parseExact() refuses.
std::optional<Exact> exactOf(const Number& n) {
  switch (n.form) {
    case Number::Int: return parseExact(std::to_string(n.i));
    case Number::Float:
      if (!std::isfinite(n.f)) return std::nullopt;
      return exactOfDouble(n.f);
    case Number::Decimal: return parseExact(n.decimal);
  }
  return std::nullopt;
}

// Writes the number without an exponent: "15" with exp 2 gives 1500, with exp -1 gives 1.5, and
// with exp -3 gives 0.015. The input's size must already be bounded, since the zeros are written
// out in full.
std::string plainText(const Exact& e) {
  if (e.digits.empty()) return "0";
  std::string out = e.neg ? "-" : "";
  if (e.exp >= 0) return out + e.digits + std::string(static_cast<size_t>(e.exp), '0');
  size_t frac = static_cast<size_t>(-e.exp);
  if (e.digits.size() > frac)
    return out + e.digits.substr(0, e.digits.size() - frac) + "." + e.digits.substr(e.digits.size() - frac);
  return out + "0." + std::string(frac - e.digits.size(), '0') + e.digits;
}

std::optional<int64_t> int64OfExact(const Exact& e) {
  if (e.digits.empty()) return 0;
  // Trailing zeros have been moved into the exponent, so a negative one means a real fraction:
  // "1.0" has exp 0 and passes, "1.5" has exp -1 and fails.
  if (e.exp < 0 || e.digits.size() + static_cast<size_t>(e.exp) > 19) return std::nullopt;
  uint64_t v = 0;
  for (char c : e.digits) v = v * 10 + static_cast<uint64_t>(c - '0');
  for (int64_t i = 0; i < e.exp; ++i) v *= 10;  // at most 19 digits: no overflow of uint64
  // The negative range reaches one further than the positive one.
  const uint64_t limit = e.neg ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  if (v > limit) return std::nullopt;
  // INT64_MIN is returned by name because its magnitude, 2^63, does not fit int64_t and could not
  // be negated there.
  if (e.neg) return v == (uint64_t{1} << 63) ? INT64_MIN : -static_cast<int64_t>(v);
  return static_cast<int64_t>(v);
}

}  // namespace

// An integer that fits int64 becomes an Int however it was written, so "1e3" and "1000.0" both
// give 1000. Anything else that parses keeps its text, so no precision is lost.
std::optional<Number> Number::parse(std::string_view text) {
  std::optional<Exact> e = parseExact(text);
  if (!e) return std::nullopt;
  if (std::optional<int64_t> i = int64OfExact(*e)) return ofInt(*i);
  return ofDecimal(std::string(text));
}

std::optional<int64_t> Number::asInt64() const {
  switch (form) {
    case Int: return i;
    case Float:
      // 2^63 is exact as a double while INT64_MAX is not: compare against it.
      if (!std::isfinite(f) || f != std::trunc(f) || f < -9223372036854775808.0 || f >= 9223372036854775808.0)
        return std::nullopt;
      return static_cast<int64_t>(f);
    case Decimal: {
      std::optional<Exact> e = parseExact(decimal);
      if (!e) return std::nullopt;
      return int64OfExact(*e);
    }
  }
  return std::nullopt;
}

std::string Number::text() const {
  switch (form) {
    case Int: return std::to_string(i);
    case Float: {
      if (std::isnan(f)) return "nan";
      if (std::isinf(f)) return f < 0 ? "-inf" : "inf";
      char buf[1100];  // fixed notation of the largest double is ~310 digits
      // Without a precision argument this writes the fewest digits that read back as the same
      // double, so 0.1 prints as "0.1" although its exact binary value is longer.
      auto res = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
      return std::string(buf, res.ptr);
    }
    case Decimal: {
      // A decimal is expanded to plain notation, and a text that does not parse is returned
      // unchanged.
      std::optional<Exact> e = parseExact(decimal);
      return e ? plainText(*e) : decimal;
    }
  }
  return {};
}

bool Number::operator==(const Number& o) const {
  if (form == Int && o.form == Int) return i == o.i;
  if (form == Float && o.form == Float) return f == o.f;
  // An infinity can only equal another Float, which the line above has handled; NaN equals
  // nothing, itself included.
  if ((form == Float && !std::isfinite(f)) || (o.form == Float && !std::isfinite(o.f))) return false;
  std::optional<Exact> a = exactOf(*this), b = exactOf(o);
  if (a && b) return *a == *b;
  // Malformed decimal texts only equal themselves.
  return !a && !b && form == Decimal && o.form == Decimal && decimal == o.decimal;
}

// ---- values ---------------------------------------------------------------

struct Value::Rep {
  // A new part starts with the one reference of the value that creates it. There is no virtual
  // destructor, so release() must delete through the concrete type.
  std::atomic<uint32_t> refs{1};
};
struct Value::StringRep : Rep {
  std::string s;
};
struct Value::NumberRep : Rep {
  tfkit::Number n;
};
struct Value::ListRep : Rep {
  std::vector<Value> items;
};
struct Value::MapRep : Rep {
  std::map<std::string, Value> attrs;
};
struct Value::TypedRep : Rep {
  TypePtr type;
  // Never typed itself: setDynamicType() wraps only untyped values and replaces the type of a
  // wrapped one, so a single step reaches the contents.
  Value inner;
};

Value::Value(const Value& o) noexcept
    : kind_(o.kind_), inline_(o.inline_), isFloat_(o.isFloat_), typed_(o.typed_), bool_(o.bool_), i_(o.i_) {
  // Copying i_ has also carried over rep_, which shares its storage. Relaxed order is enough
  // because the source's own reference keeps the part alive meanwhile.
  if (shared()) rep_->refs.fetch_add(1, std::memory_order_relaxed);
}

Value::Value(Value&& o) noexcept
    : kind_(o.kind_), inline_(o.inline_), isFloat_(o.isFloat_), typed_(o.typed_), bool_(o.bool_), i_(o.i_) {
  // The reference now belongs to the new value; clearing these stops the source's destructor from
  // dropping it a second time.
  o.kind_ = Null;
  o.typed_ = o.inline_ = false;
}

Value& Value::operator=(const Value& o) noexcept {
  if (this != &o) {
    // The copy takes its own reference before the old contents go, which matters when o is an
    // element of this very value.
    Value copy(o);
    *this = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& o) noexcept {
  if (this != &o) {
    // o may live inside this value (v = std::move(v.items()[0])): take it
    // first, and let the old contents go only once it is safe.
    Value taken(std::move(o));
    std::swap(kind_, taken.kind_);
    std::swap(inline_, taken.inline_);
    std::swap(isFloat_, taken.isFloat_);
    std::swap(typed_, taken.typed_);
    std::swap(bool_, taken.bool_);
    std::swap(i_, taken.i_);
  }
  return *this;
}

Value::~Value() { release(); }

// Drops this value's reference and deletes the part if it was the last. rep_ is left dangling, so
// a caller that lives on must overwrite it at once, as own() does.
void Value::release() noexcept {
  if (!shared()) return;
  if (rep_->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  // Must come before the switch: a wrapper repeats its inner value's kind, so kind_ alone would
  // pick the wrong type to delete.
  if (typed_) {
    delete static_cast<TypedRep*>(rep_);
    return;
  }
  switch (kind_) {
    case String: delete static_cast<StringRep*>(rep_); break;
    case Number: delete static_cast<NumberRep*>(rep_); break;
    case List: delete static_cast<ListRep*>(rep_); break;
    default: delete static_cast<MapRep*>(rep_); break;
  }
}

const Value& Value::untyped() const { return typed_ ? static_cast<const TypedRep*>(rep_)->inner : *this; }

// Makes the heap part exclusive to this value before a write. The copy is one level deep: nested
// values are copied as values and go on sharing their parts until they are written to themselves.
void Value::own() {
  if (!shared() || rep_->refs.load(std::memory_order_acquire) == 1) return;
  Rep* copy = nullptr;
  if (typed_) {
    auto* t = static_cast<const TypedRep*>(rep_);
    copy = new TypedRep{{}, t->type, t->inner};
  } else {
    switch (kind_) {
      case String: copy = new StringRep{{}, static_cast<const StringRep*>(rep_)->s}; break;
      case Number: copy = new NumberRep{{}, static_cast<const NumberRep*>(rep_)->n}; break;
      case List: copy = new ListRep{{}, static_cast<const ListRep*>(rep_)->items}; break;
      default: copy = new MapRep{{}, static_cast<const MapRep*>(rep_)->attrs}; break;
    }
  }
  // Done only after copying, since the old part must stay alive while it is read and other holders
  // may let go of it in the meantime.
  release();
  rep_ = copy;
}

// Unshares down to the contents. Owning the wrapper alone is not enough: copying it adds a
// reference to the inner part, which must then be unshared as well.
Value& Value::ownUntyped() {
  if (!typed_) {
    own();
    return *this;
  }
  own();
  Value& inner = static_cast<TypedRep*>(rep_)->inner;
  inner.own();
  return inner;
}

Value Value::string(std::string s) {
  Value v;
  v.kind_ = String;
  v.rep_ = new StringRep{{}, std::move(s)};
  return v;
}

// Ints and floats live in the value itself, without allocation; only a Decimal, which carries
// text, needs a heap part.
Value Value::number(tfkit::Number n) {
  Value v;
  v.kind_ = Number;
  if (n.form == tfkit::Number::Int) {
    v.inline_ = true;
    v.i_ = n.i;
  } else if (n.form == tfkit::Number::Float) {
    v.inline_ = v.isFloat_ = true;
    v.f_ = n.f;
  } else {
    v.rep_ = new NumberRep{{}, std::move(n)};
  }
  return v;
}

Value Value::boolean(bool b) {
  Value v;
  v.kind_ = Bool;
  v.bool_ = b;
  return v;
}

Value Value::list(std::vector<Value> items) {
  Value v;
  v.kind_ = List;
  v.rep_ = new ListRep{{}, std::move(items)};
  return v;
}

Value Value::map(std::map<std::string, Value> entries) {
  Value v;
  v.kind_ = Map;
  v.rep_ = new MapRep{{}, std::move(entries)};
  return v;
}

Value Value::object(std::map<std::string, Value> attrs) {
  Value v = map(std::move(attrs));
  v.kind_ = Object;
  return v;
}

namespace {

// What an accessor answers for a value of another kind: made on first use,
// so that no code runs for it when the program starts.
template <class T>
const T& none() {
  static const T empty;
  return empty;
}

const char* kindName(Value::Kind k) {
  // Indexed by the enum's value, so the names must stay in the order of Value::Kind.
  static const char* const names[] = {"null", "unknown", "string", "number", "bool", "list", "map", "object"};
  return names[k];
}

}  // namespace

const std::string& Value::str() const {
  const Value& v = untyped();
  return v.kind_ == String ? static_cast<const StringRep*>(v.rep_)->s : none<std::string>();
}

// Rebuilds a Number from the inline form or copies the stored one; another kind gives a default
// Number.
tfkit::Number Value::num() const {
  const Value& v = untyped();
  if (v.kind_ != Number) return tfkit::Number{};
  if (!v.inline_) return static_cast<const NumberRep*>(v.rep_)->n;
  return v.isFloat_ ? tfkit::Number::ofFloat(v.f_) : tfkit::Number::ofInt(v.i_);
}

bool Value::boolean() const {
  const Value& v = untyped();
  return v.kind_ == Bool && v.bool_;
}

const std::vector<Value>& Value::items() const {
  const Value& v = untyped();
  return v.kind_ == List ? static_cast<const ListRep*>(v.rep_)->items : none<std::vector<Value>>();
}

std::vector<Value>& Value::items() {
  // Unlike the const overload, this throws for another kind, because the shared empty vector must
  // not be handed out for writing.
  if (kind_ != List) throw std::logic_error(std::string("the items of a value of kind ") + kindName(kind()));
  // Fetch the reference again after copying the value: a copy shares this vector, so a write
  // through an older reference would show in both.
  return static_cast<ListRep*>(ownUntyped().rep_)->items;
}

const std::map<std::string, Value>& Value::attrs() const {
  const Value& v = untyped();
  return v.kind_ == Map || v.kind_ == Object ? static_cast<const MapRep*>(v.rep_)->attrs
                                             : none<std::map<std::string, Value>>();
}

std::map<std::string, Value>& Value::attrs() {
  if (kind_ != Map && kind_ != Object)
    throw std::logic_error(std::string("the attributes of a value of kind ") + kindName(kind()));
  return static_cast<MapRep*>(ownUntyped().rep_)->attrs;
}

// Returns a null pointer for a value without a type of its own.
const TypePtr& Value::dynamicType() const {
  return typed_ ? static_cast<const TypedRep*>(rep_)->type : none<TypePtr>();
}

// Adds, replaces or, given null, removes the value's own type; the contents and kind stay the
// same.
void Value::setDynamicType(TypePtr type) {
  if (typed_) {
    if (!type) {
      // Takes a reference to the contents before the assignment releases the wrapper that holds
      // them.
      Value inner = static_cast<const TypedRep*>(rep_)->inner;
      *this = std::move(inner);
      return;
    }
    // Other copies may share the wrapper, and they must keep their old type.
    own();
    static_cast<TypedRep*>(rep_)->type = std::move(type);
    return;
  }
  if (!type) return;
  // Saved first because moving *this into the wrapper leaves the kind Null.
  Kind k = kind();
  auto* t = new TypedRep{{}, std::move(type), std::move(*this)};
  kind_ = k;
  // These described the contents, which now live in the inner value; here rep_ points at the
  // wrapper.
  inline_ = isFloat_ = bool_ = false;
  typed_ = true;
  rep_ = t;
}

// Searches nested lists, maps and objects for an unknown; null counts as known.
bool Value::whollyKnown() const {
  switch (kind_) {
    case Unknown: return false;
    case List:
      for (const Value& v : items())
        if (!v.whollyKnown()) return false;
      return true;
    case Map:
    case Object:
      for (const auto& [k, v] : attrs())
        if (!v.whollyKnown()) return false;
      return true;
    default: return true;
  }
}

const Value* Value::get(const std::string& name) const {
  if (kind_ != Map && kind_ != Object) return nullptr;
  const auto& a = attrs();
  auto it = a.find(name);
  return it == a.end() ? nullptr : &it->second;
}

Value* Value::get(const std::string& name) {
  if (kind_ != Map && kind_ != Object) return nullptr;
  if (!static_cast<const Value&>(*this).get(name)) return nullptr;  // no copy for a miss
  // The search is repeated because attrs() may have replaced the map with a private copy, so a
  // pointer found before it could belong to other holders.
  auto& a = attrs();
  auto it = a.find(name);
  return it == a.end() ? nullptr : &it->second;
}

// Compares kind and contents and ignores a value's own type. A map and an object with the same
// entries differ, because their kinds do.
bool Value::operator==(const Value& o) const {
  if (kind_ != o.kind_) return false;
  const Value& a = untyped();
  const Value& b = o.untyped();
  if (!a.typed_ && !b.typed_ && a.shared() && a.rep_ == b.rep_) return true;  // the same shared part
  switch (kind_) {
    case Null:
    case Unknown: return true;
    case String: return a.str() == b.str();
    case Number:
      if (a.inline_ && b.inline_ && !a.isFloat_ && !b.isFloat_) return a.i_ == b.i_;
      return a.num() == b.num();
    case Bool: return a.bool_ == b.bool_;
    case List: return a.items() == b.items();
    case Map:
    case Object: return a.attrs() == b.attrs();
  }
  return false;
}

namespace {

bool isBlockCollection(const TypePtr& t) {
  return t && (t->kind == Type::List || t->kind == Type::Set || t->kind == Type::Map) && t->elem &&
         t->elem->kind == Type::Object;
}

}  // namespace

// Collections of objects become empty rather than null, a set as an empty list. An object type
// gives an object: {name: string, rule: list(object)} yields name null and rule []. A nested plain
// object attribute is just null.
Value nullOf(const TypePtr& type) {
  if (!type) return Value::null();
  if (isBlockCollection(type)) return type->kind == Type::Map ? Value::map({}) : Value::list({});
  if (type->kind != Type::Object) return Value::null();
  std::map<std::string, Value> attrs;
  for (const auto& [name, at] : type->attrs) attrs.emplace(name, isBlockCollection(at) ? nullOf(at) : Value::null());
  return Value::object(std::move(attrs));
}

// The value's own type wins unless it is dynamic. Otherwise a list becomes a tuple and a map an
// object, since their members may differ in type: ["a", 1] gives tuple(string, number).
TypePtr inferType(const Value& v) {
  if (v.dynamicType() && v.dynamicType()->kind != Type::Dynamic) return v.dynamicType();
  switch (v.kind()) {
    case Value::String: return Type::string();
    case Value::Number: return Type::number();
    case Value::Bool: return Type::boolean();
    case Value::List: {
      std::vector<TypePtr> elems;
      for (const Value& item : v.items()) elems.push_back(inferType(item));
      return Type::tuple(std::move(elems));
    }
    case Value::Map:
    case Value::Object: {
      std::map<std::string, TypePtr> attrs;
      for (const auto& [k, item] : v.attrs()) attrs.emplace(k, inferType(item));
      return Type::object(std::move(attrs));
    }
    // Null and unknown reveal nothing about their type.
    default: return Type::dynamic();
  }
}

}  // namespace tfkit
