#include "cli/CliApp.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <new>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/ModeConversion.h"
#include "cli/Modes.h"
#include "cli/StandardOutput.h"
#include "cli/WriteMode.h"
#include "frontend/ConversionWarning.h"
#include "frontend/InputText.h"
#include "frontend/TextFiles.h"
#include "lineservices/Platform.h"
#include "lineservices/Utf8Paths.h"

namespace korvane::cli {

namespace {

// How standard input is named in error lines.
constexpr const char* kStdinName = "<stdin>";

struct Options {
  std::string mode{DefaultModeName};
  std::optional<std::string> unitName;
  std::optional<std::string> unitNamePrefix;
  std::optional<std::string> unitNameSuffix;
  std::optional<std::string> staticLibraryName;
  std::vector<std::string> files;
  bool write = false;
  std::optional<std::string> outDir;
  bool byteOrderMark = false;
  std::uint64_t inputLimit = kDefaultInputLimit;
};

// The names of the modes of the given kinds (every mode without kinds),
// comma-separated in the table's order.
std::string ModeNames(std::initializer_list<ModeKind> AKinds = {}) {
  std::string names;
  for (const Mode& mode : AllModes()) {
    if (AKinds.size() > 0 && std::find(AKinds.begin(), AKinds.end(), mode.kind) == AKinds.end()) {
      continue;
    }
    if (!names.empty()) names += ", ";
    names += mode.name;
  }
  return names;
}

// The help of --mode: the modes grouped by what they read the input as.
std::string ModeHelp() {
  return "Conversion: " + ModeNames({ModeKind::WholeHeader, ModeKind::Unit}) + ", " +
         ModeNames({ModeKind::WholeInputElement}) + " (the whole input as one declaration), " +
         ModeNames({ModeKind::PerLineElement}) + " (each line as one declaration)";
}

void DescribeOptions(CLI::App& app, Options& options) {
  app.add_option("--mode", options.mode, ModeHelp())->default_str(std::string(DefaultModeName));
  app.add_option("--unit-name", options.unitName, "Unit name (unit mode); default: from FILE");
  app.add_option("--prefix", options.unitNamePrefix, "Unit-name prefix (unit mode)");
  app.add_option("--suffix", options.unitNameSuffix, "Unit-name suffix (unit mode)");
  app.add_option("--lib", options.staticLibraryName, "Static-library text (unit mode)");
  app.add_flag("--write", options.write,
               "Write a unit file next to each FILE (or into --out-dir) and the framework's "
               "include file next to the first, as the window's \"Convert To Unit File\" does");
  app.add_option("--out-dir", options.outDir, "Folder for the files --write writes");
  app.add_flag("--bom", options.byteOrderMark,
               "Start the output (or each file --write writes) with the UTF-8 byte-order mark, "
               "which Delphi needs to read non-ASCII text as UTF-8");
  app.add_option("--max-input", options.inputLimit,
                 "Largest input read, in bytes or with a unit (k, M, G: powers of 1024); default 1G")
      ->transform(CLI::AsSizeValue(false));
  app.add_option("FILE", options.files, "Header files; '-' or none reads standard input");
  app.set_version_flag("--version", std::string(ProgramName) + " " + KORVANE_VERSION);
  // On by default on Windows, where it takes an absolute path such as
  // "/home/me/x.h" (under Wine) for an option.
  app.allow_windows_style_options(false);
}

// Writes every line followed by CR LF, as the window saves a unit; the
// byte-order mark, when still pending, goes first (once for all inputs, as
// the output is one text).
void WriteLines(const PackedLines& ALines, bool& AMarkPending, StandardOutput& AOut) {
  AOut.Write([&ALines, &AMarkPending](std::ostream& out) {
    if (AMarkPending) out << kUtf8ByteOrderMark;
    AMarkPending = false;
    ALines.ForEachPieceOfText([&out](std::string_view piece) { out << piece; });
  });
}

// Converts one input; on failure reports it and returns false. A declaration
// echoed instead of converted is warned of, and is no failure.
bool ConvertOne(const Mode& AMode, const std::string& AFile, const Options& AOptions,
                bool& AMarkPending, std::istream& AIn, StandardOutput& AOut, std::ostream& AErr) {
  const bool fromStdin = AFile == "-";
  const std::string displayName = fromStdin ? kStdinName : AFile;
  try {
    ConversionRequest request{std::nullopt, AOptions.unitName, AOptions.unitNamePrefix,
                              AOptions.unitNameSuffix, AOptions.staticLibraryName};
    if (!fromStdin) request.path = PathFromUtf8(AFile);
    TextLines input =
        fromStdin ? ReadInputStream(AIn, AOptions.inputLimit) : ReadInputFile(*request.path, AOptions.inputLimit);
    // The whole output is built before anything is written, so a failing
    // input leaves no partial output behind.
    const ConvertedHeader converted = ConvertWithMode(AMode, input, request);
    WriteLines(converted.Lines, AMarkPending, AOut);
    for (const int line : converted.UnconvertedLines) {
      AErr << ProgramName << ": " << DeclarationNotConvertedWarning(displayName, line) << "\n";
    }
    return true;
  } catch (const std::bad_alloc&) {
    AErr << ProgramName << ": " << displayName << ": out of memory\n";
    return false;
  } catch (const std::exception& error) {
    AErr << ProgramName << ": " << displayName << ": " << error.what() << "\n";
    return false;
  }
}

// Runs the program up to the final flush of standard output.
int RunUnflushed(int argc, char** argv, std::istream& AIn, std::ostream& AOut, std::ostream& AErr,
                 StandardOutput& AOutput) {
  CLI::App app{"Converts Objective-C and C headers of iOS frameworks to Object Pascal import "
               "units. Output goes to standard output, each line ended by CR LF.",
               std::string(ProgramName)};
  Options options;
  DescribeOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error, AOut, AErr);
    return status == static_cast<int>(CLI::ExitCodes::Success) ? ExitSuccess : ExitUsageError;
  }

  if (options.write) {
    if (app.count("--mode") > 0 || options.unitName) {
      AErr << ProgramName << ": --write names each unit from its header; --mode and --unit-name "
           << "do not apply\n";
      return ExitUsageError;
    }
    return RunWriteMode({options.files, options.unitNamePrefix, options.unitNameSuffix,
                         options.staticLibraryName, options.outDir,
                         options.byteOrderMark ? ByteOrderMark::Written : ByteOrderMark::Omitted,
                         options.inputLimit},
                        AOutput, AErr);
  }
  if (options.outDir) {
    AErr << ProgramName << ": --out-dir goes with --write\n";
    return ExitUsageError;
  }

  const Mode* mode = FindMode(options.mode);
  if (mode == nullptr) {
    AErr << ProgramName << ": unknown mode '" << options.mode << "' (modes: " << ModeNames()
         << ")\n";
    return ExitUsageError;
  }

  if (options.files.empty()) options.files.push_back("-");
  bool allConverted = true;
  bool markPending = options.byteOrderMark;
  for (const std::string& file : options.files) {
    // Later inputs are still converted after a failure, as a batch would be,
    // but not once their output can no longer be written.
    if (!ConvertOne(*mode, file, options, markPending, AIn, AOutput, AErr)) allConverted = false;
    if (AOutput.Failed()) break;
  }
  return allConverted ? ExitSuccess : ExitConversionError;
}

}  // namespace

int Run(int argc, char** argv, std::istream& AIn, std::ostream& AOut, std::ostream& AErr) {
  StandardOutput output(AOut, AErr);
  const int status = RunUnflushed(argc, argv, AIn, AOut, AErr, output);
  // Output that never arrived fails the run; a usage error stays one.
  return output.Flush() ? status : std::max(status, ExitConversionError);
}

int Run(int argc, char** argv) {
  platform::UseBinaryStandardStreams();
  return Run(argc, argv, std::cin, std::cout, std::cerr);
}

}  // namespace korvane::cli
