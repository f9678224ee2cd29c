#include "qbrevand/registry.h"

#include "qbrevand/object.h"

namespace qbrevand {

// Every object is one QBREVAND_OBJECT(descriptor) line in the list of its
// family, and its descriptor is defined in its own file under that name.
// The families stand in the order the types are listed in.
// clang-format off
namespace objects {
#define QBREVAND_OBJECT(descriptor) extern const Object descriptor;
#include "qbrevand/slb_core/types_slb_core.inc"
#include "qbrevand/ssl_app/types_ssl_app.inc"
#include "qbrevand/protocol/types_protocol.inc"
#include "qbrevand/slb_global/types_slb_global.inc"
#include "qbrevand/firewall/types_firewall.inc"
#include "qbrevand/interfaces/types_interfaces.inc"
#include "qbrevand/network_system/types_network_system.inc"
#undef QBREVAND_OBJECT
}  // namespace objects

namespace {

constexpr const Object* kObjects[]{
#define QBREVAND_OBJECT(descriptor) &objects::descriptor,
#include "qbrevand/slb_core/types_slb_core.inc"
#include "qbrevand/ssl_app/types_ssl_app.inc"
#include "qbrevand/protocol/types_protocol.inc"
#include "qbrevand/slb_global/types_slb_global.inc"
#include "qbrevand/firewall/types_firewall.inc"
#include "qbrevand/interfaces/types_interfaces.inc"
#include "qbrevand/network_system/types_network_system.inc"
#undef QBREVAND_OBJECT
};
// clang-format on

}  // namespace

std::span<const Object* const> registry() { return kObjects; }

const Object* findObject(std::string_view type) {
  for (const Object* o : kObjects)
    if (o->type == type) return o;
  return nullptr;
}

}  // namespace qbrevand
