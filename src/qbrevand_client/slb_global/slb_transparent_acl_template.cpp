// The transparent ACL template: named entries that are posted once and then
// only read (log-only style).
#include "qbrevand_client/slb_global/slb_transparent_acl_template.h"

namespace qbrevand_client {
namespace {

constexpr Record TemplateName({{"name", Text, Key}});
constexpr Record TransparentAclTemplate({BlockOf("transparent-acl-template", TemplateName)});

}  // namespace

constexpr ObjectClient SlbTransparentAclTemplateClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/transparent-acl-template", .item = "slb/transparent-acl-template/{name}"},
    .envelope = &TransparentAclTemplate,
    .name = "SlbTransparentAclTemplate"};

}  // namespace qbrevand_client
