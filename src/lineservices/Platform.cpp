/*
 * Wraps the system GUID generator and standard-stream binary mode, giving GUIDs as 16 bytes in the
 * same order on either branch.
 */
#include "lineservices/Platform.h"

#include <cstring>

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
  // Each field is taken a byte at a time from its high end, so the bytes come out big-endian
  // whatever the machine's own order.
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

void UseBinaryStandardStreams() {
#if defined(_WIN32)
  // In text mode, each written LF would become CR LF.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace korvane::platform
