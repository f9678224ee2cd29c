// The tool's one adapter over the provider's tables: the registry, each
// object's descriptor, its client and record table, and the schema that the
// engine derives from them. Nothing else of the tool knows their types.
#include "qbrevand/engine.h"
#include "qbrevand/provider.h"
#include "qbrevand/registry.h"
#include "tools/docs/model.h"

namespace docs {
namespace {

namespace qc = qbrevand_client;
using qbrevand::Object;

const qc::RecordType& instanceType(const Object& o) { return *o.client->envelope->fields.front().nested; }

// The tables' texts, whether held as strings or as views.
std::string str(std::string_view s) { return std::string(s); }

Attr::Type typeOf(const tfkit::Attribute& a) {
  switch (a.kind) {
    case tfkit::Attribute::String: return Attr::Text;
    case tfkit::Attribute::Int: return Attr::Number;
    case tfkit::Attribute::List: break;
  }
  return a.maxItems == 1 ? Attr::Block : Attr::List;
}

// The record's fields in their order, each with what its schema attribute says.
std::vector<Attr> attrsOf(const qc::RecordType& record, const tfkit::Block& schema) {
  std::vector<Attr> out;
  for (const qc::Field& f : record.fields) {
    if (f.flags & qc::NoAttribute) continue;
    const std::string name = str(qc::attributeName(f));
    const tfkit::Attribute& s = schema.attrs.at(name);
    Attr a;
    a.name = name;
    a.type = typeOf(s);
    a.required = s.required;
    a.computed = s.computed;
    a.sensitive = s.sensitive;
    a.replaces = s.forceNew;
    a.maxItems = s.maxItems;
    // Extra fields are no member of the record and Unread ones are never filled.
    if (!(f.flags & (qc::Extra | qc::Unread))) a.json = str(f.key);
    a.sentWhenSet = (f.flags & qc::WhenSet) != 0;
    a.sentWhenEmpty = (f.flags & qc::AlwaysSent) || record.sendAll;
    a.urlUserinfo = (f.flags & qc::UrlUserinfo) != 0;
    a.firstItemOnly = (f.flags & qc::AnyCount) != 0;
    if (f.nested && s.elem) a.nested = attrsOf(*f.nested, *s.elem);
    out.push_back(std::move(a));
  }
  return out;
}

Kind kindOf(const Object& o) {
  switch (o.role) {
    case qbrevand::Role::Keyed: return Kind::Keyed;
    case qbrevand::Role::CreateOnly: return Kind::CreateOnly;
    case qbrevand::Role::SubObject: return Kind::SubObject;
    case qbrevand::Role::Settings: return Kind::Settings;
    case qbrevand::Role::Status: return Kind::Status;
    case qbrevand::Role::Action: return Kind::Action;
    case qbrevand::Role::InterfaceList: break;
  }
  return Kind::InterfaceList;
}

std::string placeholder(std::string_view attr) { return "<" + std::string(attr) + ">"; }

// The URL paths as the client resolves them, with the key parts shown as placeholders.
void pathsOf(const Object& o, Type& t) {
  const qc::ObjectClient& c = *o.client;
  std::vector<std::string> names;
  for (std::string_view key : o.key.attributes()) names.push_back(placeholder(key));
  auto path = [&](qc::Op op) { return "/zelto/v3/" + c.path(op, o.key, names); };
  if (!c.urls.post.empty()) t.postPath = path(qc::Op::Post);
  if (!c.urls.item.empty()) t.itemPath = path(qc::Op::Put);
  t.readPath = path(qc::Op::Get);
  for (qc::Op op : {qc::Op::Post, qc::Op::Get, qc::Op::Put})
    if (c.path(op, o.key, names) != c.path(op, o.key, {})) t.keyInUrl = true;
}

Type typeOf(const Object& o, const tfkit::Block& schema) {
  Type t;
  t.name = str(o.type);
  t.kind = kindOf(o);
  for (std::string_view part : o.key.attributes()) t.keys.push_back(str(part));
  t.keySeparator = str(o.key.separator);
  if (qbrevand::keyless(o.role) && o.key.empty()) t.constantId = str(o.constantId);
  t.keepsMissing = o.missing == qbrevand::Missing::Keep;
  t.envelope = str(o.client->envelope->fields.front().key);
  pathsOf(o, t);
  if (o.role == qbrevand::Role::InterfaceList) {
    // The list attribute holds the records; each item is one port's request.
    const tfkit::Attribute& list = schema.attrs.at(str(o.items));
    Attr items;
    items.name = str(o.items);
    items.type = Attr::List;
    items.required = list.required;
    items.nested = attrsOf(instanceType(o), *list.elem);
    t.itemsAttr = items.name;
    t.attrs.push_back(std::move(items));
  } else {
    t.attrs = attrsOf(instanceType(o), schema);
  }
  return t;
}

}  // namespace

std::vector<Type> describeTypes() {
  std::vector<Type> out;
  for (const Object* o : qbrevand::registry()) {
    out.push_back(typeOf(*o, *qbrevand::resource(*o).schema));
  }
  return out;
}

std::vector<Setting> providerSettings() {
  std::vector<Setting> out;
  const tfkit::Provider p = qbrevand::Provider();
  for (const auto& [name, a] : p.schema->attrs) out.push_back({name, a.envDefault, a.sensitive});
  return out;
}

}  // namespace docs
