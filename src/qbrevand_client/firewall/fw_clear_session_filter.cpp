// Sets the firewall's clear-session filter: posted once, when the resource is created.
#include "qbrevand_client/firewall/fw_clear_session_filter.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwClearSessionFilterInstance({
    {"status", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwClearSessionFilter({BlockOf("clear-session-filter-instance", FwClearSessionFilterInstance)});

}  // namespace

constexpr ObjectClient FwClearSessionFilterClient{
    .urls = {.post = "fw/clear-session-filter", .read = "fw/clear-session-filter/"},
    .envelope = &FwClearSessionFilter,
    .name = "FwClearSessionFilter"};

}  // namespace qbrevand_client
