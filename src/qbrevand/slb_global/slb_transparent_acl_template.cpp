// qbrevand_slb_transparent_acl_template: a named transparent ACL template,
// posted once and afterwards only read.
//
// The transparent ACL template: named entries that are posted once and then
// only read (log-only style).
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record TemplateName({{"name", Text, Key}});
constexpr Record TransparentAclTemplate({BlockOf("transparent-acl-template", TemplateName)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/transparent-acl-template", .item = "slb/transparent-acl-template/{name}"},
    .envelope = &TransparentAclTemplate,
    .name = "SlbTransparentAclTemplate"};

}  // namespace

namespace objects {

extern constexpr Object slb_transparent_acl_template =
    checked(transparentTemplate("qbrevand_slb_transparent_acl_template", kClient, "SlbTransparentAclTemplate"));

}  // namespace objects
}  // namespace qbrevand
