// The temporary files being written, removed when SIGINT or SIGTERM ends the
// program, so that an interrupted batch leaves none behind.
#pragma once

#include <filesystem>

namespace korvane::platform {

// Guards one temporary file for its lifetime: while it lives, SIGINT and
// SIGTERM first remove the file and then end the program as they would
// have. The first guard installs the handlers (a signal that is ignored stays
// ignored). A path too long for the registry goes unguarded.
class LiveTemporaryFile {
 public:
  explicit LiveTemporaryFile(const std::filesystem::path& APath);
  ~LiveTemporaryFile();
  LiveTemporaryFile(const LiveTemporaryFile&) = delete;
  LiveTemporaryFile& operator=(const LiveTemporaryFile&) = delete;

  bool Guarded() const { return slot_ >= 0; }

 private:
  int slot_;
};

// Removes every guarded file, as the signal handler does.
void RemoveLiveTemporaryFiles();

}  // namespace korvane::platform
