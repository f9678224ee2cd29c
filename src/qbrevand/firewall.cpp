#include "qbrevand/firewall.h"

namespace qbrevand {

Object firewallObject(std::string type, FwKind kind, const std::string& stem,
                      const qbrevand_client::ObjectClient& client) {
  Object o{.type = std::move(type), .client = &client};
  o.trace = stemTrace(stem, "resource" + stem, Join::Direct, Join::Direct);
  switch (kind) {
    case FwKind::Keyed:
      o.kind = Kind::Keyed;
      o.key = "name";
      o.deleteFailureInSharedLog = true;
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
