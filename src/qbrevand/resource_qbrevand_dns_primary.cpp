// qbrevand_dns_primary: the primary DNS server through the echoing client, on the
// same appliance object as qbrevand_ip_dns_primary.
#include "qbrevand/engine.h"
#include "qbrevand_client/DnsPrimary.h"

namespace qbrevand {
namespace {

const Object kDnsPrimary{
    .type = "qbrevand_dns_primary",
    .kind = Kind::Settings,
    .client = &qbrevand_client::DnsPrimaryClient,
    .trace =
        {
            .create = {"[INFO] Creating DnsPrimary (Inside resourceDnsPrimaryCreate)"},
            .read = {"[INFO] Reading DnsPrimary (Inside resourceDnsPrimaryRead)"},
            .notFound = {"[INFO] No DnsPrimary found"},
        },
    .createBeforeHostCheck = true,
    .missing = Missing::Keep,
    .idAfterPost = true,
};

}  // namespace

tfkit::Resource resourceDnsPrimary() { return resource(kDnsPrimary); }

}  // namespace qbrevand
