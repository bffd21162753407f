/*
 * Turns headers into Pascal units the way the write tool does, then compile-checks a list of those
 * units on all cores. UnitOfHeader supplies the text and any include files for one unit.
 * CheckUnits shares one results vector and one atomic counter among its worker threads.
 */
#include "HeaderUnits.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "frontend/InputText.h"
#include "frontend/UnitNaming.h"
#include "headerconversion/UnitAssembly.h"

namespace korvane::pascalcheck {

GeneratedUnit UnitOfHeader(const std::filesystem::path& AHeader, const std::string& ALibraryText) {
  UnitSettings settings = UnitSettingsForHeader(AHeader.string());
  GeneratedUnit unit;
  // A framework header brings its own include file; any other header has ALibraryText written in
  // as its library name.
  if (const auto framework = FrameworkNameFromPath(AHeader.string())) {
    unit.Includes[FrameworkIncFileName(*framework)] = FrameworkIncContent(*framework);
  } else {
    settings.staticLibName = ALibraryText;
  }
  unit.Text = ConvertHeaderToUnit(ReadInputFile(AHeader), settings.unitName, settings.staticLibName,
                                  settings.prefix, settings.suffix)
                  .Lines.Text();
  return unit;
}

std::vector<CompileResult> CheckUnits(const UnitCompileChecker& AChecker, const std::vector<GeneratedUnit>& AUnits) {
  std::vector<CompileResult> results(AUnits.size());
  // Each next++ hands out an index no other thread gets, so each thread writes only its own slot
  // of results and no lock is needed.
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < AUnits.size(); i = next++) {
      try {
        results[i] = AChecker.Check(AUnits[i].Text, AUnits[i].Includes);
      } catch (const std::exception& error) {
        results[i].Errors = {error.what()};
      }
    }
  };
  std::vector<std::jthread> workers;
  // At least one worker starts even when hardware_concurrency reports 0.
  for (unsigned n = std::max(1u, std::thread::hardware_concurrency()); n > 0; --n) workers.emplace_back(work);
  // Destroying the jthreads joins them, so every slot is written before results is returned.
  workers.clear();
  return results;
}

}  // namespace korvane::pascalcheck
