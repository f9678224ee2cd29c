// The mysql statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("mysql", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbMysqlClient{.style = Style::LogOnly,
                                      .urls = {.post = "slb/mysql", .read = "slb/mysql/"},
                                      .envelope = &Envelope,
                                      .name = "SlbMysql"};

}  // namespace qbrevand_client
