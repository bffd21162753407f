// The text an element's Append* member adds to a line, on its own.
#pragma once

#include <string>

namespace korvane::testing {

template <typename Element, typename Append>
std::string Appended(const Element& AElement, Append AAppend) {
  std::string text;
  (AElement.*AAppend)(text);
  return text;
}

}  // namespace korvane::testing
