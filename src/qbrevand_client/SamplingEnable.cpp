/*
 * Defines the one-field sampling item as a compile-time constant, ready before other files'
 * records are built at start-up.
 */
#include "qbrevand_client/SamplingEnable.h"

namespace qbrevand_client {

constexpr Record SamplingEnableTable({{"counters1", Text}});
constexpr RecordType SamplingEnable = SamplingEnableTable;

}  // namespace qbrevand_client
