// The mssql statistics object: its sampling list (log-only style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

const RecordType Envelope{BlockOf("mssql", SamplingOnly)};

}  // namespace

const ObjectClient SlbMssqlClient{
    .style = Style::LogOnly, .path = "slb/mssql", .envelope = &Envelope, .name = "SlbMssql"};

}  // namespace qbrevand_client
