#include "lineservices/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "lineservices/LineList.h"
#include "lineservices/Utf8Paths.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <objbase.h>
#else
#include <uuid/uuid.h>
#endif

namespace korvane::platform {

std::array<std::uint8_t, 16> NewGuidBytes() {
  std::array<std::uint8_t, 16> bytes{};
#if defined(_WIN32)
  GUID guid;
  CoCreateGuid(&guid);
  bytes[0] = static_cast<std::uint8_t>(guid.Data1 >> 24);
  bytes[1] = static_cast<std::uint8_t>(guid.Data1 >> 16);
  bytes[2] = static_cast<std::uint8_t>(guid.Data1 >> 8);
  bytes[3] = static_cast<std::uint8_t>(guid.Data1);
  bytes[4] = static_cast<std::uint8_t>(guid.Data2 >> 8);
  bytes[5] = static_cast<std::uint8_t>(guid.Data2);
  bytes[6] = static_cast<std::uint8_t>(guid.Data3 >> 8);
  bytes[7] = static_cast<std::uint8_t>(guid.Data3);
  std::memcpy(bytes.data() + 8, guid.Data4, 8);
#else
  // libuuid's bytes are already in network (registry) order.
  uuid_t uuid;
  uuid_generate(uuid);
  std::memcpy(bytes.data(), uuid, 16);
#endif
  return bytes;
}

void ReplaceFileContents(const std::filesystem::path& target, std::string_view contents) {
  ReplaceFileContents(target, [contents](std::ostream& out) {
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  });
}

void ReplaceFileContents(const std::filesystem::path& target,
                         const std::function<void(std::ostream&)>& writeContents) {
  // Seeded once: asking the system for randomness per file costs more than
  // writing a short file.
  static std::mt19937_64 random{std::random_device{}()};
  // A short name of its own rather than the target's name plus a suffix, so
  // that a target name at the file-name limit still gets a temporary; it
  // stays in the target's folder, so the rename is atomic.
  char randomDigits[17];
  std::snprintf(randomDigits, sizeof randomDigits, "%016llx", static_cast<unsigned long long>(random()));
  const std::filesystem::path temporary =
      target.parent_path() / (std::string("korvane-") + randomDigits + ".tmp");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      throw EFileError("Cannot create file \"" + Utf8FromPath(target) + "\". " + std::strerror(errno));
    }
    writeContents(out);
    out.close();
    if (!out) {
      const std::string reason = std::strerror(errno);
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw EFileError("Cannot write file \"" + Utf8FromPath(target) + "\". " + reason);
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw EFileError("Cannot write file \"" + Utf8FromPath(target) + "\". " + error.message());
  }
}

void UseBinaryStandardStreams() {
#if defined(_WIN32)
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace korvane::platform
