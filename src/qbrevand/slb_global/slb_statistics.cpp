/*
 * Defines the shared counter-group records as static tables, each exposed through a RecordType
 * that the objects' envelopes refer to. The header must be included, since its extern declarations
 * give these constexpr definitions external linkage.
 */
#include "qbrevand/slb_global/slb_statistics.h"

#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

constexpr Record TwoCounterSamplingEnable({
    {"counters1", Text},
    {"counters2", Text},
});

}  // namespace

constexpr Record SamplingWithUuidTable({
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});
constexpr RecordType SamplingWithUuid = SamplingWithUuidTable;

constexpr Record TwoCounterSamplingWithUuidTable({
    ListOf("sampling-enable", TwoCounterSamplingEnable),
    {"uuid", Text, Unread},
});
constexpr RecordType TwoCounterSamplingWithUuid = TwoCounterSamplingWithUuidTable;

constexpr Record SamplingOnlyTable({ListOf("sampling-enable", SamplingEnable)});
constexpr RecordType SamplingOnly = SamplingOnlyTable;

}  // namespace qbrevand_client
