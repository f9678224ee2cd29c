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

// The record tables and descriptors of the objects. The provider binary
// keeps their initialisers out of start-up (the build moves them to a
// section of their own) and runs them here, once, when a type is first
// used: most launches use none. Elsewhere they ran at start-up as usual and
// this does nothing.
void initObjectTables();

}  // namespace qbrevand
