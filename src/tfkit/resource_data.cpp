/*
 * Reads a resource's object value by dotted attribute path: the block decides each result's kind
 * and the value supplies its content. get() walks both in step and hands the end of the path to
 * leaf() or itemMap(), which call each other for nested lists. isSet() and isKnown() walk the
 * value alone. Integers that do not fit are gathered in readErrors_, which even const reads append
 * to, so threads sharing one object must lock around them.
 */
#include "tfkit/resource_data.h"

#include <charconv>
#include <optional>

namespace tfkit {
namespace {

// Empty steps are kept: "a..b" gives "a", "" and "b", and an empty path gives one empty step, so
// the result is never empty. The views point into path, which must outlive them.
std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> steps;
  size_t start = 0;
  while (true) {
    size_t dot = path.find('.', start);
    steps.push_back(path.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return steps;
}

// The whole text must be consumed, so "1x", "-1" and an overflowing number are refused, while "01"
// reads as 1.
bool parseIndex(std::string_view s, size_t* out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Where a read stands (the attribute path as steps) and where the values
// that do not fit their kind are reported.
struct Reading {
  std::vector<std::string> path;
  Diagnostics* errors;
};

Datum leaf(const Attribute& attr, const Value* v, Reading& at);

// Goes through the block's attributes, not the item's, so that a null or missing item still yields
// every key.
Datum itemMap(const Block& block, const Value* item, Reading& at) {
  Datum d;
  d.kind = Datum::Map;
  for (const auto& [name, attr] : block.attrs) {
    const Value* v = item && item->kind() == Value::Object ? item->get(name) : nullptr;
    at.path.push_back(name);
    d.map.emplace(name, leaf(attr, v, at));
    at.path.pop_back();
  }
  return d;
}

Datum leaf(const Attribute& attr, const Value* v, Reading& at) {
  Datum d;
  // The kind below is set whether or not this holds, so an unset value still comes back as the
  // zero of its own kind.
  bool known = v && v->isKnown() && !v->isNull();
  switch (attr.kind) {
    case Attribute::String:
      d.kind = Datum::Text;
      if (known && v->kind() == Value::String) d.text = v->str();
      break;
    case Attribute::Int:
      d.kind = Datum::Int;
      if (known && v->kind() == Value::Number) {
        std::optional<int64_t> i = v->num().asInt64();
        d.integer = i.value_or(0);
        if (!i) {  // reads as 0, which the request would silently leave out
          Diagnostic bad = invalidInteger(v->num(), at.path);
          // A callback may read the same attribute repeatedly; comparing paths keeps one error for
          // each.
          bool seen = false;
          for (const Diagnostic& e : *at.errors) seen = seen || e.path == bad.path;
          if (!seen) at.errors->push_back(std::move(bad));
        }
      }
      break;
    case Attribute::List:
      d.kind = Datum::List;
      if (known && v->kind() == Value::List && attr.elem)
        for (size_t k = 0; k < v->items().size(); ++k) {
          at.path.push_back(std::to_string(k));
          d.list.push_back(itemMap(*attr.elem, &v->items()[k], at));
          at.path.pop_back();
        }
      break;
  }
  return d;
}

}  // namespace

// Texts are not quoted, so the form cannot be parsed back: a list of the one text "a b" gives "[a
// b]", as two texts do.
std::string Datum::render() const {
  switch (kind) {
    case Text: return text;
    case Int: return std::to_string(integer);
    case List: {
      std::string out = "[";
      for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ' ';
        out += list[i].render();  // appended, not joined first: GCC 12 at -O3 misreads that
      }
      return out + "]";
    }
    case Map: {
      std::string out = "map[";
      bool first = true;
      for (const auto& [k, v] : map) {
        if (!first) out += ' ';
        out.append(k).append(":").append(v.render());
        first = false;
      }
      return out + "]";
    }
  }
  return {};
}

ResourceData::ResourceData(std::shared_ptr<const Block> block, Value state)
    : block_(std::move(block)), state_(std::move(state)) {
  // Tests the member, as the parameter has been moved from by now. No `id` is added here: the
  // block must already carry it.
  if (state_.kind() != Value::Object) state_ = nullOf(impliedType(*block_, false));
}

Diagnostic invalidInteger(const Number& n, const std::vector<std::string>& path) {
  std::string name;
  // Takes the last step that is not all digits: the path disk, 0, size names "size", and ports, 3
  // names "ports".
  for (auto it = path.rbegin(); it != path.rend() && name.empty(); ++it)
    if (it->find_first_not_of("0123456789") != std::string::npos) name = *it;
  return {Diagnostic::Error, "Invalid integer value",
          "The value " + n.text() + " of \"" + name + "\" is not a whole number within the signed 64-bit range.", path};
}

// For "disk.1.size" the first pass takes "disk" and "1" together, and the second takes "size".
// When the value runs out the walk goes on with null, so an integer in an absent item still reads
// as 0.
Datum ResourceData::get(std::string_view path) const {
  std::vector<std::string_view> steps = splitPath(path);
  const Block* block = block_.get();
  const Value* value = &state_;
  Reading at{{}, &readErrors_};
  for (size_t i = 0; i < steps.size(); ++i) {
    auto it = block->attrs.find(std::string(steps[i]));
    if (it == block->attrs.end()) return Datum{};
    const Attribute& attr = it->second;
    const Value* v = value && value->kind() == Value::Object ? value->get(it->first) : nullptr;
    bool last = i + 1 == steps.size();
    at.path.push_back(it->first);
    if (attr.kind != Attribute::List || last) return last ? leaf(attr, v, at) : Datum{};
    const Value* list = v && v->kind() == Value::List ? v : nullptr;
    std::string_view next = steps[i + 1];
    // A null or unknown list counts 0 items; steps after "#" are ignored.
    if (next == "#") {
      Datum d;
      d.kind = Datum::Int;
      d.integer = list ? static_cast<int64_t>(list->items().size()) : 0;
      return d;
    }
    size_t index = 0;
    if (!parseIndex(next, &index) || !attr.elem) return Datum{};
    const Value* item = list && index < list->items().size() ? &list->items()[index] : nullptr;
    at.path.emplace_back(next);
    if (i + 2 == steps.size()) return itemMap(*attr.elem, item, at);
    block = attr.elem.get();
    value = item;
    ++i;
  }
  // Not reached: each pass returns or leaves at least one step for the next.
  return Datum{};
}

std::string ResourceData::getString(std::string_view path) const {
  Datum d = get(path);
  // Lists and maps leave text empty, so they read as "".
  return d.kind == Datum::Int ? std::to_string(d.integer) : d.text;
}

int64_t ResourceData::getInt(std::string_view path) const { return get(path).integer; }

// The block is not consulted, so "list.#" is never set: "#" is no index.
bool ResourceData::isSet(std::string_view path) const {
  std::vector<std::string_view> steps = splitPath(path);
  const Value* value = &state_;
  for (std::string_view step : steps) {
    if (!value || value->isNull() || value->isUnknown()) return false;
    size_t index = 0;
    if (value->kind() == Value::List) {
      if (!parseIndex(step, &index) || index >= value->items().size()) return false;
      value = &value->items()[index];
    } else if (value->kind() == Value::Object) {
      value = value->get(std::string(step));
    } else {
      return false;
    }
  }
  return value && !value->isNull() && value->isKnown();
}

bool ResourceData::isKnown(std::string_view path) const {
  const Value* value = &state_;
  for (std::string_view step : splitPath(path)) {
    // Nothing can lie below an absent or null value, so the answer is settled before the remaining
    // steps.
    if (!value || value->isNull()) return true;
    if (value->isUnknown()) return false;
    size_t index = 0;
    if (value->kind() == Value::List) {
      if (!parseIndex(step, &index) || index >= value->items().size()) return true;
      value = &value->items()[index];
    } else if (value->kind() == Value::Object) {
      value = value->get(std::string(step));
    } else {
      return true;
    }
  }
  // The loop tests a value only before stepping into it, so the last one is tested here.
  return !value || !value->isUnknown();
}

std::string ResourceData::Id() const {
  const Value* id = state_.get("id");
  return id && id->kind() == Value::String ? id->str() : std::string();
}

void ResourceData::SetId(std::string id) {
  // An empty identifier is stored as null, after which isSet("id") is false.
  state_.attrs()["id"] = id.empty() ? Value::null() : Value::string(std::move(id));
}

// Reads every attribute through leaf(), so rendering can add to readErrors_ too.
std::string ResourceData::render() const {
  Reading at{{}, &readErrors_};
  return itemMap(*block_, &state_, at).render();
}

}  // namespace tfkit
