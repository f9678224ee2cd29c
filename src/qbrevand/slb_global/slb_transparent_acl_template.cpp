// qbrevand_slb_transparent_acl_template: a named transparent ACL template,
// posted once and afterwards only read.
#include "qbrevand_client/slb_global/slb_transparent_acl_template.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

constexpr Object kTemplate =
    transparentTemplate("qbrevand_slb_transparent_acl_template", qbrevand_client::SlbTransparentAclTemplateClient,
                        "SlbTransparentAclTemplate");

}  // namespace

const Object& resourceSlbTransparentAclTemplate() { return kTemplate; }

}  // namespace qbrevand
