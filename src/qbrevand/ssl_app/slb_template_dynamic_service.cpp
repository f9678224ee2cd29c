// qbrevand_slb_template_dynamic_service: a dynamic-service template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes a dynamic-service template whose DNS servers form a list, each entry having room for
// an IPv4 and an IPv6 address as texts. The instance record takes in that list, the envelope wraps
// the instance, and the client and exported object attach the addresses, key and trace lines.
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

constexpr ObjectClient kClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/dynamic-service", .item = "slb/template/dynamic-service/{name}"},
    .envelope = &DynamicService,
    .name = "SlbTemplateDynamicService"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_dynamic_service = checked({
    .type = "qbrevand_slb_template_dynamic_service",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateDynamicService", "resourceSlbTemplateDynamicService"),
});

}  // namespace objects
}  // namespace qbrevand
