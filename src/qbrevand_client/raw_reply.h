// What the appliance said in a reply, for the diagnostics.
#pragma once

#include <string>
#include <string_view>

#include "qbrevand_client/json_bounds.h"
#include "qbrevand_client/record.h"

namespace qbrevand_client {

// What is taken from one reply body for the logs and diagnostics, read in
// one pass of parse events.
inline constexpr unsigned ShowBody = 1, ShowMessage = 2;
struct ShownReply {
  std::string body;     // ShowBody: the body as maskRaw shows it
  std::string message;  // ShowMessage: as replyMessage finds it
};
// verdict is costlyToken(body), which the caller may have taken already.
ShownReply showReply(std::string_view body, const RecordType& type, const util::Status& verdict, unsigned parts);

// The first message-like member ("msg", "message", "error", "description")
// of a reply body, looked for in each object before its members' values,
// masked as maskRaw masks and fit to show; empty when there is none.
std::string replyMessage(std::string_view body, const RecordType& type);

}  // namespace qbrevand_client
