// qbrevand_slb_template_ftp: an FTP template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes an FTP template as a flat record of settings, wrapped in the "ftp" envelope and tied
// to its addresses, key and trace lines by the client and the exported object.
constexpr Record FTPInstance({
    {"uuid", Text, Unread},
    {"user-tag", Text},
    {"to", Int},
    {"active-mode-port", Int},
    {"active-mode-port-val", Int},
    {"any", Int},
    {"name", Text, Key},
});

// "active-mode-port" and "active-mode-port-val" are separate numbers in the body: {"ftp":
// {"active-mode-port-val": 2020, "name": "f1"}} sets only the second.
constexpr Record FTP({BlockOf("ftp", FTPInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/ftp", .item = "slb/template/ftp/{name}"},
                               .envelope = &FTP,
                               .name = "SlbTemplateFTP"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_ftp = checked({
    .type = "qbrevand_slb_template_ftp",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateFTP", "resourceSlbTemplateFTP"),
});

}  // namespace objects
}  // namespace qbrevand
