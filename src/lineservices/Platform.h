// The few services the engine takes from the operating system.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

namespace korvane::platform {

// A new GUID from the system's generator, as its 16 bytes in the order of the
// registry form: the 32-bit and two 16-bit fields big-endian, then eight bytes.
std::array<std::uint8_t, 16> NewGuidBytes();

// Writes `contents` to a temporary file beside `target` and renames it over
// `target`, so a failed write never leaves a half-written file. Raises
// EFileError naming the file and the system's reason.
//
// A target that exists must be writable by the user; the new file takes its
// permissions (and owner and group where allowed). A symbolic link is written
// through to the file it names and stays a link; a hard link's other names
// keep the old contents. The temporary file, "korvane-" + 16 random hex
// digits + ".tmp", is created afresh (never through a link), flushed to the
// disk before the rename and removed when SIGINT or SIGTERM ends the program;
// those a killed run left in the folder are removed when 10 minutes old.
void ReplaceFileContents(const std::filesystem::path& target, std::string_view contents);
// The same, with the contents written piece by piece into the stream.
void ReplaceFileContents(const std::filesystem::path& target,
                         const std::function<void(std::ostream&)>& writeContents);

// Makes standard input and output carry bytes unchanged, so that the CR LF
// line ends written are not translated again (a no-op where streams are
// always binary).
void UseBinaryStandardStreams();

}  // namespace korvane::platform
