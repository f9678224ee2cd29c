// A firewall service group, keyed by its name, with its members.
#include "qbrevand_client/firewall/fw_service_group.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes a named group and its list of members, and the client that posts it to
// fw/service-group and addresses it afterwards by name. A member's name has no Key mark, since it
// plays no part in the path.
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

}  // namespace

// {name} is the group's own name, so a group "web" is at fw/service-group/web.
constexpr ObjectClient FwServiceGroupClient{.urls = {.post = "fw/service-group", .item = "fw/service-group/{name}"},
                                            .envelope = &FwServiceGroup,
                                            .name = "FwServiceGroup"};

}  // namespace qbrevand_client
