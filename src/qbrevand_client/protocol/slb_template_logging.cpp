// The logging template: record and client operations (echoing style).
#include "qbrevand_client/protocol/slb_template_logging.h"

namespace qbrevand_client {
namespace {

constexpr Record LoggingInstance({
    {"pool-shared", Text},
    {"name", Text, Key},
    {"format", Text},
    {"auto", Text},
    {"keep-end", Int},
    {"local-logging", Int},
    {"mask", Text},
    {"template-tcp-proxy-shared", Text},
    {"shared-partition-tcp-proxy-template", Int},
    {"keep-start", Int},
    {"service-group", Text},
    {"pcre-mask", Text},
    {"user-tag", Text},
    {"tcp-proxy", Text},
    {"shared-partition-pool", Int},
    {"pool", Text},
    {"uuid", Text, Unread},
});

constexpr Record Logging({BlockOf("logging", LoggingInstance)});

}  // namespace

constexpr ObjectClient SlbTemplateLoggingClient{
    .style = Style::Echoing,
    .urls = {.post = "slb/template/logging", .item = "slb/template/logging/{name}"},
    .envelope = &Logging,
    .name = "Logging"};

}  // namespace qbrevand_client
