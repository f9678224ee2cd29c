// The statistics objects of global load balancing: each exists once per
// appliance and holds nothing but the counter groups to sample for one
// feature. They differ in path, envelope key and client style, not in shape,
// so their object records are shared here; each object's envelope, client
// and descriptor stand in its own file.
#pragma once

#include "qbrevand_client/record.h"

namespace qbrevand_client {

// "sampling-enable" of counter groups and the object's "uuid", which the
// echoing objects carry and never send.
extern const RecordType SamplingWithUuid;
// The same, with entries that name a second counter group ("counters2").
extern const RecordType TwoCounterSamplingWithUuid;
// "sampling-enable" alone: the log-only objects.
extern const RecordType SamplingOnly;

}  // namespace qbrevand_client
