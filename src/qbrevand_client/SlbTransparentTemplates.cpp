// The transparent ACL and TCP templates: named entries that are posted once
// and then only read (log-only style). The TCP template's operations are
// spelled "Transperent"; its path and envelope key are not.
#include "qbrevand_client/SlbTransparentTemplates.h"

namespace qbrevand_client {
namespace {

constexpr Record TemplateName({{"name", Text, Key}});

constexpr Record TransparentAclTemplate({BlockOf("transparent-acl-template", TemplateName)});
constexpr Record TransperentTcpTemplate({BlockOf("transparent-tcp-template", TemplateName)});

}  // namespace

constexpr ObjectClient SlbTransparentAclTemplateClient{.style = Style::LogOnly,
                                                   .path = "slb/transparent-acl-template",
                                                   .envelope = &TransparentAclTemplate,
                                                   .name = "SlbTransparentAclTemplate"};

constexpr ObjectClient SlbTransperentTcpTemplateClient{.style = Style::LogOnly,
                                                   .path = "slb/transparent-tcp-template",
                                                   .envelope = &TransperentTcpTemplate,
                                                   .name = "SlbTransperentTcpTemplate"};

}  // namespace qbrevand_client
