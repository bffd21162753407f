#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/CliApp.h"

namespace korvane::cli {

bool StandardOutput::Write(const std::function<void(std::ostream&)>& AWrite) {
  // Cleared first, so that a reason left by an earlier call is not taken for
  // the reason of this write.
  errno = 0;
  AWrite(out_);
  return Check();
}

bool StandardOutput::Flush() {
  errno = 0;
  out_.flush();
  return Check();
}

bool StandardOutput::Check() {
  if (!out_ && !failed_) {
    failed_ = true;
    err_ << ProgramName << ": standard output: " << (errno != 0 ? std::strerror(errno) : "cannot write")
         << "\n";
  }
  return !failed_;
}

}  // namespace korvane::cli
