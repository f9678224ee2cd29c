// The bounds that every reader of reply bytes keeps, whatever shape a reply
// takes: the nesting it follows, and the memory a decoded record may take.
#pragma once

#include <algorithm>
#include <cstddef>

namespace qbrevand_client {

// Far above the deepest record (under ten levels); a reply nested deeper is a
// decoding failure, never a walk down as many levels.
constexpr int kMaxReplyDepth = 64;

// A decoded record takes at most this many bytes of memory per byte of reply,
// or kRecordFloor, whichever is more (every real record fits the floor).
constexpr size_t kRecordBytesPerByte = 8;
constexpr size_t kRecordFloor = 16u << 20;
inline size_t recordBudget(size_t replyBytes) {
  return std::max(kRecordFloor, kRecordBytesPerByte * replyBytes);
}

}  // namespace qbrevand_client
