// Standard output as korvane-cli writes to it: the first failed write is
// reported on standard error, so a full disk or a closed pipe does not pass
// for success.
#pragma once

#include <functional>
#include <iosfwd>

namespace korvane::cli {

class StandardOutput {
 public:
  StandardOutput(std::ostream& AOut, std::ostream& AErr) : out_(AOut), err_(AErr) {}

  // Lets AWrite write to the stream; returns whether the stream is still good.
  bool Write(const std::function<void(std::ostream&)>& AWrite);
  // Flushes the stream; returns whether it is still good.
  bool Flush();
  bool Failed() const { return failed_; }

 private:
  // Reports the failure once, with the system's reason when it gave one.
  bool Check();

  std::ostream& out_;
  std::ostream& err_;
  bool failed_ = false;
};

}  // namespace korvane::cli
