// The DNS domain suffix: record and client operations (log-only style).
#include "qbrevand_client/IpDnsSuffix.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The appliance takes this record whole, the empty suffix included.
const RecordType DnsSuffixInstance(
    {
        {"domain-name", Text},
        {"uuid", Text, Unread},
    },
    /*sendAll=*/true);

const RecordType DnsSuffix{BlockOf("suffix", DnsSuffixInstance)};

}  // namespace

const ObjectClient IpDnsSuffixClient{
    .style = Style::LogOnly,
    .path = "ip/dns/suffix",
    .envelope = &DnsSuffix,
    .name = "IpDnsSuffix"};

}  // namespace qbrevand_client
