// The FTP template: record and client operations (log-only style).
#include "qbrevand_client/ssl_app/slb_template_ftp.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes a named template of FTP port settings, wraps it under "ftp" and binds it to a client.
// "active-mode-port" and "active-mode-port-val" are separate integer keys, so setting one does not
// fill the other here.
constexpr Record FTPInstance({
    {"uuid", Text, Unread},
    {"user-tag", Text},
    {"to", Int},
    {"active-mode-port", Int},
    {"active-mode-port-val", Int},
    {"any", Int},
    {"name", Text, Key},
});

constexpr Record FTP({BlockOf("ftp", FTPInstance)});

}  // namespace

// An entry named "f1" is reached at slb/template/ftp/f1.
constexpr ObjectClient SlbTemplateFTPClient{.style = Style::LogOnly,
                                            .urls = {.post = "slb/template/ftp", .item = "slb/template/ftp/{name}"},
                                            .envelope = &FTP,
                                            .name = "SlbTemplateFTP"};

}  // namespace qbrevand_client
