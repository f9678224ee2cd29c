#include "qbrevand/registry.h"

#include <mutex>

namespace qbrevand {

// Every type is one QBREVAND_TYPE(name, builder) line in the file of its
// family; each builder lives in its object's own file.
#define QBREVAND_TYPE(name, builder) const Object& builder();
#include "qbrevand/types_slb_core.inc"
#include "qbrevand/types_ssl_app.inc"
#include "qbrevand/types_protocol.inc"
#include "qbrevand/types_slb_global.inc"
#include "qbrevand/types_firewall.inc"
#include "qbrevand/types_interfaces.inc"
#include "qbrevand/types_network_system.inc"
#undef QBREVAND_TYPE

const std::vector<RegistryEntry>& registry() {
  static const std::vector<RegistryEntry> entries{
#define QBREVAND_TYPE(name, builder) {name, builder},
#include "qbrevand/types_slb_core.inc"
#include "qbrevand/types_ssl_app.inc"
#include "qbrevand/types_protocol.inc"
#include "qbrevand/types_slb_global.inc"
#include "qbrevand/types_firewall.inc"
#include "qbrevand/types_interfaces.inc"
#include "qbrevand/types_network_system.inc"
#undef QBREVAND_TYPE
  };
  return entries;
}

using TableInit = void (*)();
extern "C" {
// Bounds of the section that holds the objects' initialisers (the linker
// defines them when the section exists).
extern const TableInit __start_qbrevand_tables[] __attribute__((weak));
extern const TableInit __stop_qbrevand_tables[] __attribute__((weak));
}

void initObjectTables() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const TableInit* f = __start_qbrevand_tables; f && f != __stop_qbrevand_tables; ++f) (*f)();
  });
}

}  // namespace qbrevand
