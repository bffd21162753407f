/*
 * Implements --write. RunWriteMode first rejects bad options and creates the output folder. It
 * then builds the batch settings with SettingsFor and passes the header paths to
 * ConvertHeadersToUnits. During the batch, a CliBatch receives each callback: it reads headers
 * within the input limit, lists every written file on standard output, and reports warnings and
 * failures on standard error. The exit status depends only on the failure count of the batch.
 */
#include "cli/WriteMode.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/CliApp.h"
#include "cli/StandardOutput.h"
#include "frontend/BatchConversion.h"
#include "frontend/ConversionWarning.h"
#include "frontend/UnitNaming.h"
#include "lineservices/Utf8Paths.h"

namespace korvane::cli {

namespace {

namespace fs = std::filesystem;

// Connects the batch engine's callbacks to the streams of the command line.
class CliBatch : public BatchFrontEnd {
 public:
  CliBatch(StandardOutput& AOut, std::ostream& AErr, std::uint64_t AInputLimit)
      : out_(AOut), err_(AErr), inputLimit_(AInputLimit) {}

  // The leading int parameter is ignored. Each header is read with the same --max-input limit as
  // the other modes use.
  TextLines HeaderLines(int, const fs::path& AHeader) override { return ReadInputFile(AHeader, inputLimit_); }
  void UnitWritten(const fs::path& AUnitPath, const PackedLines&) override { List(AUnitPath); }
  void DeclarationNotConverted(const fs::path& AHeader, int ALine) override {
    err_ << ProgramName << ": " << DeclarationNotConvertedWarning(Utf8FromPath(AHeader), ALine) << "\n";
  }
  void IncludeFileWritten(const fs::path& APath) override { List(APath); }
  // Every failure is written as its own error line, and true is returned each time.
  bool Failed(const fs::path&, const std::string& AReason) override {
    err_ << ProgramName << ": " << AReason << "\n";
    return true;
  }

 private:
  // Flushed at once, so that a run killed halfway still lists every file it
  // wrote. A listing that cannot be written does not stop the writing.
  void List(const fs::path& APath) {
    out_.Write([&APath](std::ostream& out) { out << ListedPath(Utf8FromPath(APath)) << "\n"; });
    out_.Flush();
  }

  StandardOutput& out_;
  std::ostream& err_;
  std::uint64_t inputLimit_;
};

// The window's settings after choosing the headers: the library settings
// come from the first header's framework, unless a library text is given.
BatchSettings SettingsFor(const WriteOptions& AOptions) {
  // The defaults fill in the prefix and suffix only where the options leave them unset.
  const UnitSettings defaults = DefaultUnitSettings();
  BatchSettings settings;
  settings.UnitNamePrefix = AOptions.unitNamePrefix.value_or(defaults.prefix);
  settings.UnitNameSuffix = AOptions.unitNameSuffix.value_or(defaults.suffix);
  settings.StaticLibPath = defaults.staticLibName;
  if (AOptions.staticLibraryName) {
    settings.StaticLibPath = *AOptions.staticLibraryName;
  } else if (const auto framework = FrameworkNameFromPath(AOptions.headers.front())) {
    settings.StaticLibFileName = FrameworkIncFileName(*framework);
    settings.StaticLibPath = FrameworkLibraryText(*framework);
    settings.StaticLibPathIncContent = FrameworkIncContent(*framework);
  }
  if (AOptions.outDir) settings.OutDir = PathFromUtf8(*AOptions.outDir);
  settings.Mark = AOptions.mark;
  return settings;
}

}  // namespace

std::string ListedPath(std::string_view APath) {
  // A path is plain unless it starts with a double quote or holds a byte below 0x20 or equal to
  // 0x7F. Bytes of 0x80 and above, as in UTF-8 names, pass through unchanged.
  const bool plain = !APath.starts_with('"') && std::none_of(APath.begin(), APath.end(), [](char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
  });
  if (plain) return std::string(APath);
  std::string quoted = "\"";
  for (const char c : APath) {
    switch (c) {
      // The named escapes are tried before the hex fallback, so a tab becomes \t rather than \x09.
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      default:
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7F') {
          static constexpr char kHex[] = "0123456789ABCDEF";
          const auto b = static_cast<unsigned char>(c);
          // The high nibble comes first and then the low one. For example, byte 0x1B gives kHex[1]
          // and kHex[11], which is \x1B.
          quoted.append("\\x").append(1, kHex[b >> 4]).append(1, kHex[b & 0xF]);
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

int RunWriteMode(const WriteOptions& AOptions, StandardOutput& AOut, std::ostream& AErr) {
  // Every usage check runs before any file is written, so a bad option leaves the disk untouched.
  if (AOptions.headers.empty()) {
    AErr << ProgramName << ": --write needs at least one HEADER\n";
    return ExitUsageError;
  }
  for (const std::string& header : AOptions.headers) {
    if (header == "-") {
      AErr << ProgramName << ": --write reads header files, not standard input\n";
      return ExitUsageError;
    }
  }
  // An empty --out-dir is caught here, before any attempt to create the folder.
  if (AOptions.outDir && AOptions.outDir->empty()) {
    AErr << ProgramName << ": --out-dir needs a folder name\n";
    return ExitUsageError;
  }
  if (AOptions.outDir) {
    std::error_code error;
    // With the error_code overload, failure is reported through error instead of an exception. A
    // folder that already exists sets no error.
    fs::create_directories(PathFromUtf8(*AOptions.outDir), error);
    if (error) {
      AErr << ProgramName << ": cannot create folder \"" << *AOptions.outDir << "\". "
           << error.message() << "\n";
      return ExitConversionError;
    }
  }
  CliBatch batch(AOut, AErr, AOptions.inputLimit);
  std::vector<fs::path> headers;
  for (const std::string& header : AOptions.headers) headers.push_back(PathFromUtf8(header));
  const BatchResult result = ConvertHeadersToUnits(headers, SettingsFor(AOptions), batch);
  // Any failure at all, however many units were written, makes the run a conversion error.
  return result.Failures == 0 ? ExitSuccess : ExitConversionError;
}

}  // namespace korvane::cli
