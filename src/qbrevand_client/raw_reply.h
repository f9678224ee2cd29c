// What the appliance said in a reply, for the diagnostics.
#pragma once

#include <string>
#include <string_view>

#include "qbrevand_client/record.h"

namespace qbrevand_client {

// The first message-like member ("msg", "message", "error", "description")
// of a reply body, looked for in each object before its members' values,
// masked as maskRaw masks and fit to show; empty when there is none.
std::string replyMessage(std::string_view body, const RecordType& type);

}  // namespace qbrevand_client
