// The resource data a callback works on: values read by attribute path and the
// identifier, over one object value and the block that describes it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tfkit/schema.h"
#include "tfkit/value.h"

namespace tfkit {

// A value read by path, in the schema's kinds. Unset values read as their
// zero: "" for text, 0 for integers, an empty list, a map with every key.
struct Datum {
  enum Kind { Text, Int, List, Map };
  Kind kind = Text;
  std::string text;
  int64_t integer = 0;
  std::vector<Datum> list;
  std::map<std::string, Datum> map;

  // The kit's text form: texts as they stand, integers in decimal, lists as
  // "[a b]", maps as "map[key:value ...]" with keys in order.
  std::string render() const;
};

class ResourceData {
 public:
  // state is an object value of the block's implied type (null reads as all
  // unset). The block must carry the `id` attribute for resources.
  ResourceData(std::shared_ptr<const Block> block, Value state);

  // Attribute paths: "name", "list.#", "list.0.field", "block.0.field",
  // "list.1" (a whole item as a map), "list" (the whole list), nested chains
  // of these. A path the schema does not know reads as the empty text.
  Datum get(std::string_view path) const;
  std::string getString(std::string_view path) const;
  int64_t getInt(std::string_view path) const;
  // True when the value at the path is present, known and not null.
  bool isSet(std::string_view path) const;
  // False when the value at the path, or a list or block on the way to it,
  // is not known yet (a plan's unknown); absent and null values are known.
  bool isKnown(std::string_view path) const;

  // The values read so far that do not fit their attribute's kind (an
  // integer beyond 64 bits or with a fraction reads as 0), each as the error
  // that validation gives, so that a callback refuses them rather than
  // leaving them out of what it sends.
  const Diagnostics& readErrors() const { return readErrors_; }

  std::string Id() const;
  void SetId(std::string id);

  // The whole resource data in the kit's text form (a map of every attribute).
  std::string render() const;

  const Value& state() const { return state_; }
  const Block& block() const { return *block_; }

  // On an update, the state before the change, where a callback needs to
  // know what a value changes from; null on every other call.
  const ResourceData* prior() const { return prior_.get(); }
  void setPrior(Value prior) { prior_ = std::make_shared<const ResourceData>(block_, std::move(prior)); }

 private:
  const Value* find(std::string_view path, const Attribute** attr, const Block** block, bool* isCount) const;
  std::shared_ptr<const Block> block_;
  Value state_;
  std::shared_ptr<const ResourceData> prior_;
  mutable Diagnostics readErrors_;
};

// The error of an integer attribute whose value is not a whole number within
// the signed 64-bit range, at an attribute path given as steps.
Diagnostic invalidInteger(const Number& n, const std::vector<std::string>& path);

}  // namespace tfkit
