#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

extern const RecordType UDP;  // envelope: "udp" holding the UDPInstance

Result GetUdp(const std::string& token, const std::string& name, const std::string& host);
Result PostUdp(const std::string& token, const Rec& udp, const std::string& host);
Result PutUdp(const std::string& token, const std::string& name, const Rec& udp, const std::string& host);
Result DeleteUdp(const std::string& token, const std::string& name, const std::string& host);

}  // namespace qbrevand_client
