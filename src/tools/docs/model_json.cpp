// The model as JSON: `qbrevand-docs model` prints it for the tests that send
// each type's configuration and compare what arrives with its claims.
#include <nlohmann/json.hpp>

#include "tools/docs/model.h"

namespace docs {
namespace {

using nlohmann::ordered_json;

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Keyed: return "keyed";
    case Kind::CreateOnly: return "create-only";
    case Kind::SubObject: return "sub-object";
    case Kind::Settings: return "settings";
    case Kind::Status: return "status";
    case Kind::Action: return "action";
    case Kind::InterfaceList: return "interface-list";
  }
  // Reached only by a value with no case above. Without a default case, a compiler can warn when
  // an enumerator is added but given no word here.
  return "";
}

const char* typeName(Attr::Type t) {
  switch (t) {
    case Attr::Text: return "text";
    case Attr::Number: return "number";
    case Attr::List: return "list";
    case Attr::Block: return "block";
  }
  // As in kindName, only a value outside the four cases gets here.
  return "";
}

ordered_json attrsJson(const std::vector<Attr>& attrs) {
  // Starts as an array rather than null, so that an empty list prints as [].
  ordered_json out = ordered_json::array();
  for (const Attr& a : attrs) {
    ordered_json j = {{"name", a.name},
                      {"json", a.json},
                      {"type", typeName(a.type)},
                      {"required", a.required},
                      {"computed", a.computed},
                      {"sensitive", a.sensitive},
                      {"replaces", a.replaces},
                      {"sent_when_empty", a.sentWhenEmpty},
                      {"always_empty", a.alwaysEmpty},
                      {"first_item_only", a.firstItemOnly},
                      {"max_items", a.maxItems}};
    // The member is left out when there are no nested attributes, which also ends the recursion. A
    // reader must test for it before using it.
    if (!a.nested.empty()) j["nested"] = attrsJson(a.nested);
    out.push_back(std::move(j));
  }
  return out;
}

// Keeps the order in which the requests are sent, which is part of what the output states: a write
// comes before the read that follows it.
ordered_json requestsJson(const std::vector<Request>& requests) {
  ordered_json out = ordered_json::array();
  for (const Request& r : requests)
    out.push_back({{"method", r.method}, {"path", r.path}, {"body", r.body}, {"per_item", r.perItem}});
  return out;
}

}  // namespace

std::string modelJson(const std::vector<Type>& types, const std::vector<Setting>& settings) {
  // Both lists exist before the loops, so a model without types or settings still prints them.
  // ordered_json keeps members in the order written here, where plain json would sort them by
  // name.
  ordered_json out = {{"types", ordered_json::array()}, {"settings", ordered_json::array()}};
  for (const Type& t : types)
    out["types"].push_back({{"name", t.name},
                            {"kind", kindName(t.kind)},
                            {"keys", t.keys},
                            {"key_separator", t.keySeparator},
                            {"constant_id", t.constantId},
                            {"keeps_missing", t.keepsMissing},
                            {"envelope", t.envelope},
                            {"items_attr", t.itemsAttr},
                            {"steps",
                             {{"create", requestsJson(t.steps.create)},
                              {"change", requestsJson(t.steps.change)},
                              {"destroy", requestsJson(t.steps.destroy)},
                              {"refresh", requestsJson(t.steps.refresh)}}},
                            {"attrs", attrsJson(t.attrs)}});
  for (const Setting& s : settings)
    out["settings"].push_back({{"name", s.name}, {"env", s.env}, {"required", s.required}, {"sensitive", s.sensitive}});
  // Indents by one space per level. dump throws on text that is not valid UTF-8, so such a model
  // gives an exception and no partial output.
  return out.dump(1) + "\n";
}

}  // namespace docs
