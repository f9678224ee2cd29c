// The bounds that every reader of reply bytes keeps, whatever shape a reply
// takes: the nesting it follows, and the memory that decoding it may take.
#pragma once

#include <algorithm>
#include <cstddef>

namespace qbrevand_client {

// Far above the deepest record (under ten levels); a reply nested deeper is a
// decoding failure, never a walk down as many levels.
constexpr int kMaxReplyDepth = 64;

// Decoding a reply takes at most kDecodeBytesPerByte bytes of memory per
// byte of reply, or the floor when that is more (every real record fits the
// floor). The parser keeps up to kParserBytesPerByte of them itself: the text
// of the tokens read since the last string or number, for its error messages,
// which a body of only brackets and commas makes the whole body. The record
// may take the rest; a reply whose record would take more is a decoding failure.
constexpr size_t kDecodeBytesPerByte = 8;
constexpr size_t kParserBytesPerByte = 3;
constexpr size_t kRecordFloor = 16u << 20;
inline size_t recordBudget(size_t replyBytes) {
  return std::max(kRecordFloor, (kDecodeBytesPerByte - kParserBytesPerByte) * replyBytes);
}

}  // namespace qbrevand_client
