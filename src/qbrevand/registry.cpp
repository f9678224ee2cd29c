#include "qbrevand/registry.h"

namespace qbrevand {

// Builders, one per resource type, each in its object's own file.
tfkit::Resource resourceServer();

const std::vector<RegistryEntry>& registry() {
  static const std::vector<RegistryEntry> entries{
      {"qbrevand_server", resourceServer},
  };
  return entries;
}

}  // namespace qbrevand
