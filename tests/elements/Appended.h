// The text an element's Append* member adds to a line, on its own.
#pragma once

#include <string>

namespace korvane::testing {

template <typename Element, typename Append, typename... Arguments>
std::string Appended(const Element& AElement, Append AAppend, const Arguments&... AArguments) {
  std::string text;
  (AElement.*AAppend)(text, AArguments...);
  return text;
}

}  // namespace korvane::testing
