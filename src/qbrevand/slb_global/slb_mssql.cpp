// qbrevand_slb_mssql: which counter groups the appliance samples for mssql.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// This must stay at namespace scope: kClient stores its address, and a constexpr pointer may only
// point to an object with static storage.
constexpr Record Envelope({BlockOf("mssql", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/mssql", .read = "slb/mssql/"},
                               .envelope = &Envelope,
                               .name = "SlbMssql"};

}  // namespace

namespace objects {

// A constexpr variable has internal linkage by default, so extern is what lets other translation
// units refer to this descriptor.
extern constexpr Object slb_mssql =
    checked(logOnlyStatistics("qbrevand_slb_mssql", kClient, "SlbMssql", Received::V, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
