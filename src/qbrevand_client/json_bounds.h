// The bounds that every reader of reply bytes keeps, whatever shape a reply
// takes: the nesting it follows, and the memory that decoding it may take.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "util/status.h"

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

// No real number is written with more characters than this (a double needs
// under 25). The JSON library copies a number token whole, and again on the
// way to a double when it overflows; a malformed string it copies three times
// more into its error. Such tokens, when longer than this, are refused before
// the library sees the reply.
constexpr size_t kMaxNumberChars = 4096;

// Ok, or the decoding error that names the first number of more than
// kMaxNumberChars characters, or string of as many bytes that is malformed
// (unterminated, with a raw control character, a bad escape or bytes outside
// UTF-8), in a JSON text.
util::Status costlyToken(std::string_view json);

}  // namespace qbrevand_client
