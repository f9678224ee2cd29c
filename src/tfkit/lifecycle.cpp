#include "tfkit/lifecycle.h"

#include <map>
#include <utility>

#include "tfkit/resource_data.h"

namespace tfkit {
namespace {

// Unknowns cannot be stored: whatever stayed unknown through an apply is null.
Value knownOnly(const Value& v) {
  if (v.isUnknown()) return Value::null();
  if (v.kind() == Value::List) {
    std::vector<Value> items;
    for (const Value& x : v.items()) items.push_back(knownOnly(x));
    return Value::list(std::move(items));
  }
  if (v.kind() == Value::Object || v.kind() == Value::Map) {
    std::map<std::string, Value> attrs;
    for (const auto& [k, x] : v.attrs()) attrs.emplace(k, knownOnly(x));
    return v.kind() == Value::Object ? Value::object(std::move(attrs)) : Value::map(std::move(attrs));
  }
  return v;
}

// An exception that reached gRPC would become the host's "Unexpected error
// in RPC handling", and the host would record nothing of what the call had
// done, an object already created included. Whatever escapes a callback is
// told as a diagnostic instead.
Diagnostics invoke(const CrudFunc& f, ResourceData& d, const Meta& m, const std::string& during) {
  if (!f) return {};
  try {
    return f(d, m);
  } catch (...) {
    return internalError(during);
  }
}

// Values that a callback read but that do not fit their kind are errors even
// when the callback kept quiet about them.
void addReadErrors(Diagnostics& diags, const ResourceData& d) {
  for (const Diagnostic& e : d.readErrors()) {
    bool told = false;
    for (const Diagnostic& x : diags) told = told || (x.summary == e.summary && x.path == e.path);
    if (!told) diags.push_back(e);
  }
}

}  // namespace

Diagnostics internalError(const std::string& during) {
  return errorDiag("Internal error in the provider",
                   "An unexpected failure stopped " + during + "; nothing more of it was done.");
}

Diagnostics checkIntegers(const Block& block, const Value& v, std::vector<std::string>& path) {
  Diagnostics out;
  if (v.kind() != Value::Object) return out;
  for (const auto& [name, attr] : block.attrs) {
    const Value* x = v.get(name);
    if (!x || !x->isKnown() || x->isNull()) continue;
    path.push_back(name);
    if (attr.kind == Attribute::Int && x->kind() == Value::Number && !x->num().asInt64()) {
      out.push_back(invalidInteger(x->num(), path));
    } else if (attr.kind == Attribute::List && attr.elem && x->kind() == Value::List) {
      for (size_t i = 0; i < x->items().size(); ++i) {
        path.push_back(std::to_string(i));
        Diagnostics inner = checkIntegers(*attr.elem, x->items()[i], path);
        out.insert(out.end(), inner.begin(), inner.end());
        path.pop_back();
      }
    }
    path.pop_back();
  }
  return out;
}

Diagnostics validate(const ResourceType& t, const Value& config) {
  std::vector<std::string> path;
  Diagnostics d = checkIntegers(*t.block, config, path);
  if (d.empty() && t.resource.validate) d = t.resource.validate(ResourceData(t.block, config));
  return d;
}

Plan planChange(const ResourceType& t, const Value& prior, const Value& proposed, const Value& config) {
  Plan plan;
  if (proposed.isNull()) return plan;  // the resource goes
  // What validation could not judge while values were unknown is judged
  // here, before an apply could act on it (and replace an object by one it must refuse).
  plan.diagnostics = validate(t, config);
  if (hasError(plan.diagnostics)) {
    plan.outcome = Plan::Refused;
    return plan;
  }
  const Block& block = *t.block;
  plan.state = proposed;
  // Computed attributes that the configuration leaves unset are the apply's to say.
  auto markComputedUnknown = [&] {
    for (const auto& [name, attr] : block.attrs) {
      if (!attr.computed) continue;
      const Value* c = config.get(name);
      if (!c || c->isNull()) plan.state.attrs()[name] = Value::unknown();
    }
  };
  if (prior.isNull()) {
    markComputedUnknown();
    return plan;
  }
  if (plan.state == prior) {
    plan.outcome = Plan::Unchanged;
    plan.state = Value::null();
    return plan;
  }
  for (const auto& [name, attr] : block.attrs) {
    if (!attr.forceNew) continue;
    const Value* a = prior.get(name);
    const Value* b = plan.state.get(name);
    if ((a ? *a : Value()) != (b ? *b : Value())) plan.requiresReplace.push_back(name);
  }
  if (!plan.requiresReplace.empty()) {
    markComputedUnknown();
    plan.requiresReplace.push_back("id");
  } else if (t.resource.idChanges &&
             t.resource.idChanges(ResourceData(t.block, prior), ResourceData(t.block, plan.state))) {
    plan.state.attrs()["id"] = Value::unknown();
  }
  return plan;
}

Outcome readResource(const ResourceType& t, const Value& current, const Meta& m) {
  if (current.isNull()) return {current, {}};
  ResourceData d(t.block, current);
  Outcome out;
  out.diagnostics = invoke(t.resource.read, d, m, "the read of " + t.name);
  // A failed read never drops the resource: the state stays as it was.
  if (!hasError(out.diagnostics)) out.state = d.Id().empty() ? Value::null() : d.state();
  return out;
}

Outcome applyChange(const ResourceType& t, const Value& prior, const Value& planned, const Meta& m) {
  const Resource& r = t.resource;
  Outcome out;
  out.state = Value::null();
  if (planned.isNull()) {
    ResourceData d(t.block, prior);
    out.diagnostics = invoke(r.del, d, m, "the delete of " + t.name);
    if (hasError(out.diagnostics)) out.state = prior;
    return out;
  }
  const bool creating = prior.isNull();
  ResourceData d(t.block, knownOnly(planned));
  if (!creating) d.setPrior(prior);
  out.diagnostics =
      creating ? invoke(r.create, d, m, "the create of " + t.name) : invoke(r.update, d, m, "the update of " + t.name);
  addReadErrors(out.diagnostics, d);
  if (!creating && hasError(out.diagnostics))
    out.state = prior;  // a failed update leaves the object as it was
  else if (!d.Id().empty())
    out.state = d.state();  // a failed create keeps its identifier: the host taints it
  return out;
}

}  // namespace tfkit
