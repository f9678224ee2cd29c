/*
 * Defines the DNS server record once, for the primary and secondary settings to wrap.
 */
#include "qbrevand/network_system/dns_server.h"

namespace qbrevand_client {

constexpr Record DnsServerInstanceTable({
    {"ip-v4-addr", Text},
    {"ip-v6-addr", Text},
    {"uuid", Text, Unread},
});
constexpr RecordType DnsServerInstance = DnsServerInstanceTable;

}  // namespace qbrevand_client
