#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

extern const RecordType VirtualPort;  // envelope: "virtual-port" holding the VirtualPortInstance

Result GetSlbTemplateVirtualPort(const std::string& token, const std::string& name, const std::string& host);
Result PostSlbTemplateVirtualPort(const std::string& token, const Rec& envelope, const std::string& host);
Result PutSlbTemplateVirtualPort(const std::string& token, const std::string& name, const Rec& envelope,
                                 const std::string& host);
Result DeleteSlbTemplateVirtualPort(const std::string& token, const std::string& name, const std::string& host);

}  // namespace qbrevand_client
