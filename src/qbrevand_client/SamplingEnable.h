// One item of the statistics-sampling list that many objects carry: the
// counter group to sample, "counters1". Real servers and their ports,
// service-group members and virtual-server ports share this one record.
#pragma once

#include "qbrevand_client/record.h"

namespace qbrevand_client {

extern const RecordType SamplingEnable;

}  // namespace qbrevand_client
