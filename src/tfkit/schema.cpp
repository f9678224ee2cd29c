#include "tfkit/schema.h"

#include <mutex>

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
        attrs[name] = Type::list(attr.elem ? impliedType(*attr.elem, false) : Type::string());
        break;
    }
  }
  if (withId) attrs.emplace("id", Type::string());
  return Type::object(std::move(attrs));
}

struct LazyBlock::State {
  std::once_flag once;
  std::function<std::shared_ptr<const Block>()> make;
  std::shared_ptr<const Block> block;
};

LazyBlock::LazyBlock(std::shared_ptr<const Block> block) {
  if (!block) return;
  state_ = std::make_shared<State>();
  std::call_once(state_->once, [&] { state_->block = std::move(block); });
}

LazyBlock::LazyBlock(std::function<std::shared_ptr<const Block>()> make) : state_(std::make_shared<State>()) {
  state_->make = std::move(make);
}

const std::shared_ptr<const Block>& LazyBlock::get() const {
  static const std::shared_ptr<const Block> none;
  if (!state_) return none;
  std::call_once(state_->once, [this] {
    state_->block = state_->make();
    state_->make = nullptr;
  });
  return state_->block;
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
