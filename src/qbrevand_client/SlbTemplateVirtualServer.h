#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

// envelope: "virtual-server" holding the VirtualServerInstance (the template,
// not the virtual server itself, which shares the envelope key)
extern const RecordType VirtualServer;

Result GetSlbTemplateVirtualServer(const std::string& token, const std::string& name, const std::string& host);
Result PostSlbTemplateVirtualServer(const std::string& token, const Rec& envelope, const std::string& host);
Result PutSlbTemplateVirtualServer(const std::string& token, const std::string& name, const Rec& envelope,
                                   const std::string& host);
Result DeleteSlbTemplateVirtualServer(const std::string& token, const std::string& name, const std::string& host);

}  // namespace qbrevand_client
