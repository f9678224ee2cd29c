// The firewall's global settings, one per appliance.
#include "qbrevand_client/firewall/fw_global.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes the appliance-wide firewall settings as one flat record with two nested lists, wrapped
// in a "global-instance" block and exchanged under fw/global. An entry of this list can name an
// application category, a protocol, or both.
constexpr Record FwGlobalDisableAppList({
    {"disable-application-category", Text},
    {"disable-application-protocol", Text},
});

constexpr Record FwGlobalInstance({
    {"alg-processing", Text},
    ListOf("disable-app-list", FwGlobalDisableAppList),
    {"disable-ip-fw-sessions", Int},
    {"extended-matching", Text},
    {"listen-on-port-timeout", Int},
    {"natip-ddos-protection", Text},
    {"permit-default-action", Text},
    {"respond-to-user-mac", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record FwGlobal({BlockOf("global-instance", FwGlobalInstance)});

}  // namespace

// This client sets its own text for the payload log line; any other member of lines keeps the
// value its type gives it.
constexpr ObjectClient FwGlobalClient{.urls = {.post = "fw/global", .read = "fw/global/"},
                                      .envelope = &FwGlobal,
                                      .name = "FwGlobal",
                                      .lines = {
                                          .payload = "[INFO] input payload bytes 0 - ",
                                      }};

}  // namespace qbrevand_client
