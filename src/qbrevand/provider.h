// The provider definition: settings, the registry of resource types and the
// configure step.
#pragma once

#include "tfkit/schema.h"

namespace qbrevand {

tfkit::Provider Provider();
// The encoded schema reply, made when the provider binary is built; only
// that binary links it.
std::string_view encodedSchema();
std::pair<tfkit::Meta, tfkit::Diagnostics> providerConfigure(tfkit::ResourceData& d);

}  // namespace qbrevand
