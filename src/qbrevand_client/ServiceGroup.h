/*
 * Declares the four calls for service groups; PutSG takes the group's name beside the record,
 * while PostSG has only the record to go by.
 */
#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

extern const RecordType ServiceGroup;  // envelope: "service-group" holding the ServiceGroupInstance

Result GetSG(const std::string& token, const std::string& name, const std::string& host);
Result PostSG(const std::string& token, const Rec& sg, const std::string& host);
Result PutSG(const std::string& token, const std::string& name, const Rec& sg, const std::string& host);
Result DeleteSG(const std::string& token, const std::string& name, const std::string& host);

}  // namespace qbrevand_client
