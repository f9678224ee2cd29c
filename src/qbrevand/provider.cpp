#include "qbrevand/provider.h"

#include "qbrevand/config.h"
#include "qbrevand/engine.h"
#include "qbrevand/registry.h"
#include "tfkit/resource_data.h"
#include "util/customlogger.h"

namespace qbrevand {

using qbrevand_client::Field;

tfkit::Provider Provider() {
  tfkit::Provider p;
  auto settings = std::make_shared<tfkit::Block>();
  auto setting = [&](const char* name, const char* description, const char* env, bool sensitive) {
    tfkit::Attribute a;
    a.kind = tfkit::Attribute::String;
    a.required = true;
    a.description = description;
    a.envDefault = env;
    a.sensitive = sensitive;
    settings->attrs.emplace(name, a);
  };
  setting("address", "Domain name/IP of the QBREVAND", "QBREVAND_HOST", false);
  setting("username", "Username with API access to the QBREVAND", "QBREVAND_USER", false);
  setting("password", "The user's password", "QBREVAND_PASSWORD", true);
  p.schema = settings;
  // Each type's resource is made when first used; its tables are constant data.
  for (const Object* o : registry()) p.resources.emplace(std::string(o->type), [o] { return resource(*o); });
  p.configure = providerConfigure;
  return p;
}

std::pair<tfkit::Meta, tfkit::Diagnostics> providerConfigure(tfkit::ResourceData& d) {
  Config c;
  c.Address = d.getString("address");
  c.Username = d.getString("username");
  c.Password = d.getString("password");
  util::Result<qBrevand> handle = c.Client();
  if (!handle)
    return {tfkit::Meta{}, tfkit::errorDiag("Cannot configure the QBREVAND provider", handle.status().message())};
  return {tfkit::Meta(std::move(handle).value()), {}};
}

void mapEntity(const std::map<std::string, tfkit::Datum>& item, Rec& record) {
  for (const auto& [key, value] : item) {
    const std::string json = qbrevand_client::mappedKey(key);
    Rec::Slot* slot = record.slot(json);
    if (!slot) {
      util::StdLog("[WARN] You probably weren't expecting " + key + " to be an invalid field");
      continue;
    }
    const Field* f = nullptr;
    for (const Field& x : record.type->fields)
      if (x.key == json) f = &x;
    switch (f->kind) {
      case qbrevand_client::Int: slot->i = value.integer; break;
      case qbrevand_client::Text: slot->s = value.text; break;
      case qbrevand_client::List:
      case qbrevand_client::Block:
        slot->items.clear();
        for (const tfkit::Datum& x : value.list) {
          Rec nested(*f->nested);
          mapEntity(x.map, nested);
          slot->items.push_back(std::move(nested));
        }
        break;
    }
  }
}

}  // namespace qbrevand
