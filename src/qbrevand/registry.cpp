#include "qbrevand/registry.h"

namespace qbrevand {

// Every type is one QBREVAND_TYPE(name, builder) line in the file of its
// family; each builder lives in its object's own file.
// The families stand in the order the types are listed in.
// clang-format off
#define QBREVAND_TYPE(name, builder) const Object& builder();
#include "qbrevand/slb_core/types_slb_core.inc"
#include "qbrevand/ssl_app/types_ssl_app.inc"
#include "qbrevand/protocol/types_protocol.inc"
#include "qbrevand/slb_global/types_slb_global.inc"
#include "qbrevand/firewall/types_firewall.inc"
#include "qbrevand/interfaces/types_interfaces.inc"
#include "qbrevand/network_system/types_network_system.inc"
#undef QBREVAND_TYPE
// clang-format on

const std::vector<RegistryEntry>& registry() {
  static const std::vector<RegistryEntry> entries{
// clang-format off
#define QBREVAND_TYPE(name, builder) {name, builder},
#include "qbrevand/slb_core/types_slb_core.inc"
#include "qbrevand/ssl_app/types_ssl_app.inc"
#include "qbrevand/protocol/types_protocol.inc"
#include "qbrevand/slb_global/types_slb_global.inc"
#include "qbrevand/firewall/types_firewall.inc"
#include "qbrevand/interfaces/types_interfaces.inc"
#include "qbrevand/network_system/types_network_system.inc"
#undef QBREVAND_TYPE
      // clang-format on
  };
  return entries;
}

}  // namespace qbrevand
