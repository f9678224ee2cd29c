// qbrevand_fw_apply_changes: applies the firewall's pending changes.
//
// Applies the firewall's pending changes: posted once, when the resource is created.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwApplyChangesInstance({{"forced", Int}});

constexpr Record FwApplyChanges({BlockOf("apply-changes-instance", FwApplyChangesInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/apply-changes", .read = "fw/apply-changes/"},
                               .envelope = &FwApplyChanges,
                               .name = "FwApplyChanges"};

}  // namespace

namespace objects {

extern constexpr Object fw_apply_changes =
    checked(firewallObject("qbrevand_fw_apply_changes", Role::Action, "FwApplyChanges", kClient));

}  // namespace objects
}  // namespace qbrevand
