// Asking an element which kind it is, on the paths that ask it of every
// member of every block.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "elements/ElementBase.h"

namespace korvane {

// The element as a T when it is one, else nullptr. The kinds asked about are
// final, so comparing the dynamic type says the same as a dynamic_cast; a
// failing dynamic_cast walks the class hierarchy comparing type names, which
// made up a noticeable part of a conversion.
template <typename T>
const T* As(const TOCElementStruct& AElement) {
  static_assert(std::is_final_v<T>, "only a final element kind is told by its exact type");
  return typeid(AElement) == typeid(T) ? static_cast<const T*>(&AElement) : nullptr;
}

template <typename T>
T* As(TOCElementStruct& AElement) {
  return const_cast<T*>(As<T>(static_cast<const TOCElementStruct&>(AElement)));
}

}  // namespace korvane
