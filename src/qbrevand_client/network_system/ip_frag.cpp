// IPv4 fragment handling: record and client operations (log-only style).
#include "qbrevand_client/network_system/ip_frag.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Stands before FragInstance because that record refers to it by name as its cpu-threshold block.
constexpr Record CPUThreshold({
    {"high", Int},
    {"low", Int},
});

constexpr Record FragInstance({
    {"uuid", Text, Unread},
    {"max-reassembly-sessions", Int},
    ListOf("sampling-enable", SamplingEnable),
    BlockOf("cpu-threshold", CPUThreshold),
    {"timeout", Int},
    {"max-packets-per-reassembly", Int},
    {"buff", Int},
});

constexpr Record Frag({BlockOf("frag", FragInstance)});

}  // namespace

// Get prefers the read template when it is set, so it asks for "ip/frag/" with the slash, while
// Post goes to "ip/frag".
constexpr ObjectClient IpFragClient{
    .style = Style::LogOnly, .urls = {.post = "ip/frag", .read = "ip/frag/"}, .envelope = &Frag, .name = "IpFrag"};

}  // namespace qbrevand_client
