// What the firewall's objects have in common: the identifier "49" of its
// objects without a key, and trace lines that join a value to their text
// with nothing between.
#pragma once

#include <string_view>

#include "qbrevand/object.h"

namespace qbrevand {

// The descriptor of a firewall object from its type, role, stem ("FwGlobal")
// and client. Keyed and create-only objects are keyed by `name`.
constexpr Object firewallObject(std::string_view type, Role role, std::string_view stem,
                                const qbrevand_client::ObjectClient& client) {
  Object o{.type = type, .role = role, .client = &client};
  o.trace = stemTrace(stem, {}, Join::Direct, Join::Direct);
  if (role == Role::Keyed) {
    o.key = {"name"};
    o.deleteFailure.sharedLog = true;
    return o;
  }
  if (role == Role::CreateOnly) o.key = {"name"};
  if (keyless(role)) o.constantId = "49";
  // Only keyed objects have Update and Delete lines of their own; the others
  // re-send their record, or only read, with the client's and Read's lines.
  o.trace.update = o.trace.updateConverted = o.trace.del = Line{};
  return o;
}

}  // namespace qbrevand
