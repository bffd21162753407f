#include "lineservices/LiveTemporaryFiles.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

#if defined(_WIN32)
#include <cstdio>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace korvane::platform {

namespace {

using PathChar = std::filesystem::path::value_type;

// The handler may neither allocate nor lock: the paths live in fixed slots,
// each published by its state once its path is complete. Files are written
// one at a time, so a few slots are plenty.
enum SlotState : int { kFree, kFilling, kLive };
constexpr int kSlots = 8;
constexpr std::size_t kPathRoom = 4096;

struct Slot {
  std::atomic<int> state{kFree};
  PathChar path[kPathRoom];
};
Slot slots[kSlots];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slot states");

void RemoveLive() {
  for (Slot& slot : slots) {
    if (slot.state.load(std::memory_order_acquire) != kLive) continue;
#if defined(_WIN32)
    _wunlink(slot.path);
#else
    unlink(slot.path);
#endif
  }
}

extern "C" void RemoveLiveAndEnd(int ASignal) {
  RemoveLive();
  // The default action ends the program with the signal, as the caller expects.
  std::signal(ASignal, SIG_DFL);
  std::raise(ASignal);
}

void InstallHandlers() {
  for (const int signal : {SIGINT, SIGTERM}) {
#if defined(_WIN32)
    if (std::signal(signal, RemoveLiveAndEnd) == SIG_IGN) std::signal(signal, SIG_IGN);
#else
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveLiveAndEnd;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
#endif
  }
}

}  // namespace

LiveTemporaryFile::LiveTemporaryFile(const std::filesystem::path& APath) : slot_(-1) {
  static std::once_flag installed;
  std::call_once(installed, InstallHandlers);
  const auto& native = APath.native();
  if (native.size() >= kPathRoom) return;
  for (int i = 0; i < kSlots; ++i) {
    int expected = kFree;
    if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[i].path, native.c_str(), (native.size() + 1) * sizeof(PathChar));
    slots[i].state.store(kLive, std::memory_order_release);
    slot_ = i;
    return;
  }
}

LiveTemporaryFile::~LiveTemporaryFile() {
  if (slot_ >= 0) slots[slot_].state.store(kFree, std::memory_order_release);
}

void RemoveLiveTemporaryFiles() { RemoveLive(); }

}  // namespace korvane::platform
