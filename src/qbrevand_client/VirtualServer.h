#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

// envelope: "virtual-server" holding the VirtualServerMain
extern const RecordType VirtalServerInstanceMain;

Result GetVS(const std::string& token, const std::string& name, const std::string& host);
Result PostVS(const std::string& token, const Rec& vs, const std::string& host);
Result PutVS(const std::string& token, const std::string& name, const Rec& vs, const std::string& host);
Result DeleteVS(const std::string& token, const std::string& name, const std::string& host);

}  // namespace qbrevand_client
