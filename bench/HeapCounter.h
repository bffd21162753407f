// Counts the bytes the process takes from and gives back to the heap while a
// HeapCounting lives, to measure a conversion's peak memory. Outside one,
// operator new costs what the allocator costs and nothing more, so timed runs
// are not slowed in proportion to how often they allocate.
#pragma once

#include <cstdint>

namespace korvane::bench {

class HeapCounting {
 public:
  HeapCounting();
  ~HeapCounting();
  HeapCounting(const HeapCounting&) = delete;
  HeapCounting& operator=(const HeapCounting&) = delete;
};

// Bytes taken minus bytes given back since the counting began: negative when
// more was freed than taken, since blocks from before are freed too.
std::int64_t HeapInUse();
// Starts a new peak at the present use.
void ResetHeapPeak();
std::int64_t HeapPeak();

}  // namespace korvane::bench
