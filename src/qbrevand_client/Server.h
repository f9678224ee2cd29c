/*
 * Declares the calls that read, create, update and delete one server; each takes its own token and
 * host, and PostServer alone has no separate name argument.
 */
#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

extern const RecordType Server;  // envelope: "server" holding the ServerInstance

Result GetServer(const std::string& token, const std::string& name, const std::string& host);
Result PostServer(const std::string& token, const Rec& server, const std::string& host);
Result PutServer(const std::string& token, const std::string& name, const Rec& server, const std::string& host);
Result DeleteServer(const std::string& token, const std::string& name, const std::string& host);

}  // namespace qbrevand_client
