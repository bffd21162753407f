#include "UnitCompileCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace korvane::pascalcheck {

namespace {

namespace fs = std::filesystem;

// Every unknown identifier or missing unit found takes one more compile; a
// unit whose errors are all of its own needs two or three.
constexpr int kMaxRounds = 8;

// The unit the check writes beside a unit to declare what other headers
// would have declared.
constexpr const char* kUnknownsUnit = "KorvaneCheckUnknowns";

// Units of the Free Pascal library that generated units name.
const std::set<std::string> kLibraryUnits = {"sysutils", "types", "classes"};

// C and Objective-C words no header declares: left in a unit, they are the
// unit's own errors.
const std::set<std::string> kLanguageWords = {"instancetype", "void", "char", "short", "long", "unsigned",
                                              "signed", "int", "float", "bool", "const", "struct", "enum",
                                              "union", "typedef", "static", "inline", "extern", "volatile"};

std::string Lower(std::string AText) {
  std::transform(AText.begin(), AText.end(), AText.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return AText;
}

std::string Trimmed(const std::string& AText) {
  const auto first = AText.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return AText.substr(first, AText.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Lines(const std::string& AText) {
  std::vector<std::string> lines;
  std::istringstream in(AText);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

void WriteFile(const fs::path& APath, const std::string& AText) {
  std::ofstream out(APath, std::ios::binary);
  out << AText;
  if (!out) throw std::runtime_error("cannot write " + APath.string());
}

std::string Quoted(const fs::path& APath) { return "'" + APath.string() + "'"; }

// Runs fpc with AArguments; returns what it printed.
std::string RunFpc(const std::string& AArguments) {
  const std::string command = "fpc -Mdelphi -s -v0 -ve " + AArguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run fpc");
  std::string output;
  char buffer[4096];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
  const int status = pclose(pipe);
  // The shell's 127: no fpc on the path.
  if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    throw std::runtime_error("fpc not found (install the Debian package fp-compiler)");
  }
  return output;
}

// The copy that is compiled. Free Pascal 3.2 knows no custom attributes, so
// the [MethodName('...')] lines go; their text is no Pascal of its own.
std::string WithoutAttributes(const std::string& AUnitText) {
  std::string text;
  for (const std::string& line : Lines(AUnitText)) {
    if (Trimmed(line).rfind("[MethodName(", 0) == 0) continue;
    text += line;
    text += '\n';
  }
  return text;
}

std::string UnitName(const std::string& AUnitText) {
  static const std::regex unitLine(R"(^\s*unit\s+([\w.]+)\s*;)", std::regex::icase);
  for (const std::string& line : Lines(AUnitText)) {
    std::smatch match;
    if (std::regex_search(line, match, unitLine)) return match[1];
  }
  return "KorvaneCheckUnit";
}

// The names the unit's uses clauses list.
std::vector<std::string> UsedUnits(const std::string& AUnitText) {
  std::vector<std::string> names;
  bool inUses = false;
  static const std::regex name(R"(^\s*([A-Za-z_][\w.]*)\s*[,;])");
  for (const std::string& line : Lines(AUnitText)) {
    const std::string trimmed = Trimmed(line);
    if (Lower(trimmed) == "uses") {
      inUses = true;
    } else if (inUses && trimmed.rfind("//", 0) != 0 && !trimmed.empty()) {
      // One or more names on a line, the last ended by ";".
      std::string rest = trimmed;
      std::smatch match;
      while (std::regex_search(rest, match, name)) {
        names.push_back(match[1]);
        if (match[0].str().back() == ';') {
          inUses = false;
          break;
        }
        rest = match.suffix();
      }
    }
  }
  return names;
}

// Names the unit itself declares ("Name=..." at the start of a line): an
// unknown one of these is used before its declaration, an error of the unit.
std::set<std::string> DeclaredNames(const std::string& AUnitText) {
  std::set<std::string> names;
  static const std::regex declaration(R"(^\s*([A-Za-z_]\w*)\s*=)");
  for (const std::string& line : Lines(AUnitText)) {
    std::smatch match;
    if (std::regex_search(line, match, declaration)) names.insert(Lower(match[1]));
  }
  return names;
}

// The names the unit lists as parents of an interface or class, in lower case.
std::set<std::string> ParentNames(const std::string& AUnitText) {
  std::set<std::string> names;
  static const std::regex parents(R"(\b(?:interface|class)\s*\(([^)]*)\))", std::regex::icase);
  static const std::regex name(R"(\w+)");
  for (std::sregex_iterator it(AUnitText.begin(), AUnitText.end(), parents), end; it != end; ++it) {
    const std::string list = (*it)[1];
    for (std::sregex_iterator n(list.begin(), list.end(), name); n != end; ++n) names.insert(Lower(n->str()));
  }
  return names;
}

std::string EmptyUnit(const std::string& AName) {
  return "unit " + AName + ";\ninterface\nimplementation\nend.\n";
}

// Pointers for unknown names, interfaces where they are parents.
std::string UnknownsUnit(const std::set<std::string>& AParents, const std::vector<std::string>& ANames) {
  std::string text = std::string("unit ") + kUnknownsUnit + ";\ninterface\nuses Macapi.ObjectiveC;\ntype\n";
  for (const std::string& name : ANames) {
    if (!AParents.contains(Lower(name))) {
      text += "  " + name + " = Pointer;\n";
    } else if (Lower(name).ends_with("class")) {
      text += "  " + name + " = interface(IObjectiveCClass) end;\n";
    } else {
      text += "  " + name + " = interface(IObjectiveC) end;\n";
    }
  }
  return text + "implementation\nend.\n";
}

// The copy with the unknowns unit first in its uses clause, so that the
// bridge units, named after it, take precedence.
std::string WithUnknownsUnit(const std::string& AText) {
  std::string text;
  bool added = false;
  for (const std::string& line : Lines(AText)) {
    text += line + "\n";
    if (!added && Lower(Trimmed(line)) == "uses") {
      text += std::string("\t") + kUnknownsUnit + ",\n";
      added = true;
    }
  }
  return text;
}

// The error lines of the compiler's output that point into the unit's file.
std::vector<std::string> UnitErrors(const std::string& AOutput, const std::string& AFileName) {
  std::vector<std::string> errors;
  for (const std::string& line : Lines(AOutput)) {
    // The closing count ("There were 2 errors compiling module") is no error of its own.
    if (line.rfind(AFileName + "(", 0) == 0 && line.find("errors compiling module") == std::string::npos) {
      errors.push_back(line.substr(AFileName.size()));
    }
  }
  return errors;
}

std::string Match(const std::string& AError, const std::regex& APattern) {
  std::smatch match;
  return std::regex_search(AError, match, APattern) ? match[1].str() : "";
}

}  // namespace

UnitCompileChecker::UnitCompileChecker(const fs::path& AStubSources, fs::path AWorkFolder)
    : workFolder_(std::move(AWorkFolder)), stubUnits_(workFolder_ / "stubs") {
  fs::create_directories(stubUnits_);
  for (const auto& entry : fs::directory_iterator(AStubSources)) {
    if (entry.path().extension() != ".pas") continue;
    stubNames_.push_back(Lower(entry.path().stem().string()));
    const std::string output = RunFpc("-Fu" + Quoted(AStubSources) + " -FU" + Quoted(stubUnits_) + " -FE" +
                                      Quoted(stubUnits_) + " " + Quoted(entry.path()));
    if (!fs::exists(stubUnits_ / (stubNames_.back() + ".ppu"))) {
      throw std::runtime_error("stand-in unit " + entry.path().string() + " does not compile:\n" + output);
    }
  }
}

CompileResult UnitCompileChecker::Check(const std::string& AUnitText,
                                        const std::map<std::string, std::string>& AIncludes) const {
  const fs::path folder = workFolder_ / ("unit-" + std::to_string(checks_++));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, text] : AIncludes) WriteFile(folder / name, text);

  const std::string text = WithoutAttributes(AUnitText);
  const std::string fileName = Lower(UnitName(text)) + ".pas";
  const std::set<std::string> declared = DeclaredNames(text);
  const std::set<std::string> parents = ParentNames(text);
  // Units that other headers would have made: empty ones from the start, so
  // that each does not cost a compile.
  std::set<std::string> missingUnits;
  for (const std::string& name : UsedUnits(text)) {
    const std::string lower = Lower(name);
    if (!kLibraryUnits.contains(lower) &&
        std::find(stubNames_.begin(), stubNames_.end(), lower) == stubNames_.end()) {
      missingUnits.insert(name);
    }
  }
  std::vector<std::string> unknowns;

  static const std::regex missingUnit(R"(Fatal: Can't find unit ([\w.]+) used by)");
  static const std::regex unknownName(R"re(Error: Identifier not found "(\w+)")re");
  CompileResult result;
  for (int round = 0; round < kMaxRounds; ++round) {
    for (const std::string& name : missingUnits) WriteFile(folder / (Lower(name) + ".pas"), EmptyUnit(name));
    if (!unknowns.empty()) {
      WriteFile(folder / (Lower(kUnknownsUnit) + ".pas"), UnknownsUnit(parents, unknowns));
      WriteFile(folder / fileName, WithUnknownsUnit(text));
    } else {
      WriteFile(folder / fileName, text);
    }
    const std::string output = RunFpc("-dIOS -Se100 -Fu" + Quoted(stubUnits_) + " -Fi" + Quoted(folder) + " -FU" +
                                      Quoted(folder) + " -FE" + Quoted(folder) + " " + Quoted(folder / fileName));
    result.Errors = UnitErrors(output, fileName);
    result.Compiles = fs::exists(folder / (Lower(UnitName(text)) + ".ppu")) && result.Errors.empty();
    bool learned = false;
    for (const std::string& error : result.Errors) {
      if (const std::string name = Match(error, missingUnit); !name.empty()) {
        learned |= missingUnits.insert(name).second;
      } else if (const std::string name = Match(error, unknownName);
                 !name.empty() && !declared.contains(Lower(name)) && !kLanguageWords.contains(Lower(name)) &&
                 std::find(unknowns.begin(), unknowns.end(), name) == unknowns.end()) {
        unknowns.push_back(name);
        learned = true;
      }
    }
    if (!learned) break;
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return result;
}

std::string ErrorKind(const std::string& AError) {
  std::string message = AError;
  // "(12,5) Error: ..." loses its place.
  if (const auto close = message.find(") "); message.rfind("(", 0) == 0 && close != std::string::npos) {
    message = message.substr(close + 2);
  }
  // Quoted names are masked.
  static const std::regex quoted(R"re("([^"]*)")re");
  std::string masked;
  auto last = message.cbegin();
  for (std::sregex_iterator it(message.begin(), message.end(), quoted), end; it != end; ++it) {
    masked.append(last, (*it)[0].first);
    const std::string inner = (*it)[1];
    // Kept: keywords (upper case), symbols, token classes, placeholders.
    const bool keyword = !inner.empty() && std::all_of(inner.begin(), inner.end(), [](unsigned char c) {
      return std::isupper(c) || c == '_';
    });
    const bool symbols = std::none_of(inner.begin(), inner.end(), [](unsigned char c) { return std::isalnum(c); });
    if (inner.rfind("identifier ", 0) == 0) {
      masked += "\"identifier _\"";
    } else if (keyword || symbols || inner == "identifier" || inner.rfind("<", 0) == 0) {
      masked += (*it)[0].str();
    } else {
      masked += "\"_\"";
    }
    last = (*it)[0].second;
  }
  masked.append(last, message.cend());
  // Unquoted unit names, as in "Can't find unit X used by Y".
  static const std::regex unit(R"(unit [\w.]+ used by [\w.]+)");
  return std::regex_replace(masked, unit, "unit _ used by _");
}

}  // namespace korvane::pascalcheck
