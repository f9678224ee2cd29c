// One item of the statistics-sampling list that many objects carry: the
// counter group to sample, "counters1". Every object whose list holds only
// that key shares this one record; the few with a second counter declare
// their own.
#pragma once

#include "qbrevand_client/record.h"

namespace qbrevand_client {

extern const RecordType SamplingEnable;

}  // namespace qbrevand_client
