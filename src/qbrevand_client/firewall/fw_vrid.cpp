// The firewall's VRID. A VRID of 0 cannot be sent.
#include "qbrevand_client/firewall/fw_vrid.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwVridInstance({
    {"uuid", Text, Unread},
    {"vrid", Int},
});

constexpr Record FwVrid({BlockOf("vrid-instance", FwVridInstance)});

}  // namespace

constexpr ObjectClient FwVridClient{
    .urls = {.post = "fw/vrid", .read = "fw/vrid/"}, .envelope = &FwVrid, .name = "FwVrid"};

}  // namespace qbrevand_client
