// qbrevand_slb_transparent_acl_template: a named transparent ACL template,
// posted once and afterwards only read.
#include "qbrevand/slb_global.h"
#include "qbrevand_client/SlbTransparentTemplates.h"

namespace qbrevand {
namespace {

Trace templateTrace() {
  Trace t = joinedStemTrace("SlbTransparentAclTemplate", "resourceSlbTransparentAclTemplate");
  t.update = t.updateConverted = t.del = {};  // re-sent on update without lines of its own, never deleted
  return t;
}

const Object kTemplate{
    .type = "qbrevand_slb_transparent_acl_template",
    .kind = Kind::CreateOnly,
    .key = "name",
    .client = &qbrevand_client::SlbTransparentAclTemplateClient,
    .trace = templateTrace(),
};

}  // namespace

tfkit::Resource resourceSlbTransparentAclTemplate() { return resource(kTemplate); }

}  // namespace qbrevand
