// qbrevand_ip_prefix_list: a named IP prefix list, created once under its name.
#include "qbrevand_client/network_system/ip_prefix_list.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kIpPrefixList{
    .type = "qbrevand_ip_prefix_list",
    .role = Role::CreateOnly,
    .key = {"name"},
    .client = &qbrevand_client::IpPrefixListClient,
    .trace =
        {
            .create = {"[INFO] Creating IpPrefixList (Inside resourceIpPrefixListCreate) "},
            .createConverted = {"[INFO] received V from method data to IpPrefixList --"},
            .read = {"[INFO] Reading IpPrefixList (Inside resourceIpPrefixListRead)"},
            .fetching = direct("[INFO] Fetching service Read", Arg::Id),
        },
    .missing = Missing::ClearSilently,
};

}  // namespace

const Object& resourceIpPrefixList() { return kIpPrefixList; }

}  // namespace qbrevand
