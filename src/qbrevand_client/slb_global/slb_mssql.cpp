// The mssql statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("mssql", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbMssqlClient{.style = Style::LogOnly,
                                      .urls = {.post = "slb/mssql", .read = "slb/mssql/"},
                                      .envelope = &Envelope,
                                      .name = "SlbMssql"};

}  // namespace qbrevand_client
