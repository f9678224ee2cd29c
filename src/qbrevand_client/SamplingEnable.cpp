#include "qbrevand_client/SamplingEnable.h"

namespace qbrevand_client {

const RecordType SamplingEnable{{"counters1", Text}};

}  // namespace qbrevand_client
