/*
 * Validates, repairs and cuts UTF-8 text. One decoder gives the length of the well-formed sequence
 * at a position, or 0; validation and repair walk the text with it. The cutting helpers only look
 * for continuation bytes (10xxxxxx) to reach a character boundary and check nothing else about the
 * encoding.
 */
#include "lineservices/Utf8Text.h"

namespace korvane {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// Byte length of the well-formed sequence at `at`, or 0 when none starts there.
std::size_t ValidSequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  unsigned int codePoint = 0;
  // Leads C0 and C1 could only start overlong two-byte forms, and leads F5 and above only code
  // points past U+10FFFF, so they fall to the else and give 0, as does a stray continuation byte.
  if (lead < 0x80) {
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07u;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0u) != 0x80u) return 0;
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  // E0 80 80 decodes to 0, below 0x800, so it is overlong and rejected; F4 90 80 80 passes the
  // lead check but decodes past 0x10FFFF.
  const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  return overlong || surrogate || codePoint > 0x10FFFF ? 0 : length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = ValidSequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string WithInvalidUtf8Replaced(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = ValidSequenceLength(text, i);
    if (length == 0) {
      result += "\xEF\xBF\xBD";
      // Only one byte is replaced and skipped, so a broken sequence C3 41 becomes U+FFFD followed
      // by "A".
      ++i;
    } else {
      result.append(text.substr(i, length));
      i += length;
    }
  }
  return result;
}

std::size_t Utf8FirstCharLength(std::string_view s) {
  if (s.empty()) return 0;
  std::size_t n = 1;
  while (n < s.size() && IsContinuationByte(s[n])) ++n;
  return n;
}

std::string_view Utf8DropFront(std::string_view s, std::size_t bytes) {
  std::size_t at = bytes;
  while (at < s.size() && IsContinuationByte(s[at])) ++at;
  return at < s.size() ? s.substr(at) : std::string_view();
}

std::size_t Utf8SafePrefixLength(std::string_view s, std::size_t maxBytes) {
  if (maxBytes >= s.size()) return s.size();
  std::size_t length = maxBytes;
  while (length > 0 && IsContinuationByte(s[length])) --length;
  return length;
}

std::size_t Utf8LastCharsOffset(std::string_view s, std::size_t n) {
  std::size_t offset = s.size();
  while (n > 0 && offset > 0) {
    --offset;
    while (offset > 0 && IsContinuationByte(s[offset])) --offset;
    --n;
  }
  // Trace for "aé" (61 C3 A9) with n 1: offset goes from 3 to 2, then back over the continuation
  // byte to 1.
  return n > 0 ? 0 : offset;
}

}  // namespace korvane
