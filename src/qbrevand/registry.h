// Every resource type the provider offers, and the builder of each.
#pragma once

#include <vector>

namespace qbrevand {

struct Object;

// A type's name and its descriptor, from which the engine makes its resource.
struct RegistryEntry {
  const char* name;
  const Object& (*descriptor)();
};

const std::vector<RegistryEntry>& registry();

}  // namespace qbrevand
