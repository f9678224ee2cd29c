/*
 * Derives what a resource block leaves implicit: the value type that its attributes add up to, and
 * the `id` attribute that it may not declare itself.
 */
#include "tfkit/schema.h"

namespace tfkit {

bool hasError(const Diagnostics& d) {
  for (const Diagnostic& x : d)
    if (x.severity == Diagnostic::Error) return true;
  return false;
}

TypePtr impliedType(const Block& block, bool withId) {
  std::map<std::string, TypePtr> attrs;
  for (const auto& [name, attr] : block.attrs) {
    switch (attr.kind) {
      case Attribute::String: attrs[name] = Type::string(); break;
      case Attribute::Int: attrs[name] = Type::number(); break;
      case Attribute::List:
        // Items never get an implicit `id`, and a list without an item block holds strings.
        attrs[name] = Type::list(attr.elem ? impliedType(*attr.elem, false) : Type::string());
        break;
    }
  }
  // emplace keeps the type of an `id` that the block declares itself.
  if (withId) attrs.emplace("id", Type::string());
  return Type::object(std::move(attrs));
}

std::shared_ptr<const Block> withIdAttribute(const Block& block) {
  auto b = std::make_shared<Block>(block);
  if (!b->attrs.count("id")) {
    Attribute id;
    id.kind = Attribute::String;
    id.optional = true;
    id.computed = true;
    b->attrs.emplace("id", id);
  }
  return b;
}

}  // namespace tfkit
