// UTF-8 as every text that leaves the process needs it: the host refuses a
// protocol message holding invalid UTF-8, and a cut must not split a character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace util {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view s);

// The length of the longest prefix of s, at most max bytes, that splits no
// well-formed character (a byte outside one counts as a character of its own).
size_t utf8Prefix(std::string_view s, size_t max);

// The UTF-8 form of a code point (at most U+10FFFF) in out; its length.
int encodeUtf8(uint32_t cp, unsigned char out[4]);

// s with every byte that is not part of a well-formed character written as
// "\xNN"; valid text comes back unchanged.
std::string utf8Escaped(std::string_view s);

// As utf8Escaped, and control characters too (C0, DEL and C1, whose bytes
// each become "\xNN"): a text from outside that is written to a terminal or
// a log line can then neither move the cursor nor start a line of its own.
std::string printable(std::string_view s);

}  // namespace util
