#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

extern const RecordType Port;  // envelope: "port" holding the PortInstance

Result GetTemplatePort(const std::string& token, const std::string& name, const std::string& host);
Result PostTemplatePort(const std::string& token, const Rec& envelope, const std::string& host);
Result PutTemplatePort(const std::string& token, const std::string& name, const Rec& envelope, const std::string& host);
Result DeleteTemplatePort(const std::string& token, const std::string& name, const std::string& host);

}  // namespace qbrevand_client
