/*
 * Defines the shared sampling record; the included extern declaration gives it external linkage.
 */
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand_client {

constexpr Record SamplingEnableTable({{"counters1", Text}});
constexpr RecordType SamplingEnable = SamplingEnableTable;

}  // namespace qbrevand_client
