// The dynamic-service template: record and client operations (log-only style).
#include "qbrevand_client/ssl_app/slb_template_dynamic_service.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes a named template holding a list of DNS servers: each list entry follows this record,
// which has separate text keys for the IPv6 and the IPv4 address.
constexpr Record DNSServer({
    {"ipv6-dns-server", Text},
    {"ipv4-dns-server", Text},
});

constexpr Record DynamicServiceInstance({
    ListOf("dns-server", DNSServer),
    {"name", Text, Key},
    {"user-tag", Text},
    {"uuid", Text, Unread},
});

constexpr Record DynamicService({BlockOf("dynamic-service", DynamicServiceInstance)});

}  // namespace

// Posting uses the bare collection path, while an entry named "d1" is reached at
// slb/template/dynamic-service/d1.
constexpr ObjectClient SlbTemplateDynamicServiceClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/dynamic-service", .item = "slb/template/dynamic-service/{name}"},
    .envelope = &DynamicService,
    .name = "SlbTemplateDynamicService"};

}  // namespace qbrevand_client
