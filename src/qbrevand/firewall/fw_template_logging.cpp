// qbrevand_fw_template_logging: a named firewall logging template.
#include "qbrevand_client/firewall/fw_template_logging.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwTemplateLogging = firewallObject("qbrevand_fw_template_logging", Role::CreateOnly,
                                                     "FwTemplateLogging", qbrevand_client::FwTemplateLoggingClient);

}  // namespace

const Object& resourceFwTemplateLogging() { return kFwTemplateLogging; }

}  // namespace qbrevand
