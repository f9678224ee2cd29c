// qbrevand_slb_common: the appliance-wide load-balancing settings, one record
// per appliance under the constant identifier "1".
//
// The appliance-wide load-balancing settings: record and client operations
// (echoing style). Its blocks always go out, as {} when nothing in them is
// set; the uuid members are the appliance's own and never sent.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/src_ip_limit.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Builds the slb/common payload description at compile time from the inside out. The small block
// records come first, SlbCommonInstance nests them among its flat members, and SlbCommon wraps the
// result for kClient, which the slb_common descriptor points to. Each record must be defined
// before the one that names it.
constexpr Record DNSResponseRateLimiting({
    {"uuid", Text, Unread},
    {"max-table-entries", Int},
});

// One protocol's source-IP connection-rate limit.
constexpr auto kSrcIPFields = srcIPLimitRecord(0);
// The keyed per-protocol object builds its fields from the same srcIPLimitRecord but passes Key;
// here 0 is passed, because an entry is a list element with no URL of its own.
constexpr RecordType SrcIPList{kSrcIPFields};

// A list, so one settings record can carry the limits of several protocols.
constexpr Record ConnRateLimit({ListOf("src-ip-list", SrcIPList)});

constexpr Record PacketsPerSecond({
    {"ipd-tcp", Int},
    {"ipd-udp", Int},
});

constexpr Record Logging2({{"ipd-logging-toggle", Text}});

// Two nested blocks sit beside a plain toggle, so the toggles for logging and for the protection
// itself are at different depths.
constexpr Record DdosProtection({
    BlockOf("packets-per-second", PacketsPerSecond),
    BlockOf("logging", Logging2),
    {"ipd-enable-toggle", Text},
});

// Flat members sit beside three nested blocks: dns-response-rate-limiting, conn-rate-limit and
// ddos-protection. The member names are the wire names.
constexpr Record SlbCommonInstance({
    {"low-latency", Int},
    {"use-mss-tab", Int},
    {"stats-data-disable", Int},
    {"compress-block-size", Int},
    {"player-id-check-enable", Int},
    {"after-disable", Int},
    {"msl-time", Int},
    {"graceful-shutdown-enable", Int},
    {"buff-thresh-hw-buff", Int},
    {"hw-syn-rr", Int},
    {"entity", Text},
    {"reset-stale-session", Int},
    {"gateway-health-check", Int},
    {"scale-out", Int},
    {"graceful-shutdown", Int},
    {"rate-limit-logging", Int},
    {"fast-path-disable", Int},
    {"drop-icmp-to-vip-when-vip-down", Int},
    {"kvte-sni-hash-enable", Int},
    {"hw-compression", Int},
    {"dns-vip-stateless", Int},
    {"buff-thresh-sys-buff-low", Int},
    {"range-end", Int},
    BlockOf("dns-response-rate-limiting", DNSResponseRateLimiting),
    {"dns-cache-enable", Int},
    {"max-local-rate", Int},
    {"exclude-destination", Text},
    {"dns-cache-age", Int},
    {"max-http-header-count", Int},
    {"l2l3-trunk-lb-disable", Int},
    {"resolve-port-conflict", Int},
    {"sort-res", Int},
    {"snat-gwy-for-l3", Int},
    {"buff-thresh-relieve-thresh", Int},
    {"dsr-health-check-enable", Int},
    {"buff-thresh", Int},
    {"dns-cache-entry-size", Int},
    {"log-for-reset-unknown-conn", Int},
    {"auto-nat-no-ip-refresh", Text},
    {"pkt-rate-for-reset-unknown-conn", Int},
    {"buff-thresh-sys-buff-high", Int},
    {"max-buff-queued-per-conn", Int},
    {"max-remote-rate", Int},
    {"ttl-threshold", Int},
    {"extended-stats", Int},
    {"enable-l7-req-acct", Int},
    {"uuid", Text, Unread},
    {"snat-on-vip", Int},
    {"range-start", Int},
    {"honor-server-response-ttl", Int},
    {"interval", Int},
    {"stateless-sg-multi-binding", Int},
    {"disable-adaptive-resource-check", Int},
    {"range", Int},
    BlockOf("conn-rate-limit", ConnRateLimit),
    {"mss-table", Int},
    {"timeout", Int},
    {"response-type", Text},
    BlockOf("ddos-protection", DdosProtection),
    {"override-port", Int},
    {"no-auto-up-on-merix", Int},
    {"disable-server-auto-reselect", Int},
    {"software", Int},
});

// The outer object has the single member "common", which holds the whole instance.
constexpr Record SlbCommon({BlockOf("common", SlbCommonInstance)});

// Post and read share one path and there is no item URL, since no key selects a record.
constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/common", .read = "slb/common"},
                               .envelope = &SlbCommon,
                               .name = "SlbCommon"};

}  // namespace

namespace objects {

// With these words Create logs "[INFO] Creating common (Inside resourceSlbCommonCreate)", and a
// Read that finds nothing logs "[INFO] No common found1", the identifier "1" following with no
// space.
extern constexpr Object slb_common =
    checked(echoingSettings("qbrevand_slb_common", kClient, "common", "resourceSlbCommon"));

}  // namespace objects
}  // namespace qbrevand
