// What the firewall's objects have in common: the identifier "49" of its
// objects without a key, and trace lines that join a value to their text
// with nothing between.
#pragma once

#include <string>

#include "qbrevand/engine.h"

namespace qbrevand {

// Status objects carry no setting and actions make the appliance act: both
// post once, when created, and only read afterwards.
enum class FwKind { Keyed, CreateOnly, Settings, Status, Action };

// The descriptor of a firewall object from its type, kind, stem ("FwGlobal")
// and client. Keyed and create-only objects are keyed by `name`.
Object firewallObject(std::string type, FwKind kind, const std::string& stem,
                      const qbrevand_client::ObjectClient& client);

}  // namespace qbrevand
