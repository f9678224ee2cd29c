/*
 * Describes the provider to the plugin framework and later turns the user's settings into a client
 * handle. Provider() contacts nothing: it fills in the schema, one factory per registered type and
 * the configure callback. When the framework calls that callback, the three settings go into a
 * Config, whose Client() yields either the handle, passed on as Meta, or an error, reported as a
 * diagnostic.
 */
#include "qbrevand/provider.h"

#include "qbrevand/config.h"
#include "qbrevand/engine.h"
#include "qbrevand/registry.h"
#include "tfkit/resource_data.h"

namespace qbrevand {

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
    // emplace keeps the first entry under a name, so a repeated setting name would be dropped
    // silently.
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

}  // namespace qbrevand
