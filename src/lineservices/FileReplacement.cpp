// Replacing a file's contents through a temporary file beside it: what
// platform::ReplaceFileContents does.
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <streambuf>
#include <string>
#include <system_error>

#include "lineservices/LineList.h"
#include "lineservices/LiveTemporaryFiles.h"
#include "lineservices/Platform.h"
#include "lineservices/Utf8Paths.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/random.h>
#endif
#endif

namespace korvane::platform {

namespace {

namespace fs = std::filesystem;

// A temporary file left by a killed run is removed after this long; a run
// still writing one is done with it long before.
constexpr auto kStaleAge = std::chrono::minutes(10);
constexpr std::string_view kTemporaryPrefix = "korvane-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kMaxLinkHops = 40;

[[noreturn]] void Fail(std::string_view AWhat, const fs::path& ATarget, int AError) {
  throw EFileError(std::string(AWhat) + " file \"" + Utf8FromPath(ATarget) + "\". " + std::strerror(AError));
}

std::uint64_t RandomNumber() {
#if defined(__linux__)
  std::uint64_t value = 0;
  if (getrandom(&value, sizeof value, 0) == static_cast<ssize_t>(sizeof value)) return value;
#endif
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) | device();
}

// "korvane-" + 16 hex digits + ".tmp": short, so that a target name at the
// file-name limit still gets a temporary.
std::string TemporaryName() {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(RandomNumber()));
  return std::string(kTemporaryPrefix) + digits + std::string(kTemporarySuffix);
}

bool IsTemporaryName(std::string_view AName) {
  constexpr std::size_t kDigits = 16;
  if (AName.size() != kTemporaryPrefix.size() + kDigits + kTemporarySuffix.size() ||
      !AName.starts_with(kTemporaryPrefix) || !AName.ends_with(kTemporarySuffix)) {
    return false;
  }
  for (const char c : AName.substr(kTemporaryPrefix.size(), kDigits)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Temporary files of killed runs in the folder, once per folder and run.
void RemoveStaleTemporaryFiles(const fs::path& AFolder) {
  static std::mutex guard;
  static std::set<fs::path> cleaned;
  {
    const std::lock_guard lock(guard);
    if (!cleaned.insert(AFolder).second) return;
  }
  const auto now = fs::file_time_type::clock::now();
  std::error_code error;
  for (fs::directory_iterator entry(AFolder.empty() ? fs::path(".") : AFolder, error), end;
       !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (!IsTemporaryName(Utf8FromPath(entry->path().filename())) || !entry->is_regular_file(ignored) ||
        entry->is_symlink(ignored)) {
      continue;
    }
    const auto modified = entry->last_write_time(ignored);
    if (!ignored && now - modified > kStaleAge) fs::remove(entry->path(), ignored);
  }
}

// The file a write to the target lands in: a symbolic link is written
// through to the file it names, as editors do, so that the link stays.
fs::path WriteDestination(const fs::path& ATarget) {
  fs::path destination = ATarget;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(destination, error))) return destination;
    const fs::path next = fs::read_symlink(destination, error);
    if (error) Fail("Cannot create", ATarget, error.value());
    destination = next.is_absolute() ? next : destination.parent_path() / next;
  }
  Fail("Cannot create", ATarget, ELOOP);
}

// Writes through a file descriptor, keeping the first error.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int ADescriptor) : descriptor_(ADescriptor) { setp(buffer_, buffer_ + sizeof buffer_); }
  // The errno of the first failed write, or 0.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const char* from = pbase();
    while (error_ == 0 && from < pptr()) {
#if defined(_WIN32)
      const int written = _write(descriptor_, from, static_cast<unsigned>(pptr() - from));
#else
      const ssize_t written = ::write(descriptor_, from, static_cast<std::size_t>(pptr() - from));
#endif
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) error_ = written < 0 ? errno : EIO;
      else from += written;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
  }

  int descriptor_;
  int error_ = 0;
  char buffer_[1 << 16];
};

// The replaced file's permissions, owner and group, when it exists.
struct Existing {
  bool exists = false;
#if !defined(_WIN32)
  struct stat status {};
#endif
};

// A target that exists must be one the user may write: a rename needs only
// the folder's permission, and would replace a read-only file.
Existing CheckWritable(const fs::path& ADestination, const fs::path& ATarget) {
  Existing existing;
#if defined(_WIN32)
  struct _stat64 status;
  if (_wstat64(ADestination.c_str(), &status) != 0) return existing;
  existing.exists = true;
  if (_waccess(ADestination.c_str(), 2) != 0) Fail("Cannot create", ATarget, errno);
#else
  if (stat(ADestination.c_str(), &existing.status) != 0) return existing;
  existing.exists = true;
  if (faccessat(AT_FDCWD, ADestination.c_str(), W_OK, AT_EACCESS) != 0) Fail("Cannot create", ATarget, errno);
#endif
  return existing;
}

// A new file that no one else can have opened or linked in advance.
int CreateTemporary(const fs::path& AFolder, fs::path& ATemporary) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    ATemporary = AFolder / TemporaryName();
#if defined(_WIN32)
    const int descriptor = _wopen(ATemporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                  _S_IREAD | _S_IWRITE);
#else
    const int descriptor = ::open(ATemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
#endif
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// The new file takes the replaced one's permissions, and its owner and group
// where the user may give them (a new file keeps the umask's).
void TakeOver(int ADescriptor, const Existing& AExisting) {
#if defined(_WIN32)
  (void)ADescriptor;
  (void)AExisting;
#else
  if (!AExisting.exists) return;
  const struct stat& old = AExisting.status;
  if (fchown(ADescriptor, old.st_uid, old.st_gid) != 0) {
    // Only root gives a file away; the group goes where the user is its
    // member, else the file keeps the user's.
    (void)!fchown(ADescriptor, static_cast<uid_t>(-1), old.st_gid);
  }
  // After the owner: a change of owner clears the set-id bits.
  fchmod(ADescriptor, old.st_mode & 07777);
#endif
}

// Flushes the file's data to the disk, so that a power loss after the rename
// never leaves an empty file.
int FlushToDisk(int ADescriptor) {
#if defined(_WIN32)
  return _commit(ADescriptor) == 0 ? 0 : errno;
#else
  while (fsync(ADescriptor) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
#endif
}

int CloseDescriptor(int ADescriptor) {
#if defined(_WIN32)
  return _close(ADescriptor) == 0 ? 0 : errno;
#else
  return ::close(ADescriptor) == 0 || errno == EINTR ? 0 : errno;
#endif
}

int RenameOver(const fs::path& ATemporary, const fs::path& ADestination) {
#if defined(_WIN32)
  if (MoveFileExW(ATemporary.c_str(), ADestination.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  return GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
#else
  return std::rename(ATemporary.c_str(), ADestination.c_str()) == 0 ? 0 : errno;
#endif
}

}  // namespace

void ReplaceFileContents(const fs::path& target, std::string_view contents) {
  ReplaceFileContents(target, [contents](std::ostream& out) {
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  });
}

void ReplaceFileContents(const fs::path& target, const std::function<void(std::ostream&)>& writeContents) {
  const fs::path destination = WriteDestination(target);
  const Existing existing = CheckWritable(destination, target);
  const fs::path folder = destination.parent_path();
  RemoveStaleTemporaryFiles(folder);

  fs::path temporary;
  const int descriptor = CreateTemporary(folder, temporary);
  if (descriptor < 0) Fail("Cannot create", target, errno);
  const LiveTemporaryFile guard(temporary);
  const auto discard = [&temporary](int AError) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return AError;
  };

  TakeOver(descriptor, existing);
  DescriptorBuffer buffer(descriptor);
  try {
    std::ostream out(&buffer);
    writeContents(out);
    out.flush();
  } catch (...) {
    CloseDescriptor(descriptor);
    discard(0);
    throw;
  }
  int error = buffer.Error();
  if (error == 0) error = FlushToDisk(descriptor);
  const int closeError = CloseDescriptor(descriptor);
  if (error == 0) error = closeError;
  if (error == 0) error = RenameOver(temporary, destination);
  if (error != 0) Fail("Cannot write", target, discard(error));
}

}  // namespace korvane::platform
