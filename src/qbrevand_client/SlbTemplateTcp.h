#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

extern const RecordType TCP;  // envelope: "tcp" holding the TCPInstance

Result GetTcp(const std::string& token, const std::string& name, const std::string& host);
Result PostTcp(const std::string& token, const Rec& tcp, const std::string& host);
Result PutTcp(const std::string& token, const std::string& name, const Rec& tcp, const std::string& host);
Result DeleteTcp(const std::string& token, const std::string& name, const std::string& host);

}  // namespace qbrevand_client
