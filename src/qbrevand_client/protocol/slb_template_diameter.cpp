// The Diameter template: records and client operations (log-only style).
#include "qbrevand_client/protocol/slb_template_diameter.h"

namespace qbrevand_client {
namespace {

// `int32` and `int64` are plain integers: the appliance checks their ranges.
constexpr Record AvpList({
    {"int32", Int},
    {"mandatory", Int},
    {"string", Text},
    {"avp", Int},
    {"int64", Int},
});

constexpr Record MessageCodeList({
    {"message-code", Int},
});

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

constexpr Record Diameter({BlockOf("diameter", DiameterInstance)});

}  // namespace

constexpr ObjectClient SlbTemplateDiameterClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/diameter", .item = "slb/template/diameter/{name}"},
    .envelope = &Diameter,
    .name = "SlbTemplateDiameter"};

}  // namespace qbrevand_client
