#include "HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace korvane::bench {

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

// Each block carries its size in front, kept at the strictest fundamental
// alignment so the caller's part stays aligned.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const std::size_t now = inUse.fetch_add(size, std::memory_order_relaxed) + size;
  std::size_t seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return static_cast<char*>(block) + kHeader;
}

void Release(void* pointer) {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - kHeader;
  inUse.fetch_sub(*static_cast<std::size_t*>(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

std::size_t HeapInUse() { return inUse.load(std::memory_order_relaxed); }
void ResetHeapPeak() { peak.store(HeapInUse(), std::memory_order_relaxed); }
std::size_t HeapPeak() { return peak.load(std::memory_order_relaxed); }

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
