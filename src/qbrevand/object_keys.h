// The keys of objects: the identifier that the configuration gives, and the
// refusal of a key that cannot name an object, as early as the host allows.
#pragma once

#include <string>

#include "qbrevand/engine.h"

namespace qbrevand {

const RecordType& instanceType(const Object& o);
const qbrevand_client::Field* fieldOf(const Object& o, const std::string& attr);

// The identifier that the configured key gives (every part, between the separator).
std::string keyText(const Object& o, const ResourceData& d);

// Each key attribute whose configured value cannot name the object, as an
// error on that attribute; values still unknown (a plan's) are left for later.
Diagnostics refusedKeys(const Object& o, const ResourceData& d);

// An identifier read back from state that cannot name an item.
Diagnostics refusedIdentifier(const Object& o, const std::string& id);

// The check of a resource's configuration that the host asks for before
// planning, and again as the plan learns values: the keys, and `id`, which
// the provider sets alone.
Diagnostics validateConfig(const Object& o, const ResourceData& config);

}  // namespace qbrevand
