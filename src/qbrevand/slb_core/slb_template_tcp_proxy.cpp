// qbrevand_slb_template_tcp_proxy: a TCP-proxy template, keyed by its name.
//
// The appliance assigns the `uuid`; it is accepted in the configuration but
// never sent.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// force-delete-timeout and force-delete-timeout-100ms are two separate members, each with its own
// value, so neither stands in for the other. The bare "disable" is likewise a member of its own
// beside disable-sack, disable-abc and the other disable- names. The uuid is Unread, while name is
// the Key that fills the item URL.
constexpr Record TCPProxyInstance({
    {"qos", Int},
    {"init-cwnd", Int},
    {"idle-timeout", Int},
    {"fin-timeout", Int},
    {"half-open-idle-timeout", Int},
    {"reno", Int},
    {"down", Int},
    {"early-retransmit", Int},
    {"server-down-action", Text},
    {"timewait", Int},
    {"min-rto", Int},
    {"dynamic-buffer-allocation", Int},
    {"limited-slowstart", Int},
    {"disable-sack", Int},
    {"disable-window-scale", Int},
    {"alive-if-active", Int},
    {"mss", Int},
    {"keepalive-interval", Int},
    {"retransmit-retries", Int},
    {"insert-client-ip", Int},
    {"transmit-buffer", Int},
    {"nagle", Int},
    {"force-delete-timeout-100ms", Int},
    {"initial-window-size", Int},
    {"keepalive-probes", Int},
    {"psh-flag-optimization", Int},
    {"ack-aggressiveness", Text},
    {"backend-wscale", Int},
    {"disable", Int},
    {"reset-rev", Int},
    {"maxburst", Int},
    {"uuid", Text, Unread},
    {"receive-buffer", Int},
    {"del-session-on-server-down", Int},
    {"name", Text, Key},
    {"reassembly-timeout", Int},
    {"reset-fwd", Int},
    {"disable-tcp-timestamps", Int},
    {"syn-retries", Int},
    {"force-delete-timeout", Int},
    {"user-tag", Text},
    {"reassembly-limit", Int},
    {"invalid-rate-limit", Int},
    {"disable-abc", Int},
    {"half-close-idle-timeout", Int},
});

// The block name has a hyphen, as in the URL segment. It also keeps this body distinct from that
// of the plain TCP template, whose block is "tcp".
constexpr Record TCPProxy({BlockOf("tcp-proxy", TCPProxyInstance)});

// Creation posts to the collection path; the item path adds the key, so a template named fast
// becomes slb/template/tcp-proxy/fast. The placeholder must match the object's .key below.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/tcp-proxy", .item = "slb/template/tcp-proxy/{name}"},
                               .envelope = &TCPProxy,
                               .name = "SlbTemplateTcpProxy"};

}  // namespace

namespace objects {

// checked() runs during compilation, since the object is constexpr. The client is referred to by
// address, so this file's kClient, and through it the TCPProxy envelope, is what the object works
// with.
extern constexpr Object slb_template_tcp_proxy = checked({
    .type = "qbrevand_slb_template_tcp_proxy",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateTcpProxy", "resourceSlbTemplateTcpProxy"),
});

}  // namespace objects
}  // namespace qbrevand
