#include "HeapCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace korvane::bench {

namespace {

// The benchmarks run on one thread. Blocks are counted at the size the
// allocator really gives them, and carry nothing extra, so that counting
// changes the memory used not at all. A block freed while counting is
// subtracted whenever it was taken: the heap really shrinks by it.
bool counting = false;
std::int64_t inUse = 0;
std::int64_t peak = 0;

void* Allocate(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  if (counting) {
    inUse += static_cast<std::int64_t>(malloc_usable_size(block));
    if (inUse > peak) peak = inUse;
  }
  return block;
}

void Release(void* pointer) {
  if (pointer == nullptr) return;
  if (counting) inUse -= static_cast<std::int64_t>(malloc_usable_size(pointer));
  std::free(pointer);
}

}  // namespace

HeapCounting::HeapCounting() {
  inUse = 0;
  peak = 0;
  counting = true;
}
HeapCounting::~HeapCounting() { counting = false; }

std::int64_t HeapInUse() { return inUse; }
void ResetHeapPeak() { peak = inUse; }
std::int64_t HeapPeak() { return peak; }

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
