// qbrevand_slb_mysql: which counter groups the appliance samples for mysql.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The block nests the counter list under the feature's key, so the JSON has the shape {"mysql":
// {"sampling-enable": [...]}}.
constexpr Record Envelope({BlockOf("mysql", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/mysql", .read = "slb/mysql/"},
                               .envelope = &Envelope,
                               .name = "SlbMysql"};

}  // namespace

namespace objects {

// The initializer is evaluated at compile time, so a descriptor that checked() cannot accept as a
// constant stops the build instead of failing at run time.
extern constexpr Object slb_mysql =
    checked(logOnlyStatistics("qbrevand_slb_mysql", kClient, "SlbMysql", Received::V, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
