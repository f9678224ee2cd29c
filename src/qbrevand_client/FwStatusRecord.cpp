/*
 * Defines a record whose one member, "uuid", is never sent.
 */
#include "qbrevand_client/FwStatusRecord.h"

namespace qbrevand_client {

constexpr Record FwStatusRecordTable({{"uuid", Text, Unread}});
constexpr RecordType FwStatusRecord = FwStatusRecordTable;

}  // namespace qbrevand_client
