// qbrevand_ip_frag: IPv4 fragment handling, a settings object.
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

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

// The envelope adds the outer name, so a body looks like {"frag": {"timeout": 5, "cpu-threshold":
// {"high": 80, "low": 60}}}.
constexpr Record Frag({BlockOf("frag", FragInstance)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly, .urls = {.post = "ip/frag", .read = "ip/frag/"}, .envelope = &Frag, .name = "IpFrag"};

}  // namespace

namespace objects {

// Takes the shared IP settings unchanged: if a read finds nothing, the identifier is cleared
// without a log line, so the next plan creates the object again.
extern constexpr Object ip_frag = checked(ipSettings("qbrevand_ip_frag", kClient, "IpFrag", "resourceIpFrag"));

}  // namespace objects
}  // namespace qbrevand
