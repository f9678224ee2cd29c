// qbrevand_fw_service_group: a firewall service group, keyed by its name, with its members.
//
// A firewall service group, keyed by its name, with its members.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwServiceMemberList({
    {"name", Text},
    {"port", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
    {"user-tag", Text},
});

constexpr Record FwServiceGroupInstance({
    {"health-check", Text},
    ListOf("member-list", FwServiceMemberList),
    {"name", Text, Key},
    {"protocol", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
    {"user-tag", Text},
});

constexpr Record FwServiceGroup({BlockOf("service-group-instance", FwServiceGroupInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/service-group", .item = "fw/service-group/{name}"},
                               .envelope = &FwServiceGroup,
                               .name = "FwServiceGroup"};

}  // namespace

namespace objects {

extern constexpr Object fw_service_group =
    checked(firewallObject("qbrevand_fw_service_group", Role::Keyed, "FwServiceGroup", kClient));

}  // namespace objects
}  // namespace qbrevand
