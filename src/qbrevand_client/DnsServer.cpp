/*
 * Lays out one DNS server entry, its addresses held as text.
 */
#include "qbrevand_client/DnsServer.h"

namespace qbrevand_client {

const RecordType DnsServerInstance{
    {"ip-v4-addr", Text},
    {"ip-v6-addr", Text},
    {"uuid", Text, Unread},
};

}  // namespace qbrevand_client
