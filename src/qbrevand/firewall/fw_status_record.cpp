/*
 * Defines the shared status record, which gets external linkage from the header's declaration.
 */
#include "qbrevand/firewall/fw_status_record.h"

namespace qbrevand_client {

constexpr Record FwStatusRecordTable({{"uuid", Text, Unread}});
constexpr RecordType FwStatusRecord = FwStatusRecordTable;

}  // namespace qbrevand_client
