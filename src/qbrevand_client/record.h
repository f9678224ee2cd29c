// Appliance object records as data: a record type is an ordered table of
// fields, and the JSON encoder, the strict decoder, the text form of log
// lines and the masking of secrets are all derived from that one table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/status.h"

namespace qbrevand_client {

struct RecordType;

enum FieldKind { Int, Text, List, Block };

// clang-format off
// What an object's table says of a field beyond its key and kind. The one
// table drives every derivation; a flag changes only the columns it names
// (a field without flags: an optional attribute, read by the converter, sent
// when not zero or empty, filled by a reply, shown in log lines):
//
//   flag         schema              converter            encoder (request)     decoder (reply)  text form, masking
//   Sensitive    sensitive                                masked in log lines                    masked, raw replies too
//   UrlUserinfo  sensitive                                user:password masked                   user:password masked
//                                                         in log lines
//   AlwaysSent                                            sent when zero/empty
//   WhenSet                          read only when set   unset: zero, left out
//   Unread                           never read           (zero: left out)
//   NoAttribute  no attribute        never read           (zero: left out)
//   Extra                                                                       never filled     not shown
//   NotDecoded                                                                  never filled     shown, empty
//   ByMap                            list items read
//                                    whole, by the mapper
//   AnyCount     list of any length  first item only
//   Key          change replaces
//   Required     required
//   Computed     optional, computed
//
// SchemaOnly (Extra | Unread) is an attribute that never reaches the wire.
// A record type's sendAll makes every field AlwaysSent.
// clang-format on
enum FieldFlag : unsigned {
  Sensitive = 1u << 0,
  AlwaysSent = 1u << 1,
  WhenSet = 1u << 2,
  Unread = 1u << 3,
  NoAttribute = 1u << 4,
  ByMap = 1u << 5,
  Key = 1u << 6,
  Required = 1u << 7,
  Computed = 1u << 8,
  Extra = 1u << 9,
  NotDecoded = 1u << 13,
  UrlUserinfo = 1u << 15,
  AnyCount = 1u << 20,
  SchemaOnly = Extra | Unread,
};

// One row of a record table: constant data, so that the tables of every
// object are laid out by the compiler and need no code at start-up.
// (The members are in the order that leaves no padding: the tables are
// relocated when the provider is loaded, so their size is start-up time.)
struct Field {
  std::string_view key;                // JSON key
  const RecordType* nested = nullptr;  // List and Block
  std::string_view attr;               // attribute name where the naming rule does not give it
  FieldKind kind = Text;
  unsigned flags = 0;

  // A row of an Int or Text field, as tables write it: {"name", Text, Key}.
  constexpr Field(std::string_view k, FieldKind kd, unsigned fl = 0, std::string_view a = {})
      : key(k), attr(a), kind(kd), flags(fl) {}
  // A row of a List or Block field, with the table of its items; tables
  // write it as ListOf or BlockOf.
  static constexpr Field nesting(std::string_view k, FieldKind kd, const RecordType& n, unsigned fl = 0,
                                 std::string_view a = {}) {
    Field f(k, kd, fl, a);
    f.nested = &n;
    return f;
  }
};
static_assert(sizeof(Field) == 48);

// A record type: its fields in the order the appliance's JSON has them.
struct RecordType {
  std::span<const Field> fields;
  bool sendAll = false;  // every field is sent, zero values included
};

// A record type together with the array of its fields, for tables written as
//   constexpr Record Thing({{"name", Text, Key}, {"size", Int}});
// It is never copied (its fields would be left behind); a table that other
// files name is exported as the RecordType part of it.
template <std::size_t N>
struct Record : RecordType {
  Field storage[N];

  constexpr Record(const Field (&f)[N], bool all = false) : Record(f, all, std::make_index_sequence<N>()) {}
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

 private:
  template <std::size_t... I>
  constexpr Record(const Field (&f)[N], bool all, std::index_sequence<I...>)
      : RecordType{{storage, N}, all}, storage{f[I]...} {}
};

// The fields of a table but the one of `key`, which it holds, in their order.
// (Fields, not a Record: a record returned by a function points into itself,
// which a compiler may then refuse to read in a constant expression.)
template <std::size_t N>
constexpr std::array<Field, N - 1> withoutField(const Field (&f)[N], std::string_view key) {
  std::size_t skip = 0;
  while (f[skip].key != key) ++skip;
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Field, N - 1>{f[I < skip ? I : I + 1]...};
  }
  (std::make_index_sequence<N - 1>());
}

// Shorthands for tables.
constexpr Field ListOf(std::string_view key, const RecordType& r, unsigned flags = 0, std::string_view attr = {}) {
  return Field::nesting(key, List, r, flags, attr);
}
constexpr Field BlockOf(std::string_view key, const RecordType& r, unsigned flags = 0, std::string_view attr = {}) {
  return Field::nesting(key, Block, r, flags, attr);
}

// A filled record. Block fields hold zero or one item in `items`.
struct Rec {
  struct Slot {
    int64_t i = 0;
    std::string s;
    std::vector<Rec> items;
    bool sendEmpty = false;  // a 0 or "" sent all the same: the value it replaces
  };
  const RecordType* type = nullptr;
  std::vector<Slot> slots;

  explicit Rec(const RecordType& t) : type(&t), slots(t.fields.size()) {}
  Slot* slot(std::string_view key);
  const Slot* slot(std::string_view key) const;
  std::string text(std::string_view key) const;  // a text field's value, "" when absent
  int64_t integer(std::string_view key) const;
};

// The attribute name of a field: its own, else the JSON key with "-" as "_",
// "id" as "id2" and "provider" as "provider2". Constant, so that the
// compiler's check of a descriptor names attributes by the same rule.
constexpr std::string attributeName(const Field& f) {
  if (!f.attr.empty()) return std::string(f.attr);
  if (f.key == "id") return "id2";
  if (f.key == "provider") return "provider2";
  std::string a(f.key);
  for (char& c : a)
    if (c == '-') c = '_';
  return a;
}

// The JSON key that an attribute of a list item read whole (as a map of its
// attributes) is taken for: its name with "_" as "-".
constexpr std::string mappedKey(std::string_view attr) {
  std::string key(attr);
  for (char& c : key)
    if (c == '_') c = '-';
  return key;
}

// Compact JSON in declared order, emptiness rule applied; "<", ">" and "&"
// escaped. With mask set, sensitive values are replaced by the mask text.
util::Result<std::string> encode(const Rec& r, bool mask = false);

// One JSON object (or null) whose members match fields by key, exactly or
// else without regard to case; kinds checked, unknown members ignored. A
// failure's message never quotes the reply's bytes.
util::Result<Rec> decode(std::string_view body, const RecordType& type);
// The same, with costlyToken(body) taken already.
util::Result<Rec> decode(std::string_view body, const RecordType& type, const util::Status& verdict);

// The text form used in log lines: "{a b {c} [d]}", secrets masked.
std::string textForm(const Rec& r);

// A raw reply body as it may be shown: the values of every key that the
// record type marks sensitive masked at any depth, the user information of
// its URLs masked, the secrets in force (see secrets.h) masked wherever they
// stand, and no control character left raw. A body that is not JSON is shown
// only where the record type holds no secret key.
std::string maskRaw(std::string_view body, const RecordType& type);

extern const char* const kMask;

// The user information of a URL ("user:pass" in "scp://user:pass@host/f"):
// from after "://" (or the start) to the last "@"; a null view when none.
std::string_view urlUserinfo(std::string_view url);
// The user information of a URL replaced by the mask; the rest as it is.
std::string maskUserinfo(std::string_view url);

// The values of a record that must never be shown, at any depth: its
// non-empty sensitive texts, and the user information of its URLs with the
// password in it on its own.
std::vector<std::string> secretValues(const Rec& r);

}  // namespace qbrevand_client
