// What the firewall's objects have in common: the identifier "49" of its
// objects without a key, and trace lines that join a value to their text
// with nothing between.
#pragma once

#include <string_view>

#include "qbrevand/engine.h"

namespace qbrevand {

// Status objects carry no setting and actions make the appliance act: both
// post once, when created, and only read afterwards.
enum class FwKind { Keyed, CreateOnly, Settings, Status, Action };

// The descriptor of a firewall object from its type, kind, stem ("FwGlobal")
// and client. Keyed and create-only objects are keyed by `name`.
constexpr Object firewallObject(std::string_view type, FwKind kind, std::string_view stem,
                                const qbrevand_client::ObjectClient& client) {
  Object o{.type = type, .client = &client};
  o.trace = stemTrace(stem, {}, Join::Direct, Join::Direct);
  switch (kind) {
    case FwKind::Keyed:
      o.kind = Kind::Keyed;
      o.key = "name";
      o.deleteFailure.sharedLog = true;
      return o;
    case FwKind::CreateOnly:
      o.kind = Kind::CreateOnly;
      o.key = "name";
      break;
    case FwKind::Settings:
    case FwKind::Status:
    case FwKind::Action:
      o.kind = Kind::Settings;
      o.constantId = "49";
      o.sendOnce = kind != FwKind::Settings;
      o.failedCreateLeavesNothing = kind == FwKind::Action;
      break;
  }
  // Only keyed objects have Update and Delete lines of their own; the others
  // re-send their record, or only read, with the client's and Read's lines.
  o.trace.update = o.trace.updateConverted = o.trace.del = Line{};
  return o;
}

}  // namespace qbrevand
