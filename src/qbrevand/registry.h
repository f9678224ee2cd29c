// Every resource type the provider offers: the descriptors, in the order
// the families list them.
#pragma once

#include <span>
#include <string_view>

namespace qbrevand {

struct Object;

std::span<const Object* const> registry();

// The descriptor of a type, or null.
const Object* findObject(std::string_view type);

}  // namespace qbrevand
