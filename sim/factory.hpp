// What an appliance holds before anyone configures it: the objects that the
// provider reads or changes but never creates.
#pragma once

#include "store.hpp"

namespace qbrevand_sim {

// The simulator's Ethernet ports are numbered 1 to this.
inline constexpr int kEthernetPorts = 16;

// Fills an empty store with the appliance's own objects: each Ethernet port
// with its "ip" block (the interface list changes ports with PUT and reads
// their "ip" block; the port's sub-objects live below it), and the
// management interface, which exists once per appliance.
void load_factory_state(Store& store);

}  // namespace qbrevand_sim
