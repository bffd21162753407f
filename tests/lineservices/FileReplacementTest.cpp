// Modes, links, users and signals as POSIX has them; on Windows the
// replacement is exercised by the end-to-end comparison of written units.
#if !defined(_WIN32)

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lineservices/LineList.h"
#include "lineservices/LiveTemporaryFiles.h"
#include "lineservices/Platform.h"
#include "support/TempFolder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;
using korvane::testsupport::ReadBytes;
using korvane::testsupport::TempFolder;

// Used as both user and group id: the child process switches to it and, under root, the read-only
// file is given to it.
constexpr uid_t kNobody = 65534;

// Runs ACheck as a user who is not root, as root may write any file: in a
// child process with the rights of "nobody" when the tests run as root.
bool AsUnprivilegedUser(const std::function<bool()>& ACheck) {
  // A user who is not root already lacks the rights, so the check runs in this process.
  if (geteuid() != 0) return ACheck();
  const pid_t child = fork();
  // The group is set before the user because a process that is no longer root may not change its
  // group; _exit keeps the child from running the parent's exit handlers and flushing its copied
  // buffers.
  if (child == 0) _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 && ACheck() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  // True only when the child exited normally with status 0, so a failed setgid or setuid also
  // counts as a failed check.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> Names(const fs::path& AFolder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(AFolder)) names.push_back(entry.path().filename().string());
  // Sorted so the expected lists do not depend on directory order.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileReplacement, ReplacedFileKeepsItsModeAndNoTemporaryFileStays) {
  TempFolder folder;
  const fs::path target = folder.Write("Unit.pas", "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  ReplaceFileContents(target, "new");

  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The folder holds only the target afterwards, so no temporary file is left beside it.
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"Unit.pas"});
}

// A link to a file, and a link whose target does not exist yet, are written through, with the
// target holding the text and the link kept; a link naming itself raises EFileError with the
// system's too-many-links reason.
TEST(FileReplacement, SymbolicLinkIsWrittenThroughAndStays) {
  TempFolder folder;
  const fs::path real = folder.Write("real/Unit.pas", "old");
  const fs::path link = folder.Path() / "Unit.pas";
  fs::create_symlink("real/Unit.pas", link);
  const fs::path dangling = folder.Path() / "New.pas";
  fs::create_symlink("real/New.pas", dangling);
  const fs::path loop = folder.Path() / "Loop.pas";
  fs::create_symlink("Loop.pas", loop);

  ReplaceFileContents(link, "new");
  ReplaceFileContents(dangling, "created");

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(real), "new");
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(ReadBytes(folder.Path() / "real/New.pas"), "created");
  try {
    ReplaceFileContents(loop, "never");
    ADD_FAILURE() << "a link that names itself is written";
  } catch (const EFileError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file \"" + loop.string() + "\". Too many levels of symbolic links");
  }
  EXPECT_TRUE(fs::is_symlink(loop));
}

TEST(FileReplacement, FileTheUserMayNotWriteIsNotReplaced) {
  TempFolder folder;
  // The folder lets anyone rename over the file; the file itself is read-only.
  fs::permissions(folder.Path(), fs::perms::all);
  const fs::path target = folder.Write("Unit.pas", "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // As root, the file goes to nobody, so the unprivileged child owns a file it still may not
  // write.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(target.c_str(), kNobody, kNobody), 0);
  }

  EXPECT_TRUE(AsUnprivilegedUser([&target] {
    try {
      ReplaceFileContents(target, "new");
      // Reaching here means the file was replaced, which the check counts as failure.
      return false;
    } catch (const EFileError& error) {
      return std::string(error.what()) == "Cannot create file \"" + target.string() + "\". Permission denied";
    }
  }));
  EXPECT_EQ(ReadBytes(target), "old");
}

// Of the hour-old files, only the one with 16 lowercase hex digits between "korvane-" and ".tmp"
// is removed; uppercase or shorter names stay, as does a fresh one.
TEST(FileReplacement, StaleTemporaryFilesOfItsOwnPatternAreRemoved) {
  TempFolder folder;
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {"korvane-0123456789abcdef.tmp", "korvane-0123456789ABCDEF.tmp", "korvane-0123.tmp"}) {
    fs::last_write_time(folder.Write(name, ""), old);
  }
  folder.Write("korvane-fedcba9876543210.tmp", "");  // a parallel run still writing it

  ReplaceFileContents(folder.Path() / "Unit.pas", "new");

  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"Unit.pas", "korvane-0123.tmp", "korvane-0123456789ABCDEF.tmp",
                                                             "korvane-fedcba9876543210.tmp"}));
}

// A guard whose scope has ended no longer marks its file, so RemoveLiveTemporaryFiles deletes the
// live file but keeps the released one.
TEST(FileReplacement, LiveTemporaryFilesAreRemovedOnTerminatingSignals) {
  TempFolder folder;
  const fs::path released = folder.Write("released.tmp", "");
  { const LiveTemporaryFile guard(released); }
  const fs::path live = folder.Write("live.tmp", "");
  {
    const LiveTemporaryFile guard(live);
    ASSERT_TRUE(guard.Guarded());
    RemoveLiveTemporaryFiles();
  }
  EXPECT_FALSE(fs::exists(live));
  EXPECT_TRUE(fs::exists(released));

  for (const int signal : {SIGINT, SIGTERM}) {
    const fs::path interrupted = folder.Write("interrupted.tmp", "");
    const pid_t child = fork();
    if (child == 0) {
      const LiveTemporaryFile guard(interrupted);
      std::raise(signal);
      // Reached only if raising the signal returned, which then fails the signal check below.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "the signal still ends the program";
    EXPECT_FALSE(fs::exists(interrupted)) << signal;
  }
}

}  // namespace
}  // namespace korvane::platform

#endif  // !defined(_WIN32)
