// UTF-8 helpers: where a cut by byte count falls, so that no cut splits a
// character, and whether (or how to make) a text well-formed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);

// `text` with every byte that is no part of a well-formed UTF-8 sequence
// replaced by U+FFFD, as a text widget decodes it.
std::string WithInvalidUtf8Replaced(std::string_view text);

// Byte length of the first character of `s` (0 when `s` is empty).
std::size_t Utf8FirstCharLength(std::string_view s);

// `s` without its first `bytes` bytes; a character those bytes end inside is
// dropped whole.
std::string_view Utf8DropFront(std::string_view s, std::size_t bytes);

// Length in bytes of the longest prefix of `s` not longer than `maxBytes`
// that does not end inside a UTF-8 sequence.
std::size_t Utf8SafePrefixLength(std::string_view s, std::size_t maxBytes);

// Byte offset where the last `n` characters of `s` begin (0 when `s` has
// fewer characters).
std::size_t Utf8LastCharsOffset(std::string_view s, std::size_t n);

}  // namespace korvane
