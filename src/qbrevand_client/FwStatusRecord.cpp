#include "qbrevand_client/FwStatusRecord.h"

namespace qbrevand_client {

const RecordType FwStatusRecord{{"uuid", Text, Unread}};

}  // namespace qbrevand_client
