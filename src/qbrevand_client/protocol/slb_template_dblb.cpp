// The database load-balancing template: records and client operations (log-only style).
#include "qbrevand_client/protocol/slb_template_dblb.h"

namespace qbrevand_client {
namespace {

constexpr Record CalcSha1({
    {"sha1-value", Text},
});

constexpr Record DblbInstance({
    {"server-version", Text},
    {"name", Text, Key},
    {"class-list", Text},  // the name of a class list
    {"user-tag", Text},
    BlockOf("calc-sha1", CalcSha1),
    {"uuid", Text, Unread},
});

constexpr Record DBLB({BlockOf("dblb", DblbInstance)});

}  // namespace

constexpr ObjectClient SlbTemplateDBLBClient{.style = Style::LogOnly,
                                             .urls = {.post = "slb/template/dblb", .item = "slb/template/dblb/{name}"},
                                             .envelope = &DBLB,
                                             .name = "TemplateDBLB"};

}  // namespace qbrevand_client
