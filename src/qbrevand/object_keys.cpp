#include "qbrevand/object_keys.h"

#include <optional>

namespace qbrevand {
namespace {

using qbrevand_client::Field;

bool isInt(const Field* f) { return f && f->kind == qbrevand_client::Int; }

std::string partText(const Object& o, const ResourceData& d, const std::string& attr) {
  return isInt(fieldOf(o, attr)) ? std::to_string(d.getInt(attr)) : d.getString(attr);
}

// The attributes that name the object, in identifier order.
std::vector<std::string> keyAttributes(const Object& o) {
  if (o.role == Role::InterfaceList) return {};  // its items' keys are the items' own
  return {o.key.attributes().begin(), o.key.attributes().end()};
}

tfkit::Diagnostic refusal(const Object& o, std::vector<std::string> path, const std::string& summary,
                          const std::string& detail) {
  return {tfkit::Diagnostic::Error, summary + " of " + std::string(o.type), detail, std::move(path)};
}

// An integer key that its record leaves out when 0 would reach the
// appliance as no key at all: the object would be created unnamed and never
// found again.
bool leavesZeroOut(const Field* f, const qbrevand_client::RecordType& record) {
  return isInt(f) && !(f->flags & (qbrevand_client::Extra | qbrevand_client::AlwaysSent)) && !record.sendAll;
}

// Why the configured value of one key attribute cannot name the object, if it cannot.
std::optional<tfkit::Diagnostic> refusedKey(const Object& o, const ResourceData& d, const std::string& attr) {
  const Field* f = fieldOf(o, attr);
  const bool composite = o.key.composite();
  std::string names = composite ? "is part of the object's name on the appliance" : "names the object on the appliance";
  std::string value = composite ? partText(o, d, attr) : keyText(o, d);
  if (!d.isSet(attr) || (!isInt(f) && value.empty()))
    return refusal(o, {attr}, "Missing key", "The attribute \"" + attr + "\" " + names + " and must be set.");
  // A key that names the object in the URL alone, or a settings object's, may be 0.
  if (leavesZeroOut(f, instanceType(o)) && !keyless(o.role) && d.getInt(attr) == 0)
    return refusal(o, {attr}, "Missing key",
                   "The attribute \"" + attr + "\" " + names +
                       ", and the request leaves 0 out, so that it would name no object: set another number.");
  util::Status usable = qbrevand_client::checkKeyPart(value);
  const std::string sep(o.key.separator);
  if (usable && composite && !sep.empty() && value.find(sep) != std::string::npos)
    usable = util::Status::Invalid("it holds \"" + sep + "\", which separates the parts of the name");
  if (usable) return std::nullopt;
  return refusal(o, {attr}, "Invalid key",
                 "The value of \"" + attr + "\" cannot be used to address the object: " + usable.message() + ".");
}

}  // namespace

const RecordType& instanceType(const Object& o) { return *o.client->envelope->fields[0].nested; }

const Field* fieldOf(const Object& o, const std::string& attr) {
  for (const Field& f : instanceType(o).fields)
    if (qbrevand_client::attributeName(f) == attr) return &f;
  return nullptr;
}

std::string keyText(const Object& o, const ResourceData& d) {
  if (!o.key.composite()) {
    std::string text = partText(o, d, std::string(o.key.parts[0]));
    // A URL held as a key that names no URL of ours: its password stays out of the identifier.
    const Field* f = fieldOf(o, std::string(o.key.parts[0]));
    return f && (f->flags & qbrevand_client::UrlUserinfo) ? qbrevand_client::maskUserinfo(text) : text;
  }
  std::string id;
  for (size_t i = 0; i < o.key.size(); ++i)
    id += std::string(i ? o.key.separator : "") + partText(o, d, std::string(o.key.parts[i]));
  return id;
}

// The interface list names its interfaces by its items' keys, each sent in
// the item's URL: without an item nothing would be written, and an item whose
// key is unset (or 0, which its record leaves out) would be sent to interface 0.
Diagnostics refusedItems(const Object& o, const ResourceData& d) {
  const std::string items(o.items), key(o.key.parts[0]);
  if (!d.isKnown(items)) return {};
  const int64_t n = d.getInt(items + ".#");
  if (n == 0)
    return {refusal(
        o, {items}, "Missing key",
        "The list \"" + items + "\" names the interfaces that the resource sets and must hold at least one item.")};
  // Each item is one instance of the record, sent on its own.
  const Field* f = fieldOf(o, key);
  Diagnostics out;
  for (int64_t k = 0; k < n; ++k) {
    const std::string at = items + "." + std::to_string(k) + "." + key;
    if (!d.isKnown(at) || (d.isSet(at) && (d.getInt(at) != 0 || !leavesZeroOut(f, instanceType(o))))) continue;
    out.push_back(refusal(o, {items, std::to_string(k), key}, "Missing key",
                          "The attribute \"" + key + "\" of each item of \"" + items +
                              "\" names the interface on the appliance and must be set to its number (0 names none)."));
  }
  return out;
}

Diagnostics refusedKeys(const Object& o, const ResourceData& d) {
  if (o.role == Role::InterfaceList) return refusedItems(o, d);
  Diagnostics out;
  for (const std::string& attr : keyAttributes(o))
    if (d.isKnown(attr))
      if (std::optional<tfkit::Diagnostic> bad = refusedKey(o, d, attr)) out.push_back(std::move(*bad));
  return out;
}

Diagnostics refusedIdentifier(const Object& o, const std::string& id) {
  auto invalid = [&](const std::string& why) {
    return Diagnostics{
        refusal(o, {"id"}, "Invalid key", "The identifier cannot be used to address the object: " + why + ".")};
  };
  const std::string sep(o.key.separator);
  std::vector<std::string> parts = qbrevand_client::splitKey(id, sep);
  if (!sep.empty() && parts.size() != o.key.size()) return invalid("it does not split into its parts");
  for (const std::string& part : parts)
    if (util::Status usable = qbrevand_client::checkKeyPart(part); !usable) return invalid(usable.message());
  return {};
}

Diagnostics validateConfig(const Object& o, const ResourceData& config) {
  Diagnostics out;
  if (config.isSet("id") || !config.isKnown("id"))
    out.push_back(refusal(o, {"id"}, "Configured identifier",
                          "The identifier \"id\" is set by the provider from the object's key; "
                          "remove it from the configuration."));
  Diagnostics keys = refusedKeys(o, config);
  out.insert(out.end(), keys.begin(), keys.end());
  return out;
}

}  // namespace qbrevand
