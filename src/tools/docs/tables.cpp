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
  switch (o.kind) {
    case qbrevand::Kind::Keyed: return Kind::Keyed;
    case qbrevand::Kind::CreateOnly:
      // a block below an interface reads where it posts, below the interface's item
      return o.client->urls.read.empty() ? Kind::CreateOnly : Kind::SubObject;
    case qbrevand::Kind::InterfaceList: return Kind::InterfaceList;
    case qbrevand::Kind::Settings: break;
  }
  if (!o.sendOnce) return Kind::Settings;
  return o.failedCreateLeavesNothing ? Kind::Action : Kind::Status;
}

std::string placeholder(const std::string& attr) { return "<" + attr + ">"; }

// The URL paths of the client's templates, with the key parts shown as placeholders.
void pathsOf(const Object& o, const std::vector<std::string>& keys, Type& t) {
  const qc::ObjectClient& c = *o.client;
  std::vector<std::string> names;
  for (const std::string& key : keys) names.push_back(placeholder(key));
  auto path = [&](std::string_view pattern) { return "/zelto/v3/" + qc::fillUrl(pattern, names, c.keySeparator); };
  if (!c.urls.post.empty()) t.postPath = path(c.urls.post);
  if (o.kind == qbrevand::Kind::Settings) {
    t.readPath = c.urls.read.empty() ? t.postPath + (c.style == qc::Style::LogOnly ? "/" : "") : path(c.urls.read);
    return;
  }
  t.itemPath = path(c.urls.item.empty() ? std::string(c.urls.post) + "/{key}" : std::string(c.urls.item));
  t.readPath = c.urls.read.empty() ? t.itemPath : path(c.urls.read);
}

Type typeOf(const Object& o, const tfkit::Block& schema) {
  Type t;
  t.name = str(o.type);
  t.kind = kindOf(o);
  for (const auto& part : o.keyParts) t.keys.push_back(str(part));
  if (t.keys.empty() && !o.key.empty()) t.keys = {str(o.key)};
  t.keySeparator = str(o.client->keySeparator);
  if (o.kind == qbrevand::Kind::Settings && o.key.empty()) t.constantId = str(o.constantId);
  t.keepsMissing = o.missing == qbrevand::Missing::Keep;
  t.envelope = str(o.client->envelope->fields.front().key);
  pathsOf(o, t.keys, t);
  if (o.kind == qbrevand::Kind::InterfaceList) {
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
  for (const qbrevand::RegistryEntry& e : qbrevand::registry()) {
    const Object& o = e.descriptor();
    out.push_back(typeOf(o, *qbrevand::resource(o).schema));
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
