// Applies the firewall's pending changes: posted once, when the resource is created.
#include "qbrevand_client/firewall/fw_apply_changes.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwApplyChangesInstance({{"forced", Int}});

constexpr Record FwApplyChanges({BlockOf("apply-changes-instance", FwApplyChangesInstance)});

}  // namespace

constexpr ObjectClient FwApplyChangesClient{.urls = {.post = "fw/apply-changes", .read = "fw/apply-changes/"},
                                            .envelope = &FwApplyChanges,
                                            .name = "FwApplyChanges"};

}  // namespace qbrevand_client
