// Every resource type the provider offers, and the builder of each.
#pragma once

#include <vector>

#include "tfkit/schema.h"

namespace qbrevand {

struct RegistryEntry {
  const char* name;
  tfkit::Resource (*builder)();
};

const std::vector<RegistryEntry>& registry();

}  // namespace qbrevand
