// The memory that replies take while they are read and decoded, shared by
// the whole process. Decoding a reply may take 8 bytes per byte of it, and
// the host makes ten calls at once by default: ten replies at the size bound
// would take gigabytes. Small replies (every real one) go on freely; larger
// ones take a share of one budget and wait, holding nothing, until it fits.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

namespace qbrevand_client {

// A reply up to this size takes nothing from the budget.
constexpr size_t kFreeReplyBytes = 4u << 20;
// The reply bytes beyond the free ones that may be read and decoded at once.
constexpr size_t kSharedReplyBytes = 64u << 20;

// Waits until `bytes` fit in the budget (a reply larger than the whole
// budget fits once it is alone) and returns the share, given back when the
// last copy goes; null when `until` came first.
std::shared_ptr<const void> holdReplyMemory(size_t bytes, std::chrono::steady_clock::time_point until);

}  // namespace qbrevand_client
