// The tool's one adapter over the provider's tables: the registry, each
// object's descriptor, its client and record table, and the schema that the
// engine derives from them. Nothing else of the tool knows their types.
#include <algorithm>
#include <stdexcept>

#include "qbrevand/engine.h"
#include "qbrevand/provider.h"
#include "qbrevand/registry.h"
#include "tfkit/wire.h"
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

// What fills a record from the configuration: the converter, field by field
// as the flags say; the mapper, for the items of a list read whole (ByMap), by
// the attributes' names with "_" as "-" whatever the flags say, and a block
// only from a configured one; or nothing, below a member never filled.
enum class Reader { Converter, Mapper, None };

const qc::Field* fieldByKey(const qc::RecordType& record, std::string_view key) {
  for (const qc::Field& f : record.fields)
    if (f.key == key) return &f;
  return nullptr;
}

bool sendsAll(const qc::RecordType& record, const qc::Field& f) { return record.sendAll || (f.flags & qc::AlwaysSent); }

// A member that nothing fills, sent all the same where the record sends even empty values (a block never).
void emptyMember(const qc::RecordType& record, const qc::Field& f, std::vector<Attr>& out) {
  if (f.kind == qc::Block || !sendsAll(record, f)) return;
  Attr a;
  a.json = str(f.key);
  a.type = f.kind == qc::Int ? Attr::Number : f.kind == qc::List ? Attr::List : Attr::Text;
  a.sentWhenEmpty = a.alwaysEmpty = true;
  out.push_back(std::move(a));
}

// The record's fields in their order, each with what its schema attribute
// says and what the reader and the encoder make of it.
std::vector<Attr> attrsOf(const qc::RecordType& record, const tfkit::Block& schema, Reader reader) {
  std::vector<Attr> out;
  std::vector<const qc::Field*> filled;  // the fields that some attribute's value reaches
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
    a.urlUserinfo = (f.flags & qc::UrlUserinfo) != 0;
    a.firstItemOnly = (f.flags & qc::AnyCount) != 0;
    // The field that the attribute's value lands in, if any.
    const qc::Field* target = nullptr;
    if (reader == Reader::Converter && !(f.flags & qc::Unread)) target = &f;
    if (reader == Reader::Mapper) target = fieldByKey(record, qc::mappedKey(name));
    if (target && target != &f && target->nested)
      throw std::runtime_error("a mapped item's attribute " + name + " lands in another field's list");
    if (target) {
      filled.push_back(target);
      a.json = str(target->key);
      // The converter always fills a block that the configuration may leave out.
      a.sentWhenEmpty = target->kind == qc::Block ? reader == Reader::Converter && !(f.flags & qc::WhenSet)
                                                  : sendsAll(record, *target);
    } else if (reader == Reader::Converter && f.kind != qc::Block && sendsAll(record, f)) {
      a.json = str(f.key);
      a.sentWhenEmpty = a.alwaysEmpty = true;
      filled.push_back(&f);
    }
    if (f.nested && s.elem) {
      const Reader inner = !target || a.alwaysEmpty                            ? Reader::None
                           : reader == Reader::Mapper || (f.flags & qc::ByMap) ? Reader::Mapper
                                                                               : Reader::Converter;
      a.nested = attrsOf(*f.nested, *s.elem, inner);
    }
    out.push_back(std::move(a));
  }
  if (reader == Reader::None) {
    for (Attr& a : out) {
      a.json.clear();
      a.sentWhenEmpty = a.alwaysEmpty = false;
    }
    return out;
  }
  for (const qc::Field& f : record.fields)
    if (std::find(filled.begin(), filled.end(), &f) == filled.end() &&
        (f.flags & qc::NoAttribute || reader == Reader::Mapper))
      emptyMember(record, f, out);
  return out;
}

std::string placeholder(std::string_view attr) { return "<" + std::string(attr) + ">"; }

// The URL paths as the client resolves them, with the key parts shown as placeholders.
void pathsOf(const Object& o, Type& t) {
  const qc::ObjectClient& c = *o.client;
  std::vector<std::string> names;
  for (std::string_view key : o.key.attributes()) names.push_back(placeholder(key));
  auto path = [&](qc::Op op) { return "/zelto/v3/" + c.path(op, o.key, names); };
  if (!c.urls.post.empty()) t.postPath = path(qc::Op::Post);
  if (!c.urls.item.empty()) {
    t.itemPath = path(qc::Op::Put);
    t.deletePath = path(qc::Op::Delete);
  }
  t.readPath = path(qc::Op::Get);
  for (qc::Op op : {qc::Op::Post, qc::Op::Get, qc::Op::Put})
    if (c.path(op, o.key, names) != c.path(op, o.key, {})) t.keyInUrl = true;
}

Type typeOf(const Object& o, const tfkit::Block& schema) {
  Type t;
  t.name = str(o.type);
  t.kind = o.role;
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
    items.nested = attrsOf(instanceType(o), *list.elem, Reader::Converter);
    t.itemsAttr = items.name;
    t.attrs.push_back(std::move(items));
  } else {
    t.attrs = attrsOf(instanceType(o), schema, Reader::Converter);
  }
  return t;
}

}  // namespace

std::vector<Type> describeTypes() {
  std::vector<Type> out;
  for (const Object* o : qbrevand::registry()) {
    out.push_back(typeOf(*o, *qbrevand::resource(*o).schema));
    out.back().steps = stepsOf(out.back());
  }
  return out;
}

std::vector<Setting> providerSettings() {
  std::vector<Setting> out;
  const tfkit::Provider p = qbrevand::Provider();
  // Required or not as the host is told, which knows of no environment variable.
  const tfplugin5::Schema offered = tfkit::toProtoSchema(*p.schema, 0);
  for (const auto& [name, a] : p.schema->attrs) {
    Setting s{.name = name, .env = a.envDefault, .sensitive = a.sensitive};
    for (const auto& wire : offered.block().attributes())
      if (wire.name() == name) s.required = wire.required();
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace docs
