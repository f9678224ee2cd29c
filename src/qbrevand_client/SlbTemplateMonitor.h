#pragma once

#include "qbrevand_client/client.h"

namespace qbrevand_client {

extern const RecordType Monitor;  // envelope: "monitor" holding the MonitorInstance

// The key is the template's number in decimal.
Result GetSlbTemplateMonitor(const std::string& token, const std::string& id, const std::string& host);
Result PostSlbTemplateMonitor(const std::string& token, const Rec& envelope, const std::string& host);
Result PutSlbTemplateMonitor(const std::string& token, const std::string& id, const Rec& envelope,
                             const std::string& host);
Result DeleteSlbTemplateMonitor(const std::string& token, const std::string& id, const std::string& host);

}  // namespace qbrevand_client
