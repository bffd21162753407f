// Counts the bytes the process holds on the heap, to measure a conversion's
// peak memory. Every allocation through operator new is counted.
#pragma once

#include <cstddef>

namespace korvane::bench {

std::size_t HeapInUse();
// Starts a new peak at the present use.
void ResetHeapPeak();
std::size_t HeapPeak();

}  // namespace korvane::bench
