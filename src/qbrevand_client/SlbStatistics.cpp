/*
 * Defines the sampling bodies that statistics objects wrap in their own envelopes; they differ in
 * having one or two counter names per item and in listing a uuid.
 */
#include "qbrevand_client/SlbStatistics.h"

#include "qbrevand_client/SamplingEnable.h"

namespace qbrevand_client {
namespace {

const RecordType TwoCounterSamplingEnable{
    {"counters1", Text},
    {"counters2", Text},
};

}  // namespace

const RecordType SamplingWithUuid{
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
};

const RecordType TwoCounterSamplingWithUuid{
    ListOf("sampling-enable", TwoCounterSamplingEnable),
    {"uuid", Text, Unread},
};

// Log-only statistics clients such as mssql and sip use this form.
const RecordType SamplingOnly{ListOf("sampling-enable", SamplingEnable)};

}  // namespace qbrevand_client
