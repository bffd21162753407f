#include "HeapCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace korvane::bench {

namespace {

// The benchmarks run on one thread. Blocks are counted at the size the
// allocator really gives them, and carry nothing extra, so that counting
// changes neither the memory used nor, beyond a few additions, the time.
std::size_t inUse = 0;
std::size_t peak = 0;

void* Allocate(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  inUse += malloc_usable_size(block);
  if (inUse > peak) peak = inUse;
  return block;
}

void Release(void* pointer) {
  if (pointer == nullptr) return;
  inUse -= malloc_usable_size(pointer);
  std::free(pointer);
}

}  // namespace

std::size_t HeapInUse() { return inUse; }
void ResetHeapPeak() { peak = inUse; }
std::size_t HeapPeak() { return peak; }

}  // namespace korvane::bench

void* operator new(std::size_t size) { return korvane::bench::Allocate(size); }
void* operator new[](std::size_t size) { return korvane::bench::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return korvane::bench::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* pointer) noexcept { korvane::bench::Release(pointer); }
void operator delete[](void* pointer) noexcept { korvane::bench::Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { korvane::bench::Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { korvane::bench::Release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { korvane::bench::Release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { korvane::bench::Release(pointer); }
