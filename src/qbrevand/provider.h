// The provider definition: settings, the registry of resource types and the
// configure step.
#pragma once

#include "tfkit/schema.h"

namespace qbrevand {

tfkit::Provider Provider();
std::pair<tfkit::Meta, tfkit::Diagnostics> providerConfigure(tfkit::ResourceData& d);

}  // namespace qbrevand
