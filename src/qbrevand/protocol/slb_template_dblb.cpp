// qbrevand_slb_template_dblb: a database load-balancing template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes one keyed resource as constant tables: the records nest into an envelope, kClient
// joins that envelope to the URLs, and checked() tests the result while compiling. A name of db1
// becomes the identifier db1, which fills {name} in the item URL.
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

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/dblb", .item = "slb/template/dblb/{name}"},
                               .envelope = &DBLB,
                               .name = "TemplateDBLB"};

}  // namespace

namespace objects {

// With Direct joins the not-found line for db1 ends "No data found db1"; Item would add a second
// blank.
extern constexpr Object slb_template_dblb = checked({
    .type = "qbrevand_slb_template_dblb",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("TemplateDBLB", "resourceTemplateDBLB", Join::Direct, Join::Direct),
});

}  // namespace objects
}  // namespace qbrevand
