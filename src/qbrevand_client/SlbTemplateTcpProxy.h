#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

extern const RecordType TCPProxy;  // envelope: "tcp-proxy" holding the TCPProxyInstance

Result GetSlbTemplateTcpProxy(const std::string& token, const std::string& name, const std::string& host);
Result PostSlbTemplateTcpProxy(const std::string& token, const Rec& envelope, const std::string& host);
Result PutSlbTemplateTcpProxy(const std::string& token, const std::string& name, const Rec& envelope,
                              const std::string& host);
Result DeleteSlbTemplateTcpProxy(const std::string& token, const std::string& name, const std::string& host);

}  // namespace qbrevand_client
