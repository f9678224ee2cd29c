// The transparent ACL and TCP templates: named entries that are posted once
// and then only read (log-only style). The TCP template's operations are
// spelled "Transperent"; its path and envelope key are not.
#include "qbrevand_client/SlbTransparentTemplates.h"

namespace qbrevand_client {
namespace {

const RecordType TemplateName{{"name", Text, Key}};

const RecordType TransparentAclTemplate{BlockOf("transparent-acl-template", TemplateName)};
const RecordType TransperentTcpTemplate{BlockOf("transparent-tcp-template", TemplateName)};

}  // namespace

const ObjectClient SlbTransparentAclTemplateClient{.style = Style::LogOnly,
                                                   .path = "slb/transparent-acl-template",
                                                   .envelope = &TransparentAclTemplate,
                                                   .name = "SlbTransparentAclTemplate"};

const ObjectClient SlbTransperentTcpTemplateClient{.style = Style::LogOnly,
                                                   .path = "slb/transparent-tcp-template",
                                                   .envelope = &TransperentTcpTemplate,
                                                   .name = "SlbTransperentTcpTemplate"};

}  // namespace qbrevand_client
