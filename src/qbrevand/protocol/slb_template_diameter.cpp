// qbrevand_slb_template_diameter: a Diameter template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// `int32` and `int64` are plain integers: the appliance checks their ranges.
constexpr Record AvpList({
    {"int32", Int},
    {"mandatory", Int},
    {"string", Text},
    {"avp", Int},
    {"int64", Int},
});

// Each list item is a record with this one field, not a bare number.
constexpr Record MessageCodeList({
    {"message-code", Int},
});

// This uuid belongs to the nested block; the instance has another of its own, and neither is part
// of the key.
constexpr Record OriginHost({
    {"uuid", Text, Unread},
    {"origin-host-name", Text},
});

constexpr Record DiameterInstance({
    {"avp-string", Text},
    {"terminate-on-cca-t", Int},
    ListOf("message-code-list", MessageCodeList),
    ListOf("avp-list", AvpList),
    {"service-group-name", Text},
    {"uuid", Text, Unread},
    {"idle-timeout", Int},
    {"customize-cea", Int},
    {"product-name", Text},
    {"dwr-up-retry", Int},
    {"forward-unknown-session-id", Int},
    {"avp-code", Int},
    {"vendor-id", Int},
    {"session-age", Int},
    {"load-balance-on-session-id", Int},
    {"name", Text, Key},
    {"dwr-time", Int},
    {"user-tag", Text},
    {"origin-realm", Text},
    BlockOf("origin-host", OriginHost),
    {"multiple-origin-host", Int},
    {"forward-to-latest-server", Int},
});

// The instance must stay the first field, since checked() and instanceType() reach it through
// fields[0].nested.
constexpr Record Diameter({BlockOf("diameter", DiameterInstance)});

// No read URL is stated; checked() accepts that for a keyed object because the item URL is there.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/diameter", .item = "slb/template/diameter/{name}"},
                               .envelope = &Diameter,
                               .name = "SlbTemplateDiameter"};

}  // namespace

namespace objects {

// The extern gives this constant external linkage, which a namespace-scope constexpr would
// otherwise lack, so other files can refer to it.
extern constexpr Object slb_template_diameter = checked({
    .type = "qbrevand_slb_template_diameter",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateDiameter", "resourceSlbTemplateDiameter", Join::Direct, Join::Direct),
});

}  // namespace objects
}  // namespace qbrevand
