// qbrevand_fw_vrid: the firewall's VRID.
//
// The firewall's VRID. A VRID of 0 cannot be sent.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwVridInstance({
    {"uuid", Text, Unread},
    {"vrid", Int},
});

constexpr Record FwVrid({BlockOf("vrid-instance", FwVridInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/vrid", .read = "fw/vrid/"}, .envelope = &FwVrid, .name = "FwVrid"};

}  // namespace

namespace objects {

extern constexpr Object fw_vrid = checked(firewallObject("qbrevand_fw_vrid", Role::Settings, "FwVrid", kClient));

}  // namespace objects
}  // namespace qbrevand
