/*
 * Declares the server template's record and its four operations, which take the token first and
 * the host last and return a Result. Create and replace need a whole envelope; read and delete
 * need only the name.
 */
#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

extern const RecordType TemplateServer;  // envelope: "server" holding the TemplateServerInstance

Result GetSlbTemplateServer(const std::string& token, const std::string& name, const std::string& host);
Result PostSlbTemplateServer(const std::string& token, const Rec& envelope, const std::string& host);
Result PutSlbTemplateServer(const std::string& token, const std::string& name, const Rec& envelope,
                            const std::string& host);
Result DeleteSlbTemplateServer(const std::string& token, const std::string& name, const std::string& host);

}  // namespace qbrevand_client
