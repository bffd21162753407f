// Conversion speed and memory against a baseline that only reads the header,
// splits it into lines and writes the lines back out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "HeaderGenerator.h"
#include "HeapCounter.h"
#include "frontend/InputText.h"
#include "frontend/TextFiles.h"
#include "uOCParseToPascal.h"

namespace korvane::bench {

namespace {

namespace fs = std::filesystem;

constexpr double kMB = 1024.0 * 1024.0;

struct Input {
  std::string name;
  std::vector<fs::path> files;
  std::size_t bytes = 0;      // all files together
  std::size_t largest = 0;    // the largest file
};

struct Figures {
  double secondsPerPass = 0;  // best over the runs
  double peakPerInput = 0;    // peak heap of one file's conversion / its size
};

std::map<std::string, Figures>& Results() {
  static std::map<std::string, Figures> results;
  return results;
}

fs::path WorkDir() {
  static const fs::path dir = [] {
    fs::path path = fs::temp_directory_path() / ("korvane-bench-" + std::to_string(std::random_device()()));
    fs::create_directories(path);
    return path;
  }();
  return dir;
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

Input MakeInput(const std::string& name, std::size_t files, std::size_t bytesPerFile) {
  Input input{name, {}, 0, 0};
  const fs::path dir = WorkDir() / name;
  fs::create_directories(dir);
  for (std::size_t i = 0; i < files; ++i) {
    const std::string text = GenerateHeader(bytesPerFile, 1000 + i);
    const fs::path path = dir / ("Header" + std::to_string(i) + ".h");
    WriteText(path, text);
    input.files.push_back(path);
    input.bytes += text.size();
    input.largest = std::max(input.largest, text.size());
  }
  return input;
}

fs::path OutputFor(const fs::path& header) {
  fs::path out = header;
  out.replace_extension(".pas");
  return out;
}

// The window's read and write of a header's lines.
void CopyLines(const fs::path& header) {
  const LineList lines = ReadUtf8HeaderFile(header);
  WriteTextFile(OutputFor(header), lines);
}

// The read, conversion and write of korvane-cli --write and the batch.
void ConvertToUnit(const fs::path& header) {
  TextLines lines = ReadInputFile(header);
  WriteTextFile(OutputFor(header),
                ConvertHeaderToUnit(std::move(lines), header.stem().string(), "{$I BenchLib.inc}", "iOSApi.", "")
                    .Lines);
}

// The peak of heap in use during one file's pass, over the file's size; the
// largest over the input's files. Measured in a pass of its own, outside the
// timed ones: counting costs a little on every allocation, and a conversion
// allocates far more often than the baseline.
double PeakPerInput(const Input& input, void (*pass)(const fs::path&)) {
  double peakPerInput = 0;
  const HeapCounting counting;
  for (const fs::path& file : input.files) {
    const std::int64_t before = HeapInUse();
    ResetHeapPeak();
    pass(file);
    const double size = static_cast<double>(fs::file_size(file));
    peakPerInput = std::max(peakPerInput, static_cast<double>(HeapPeak() - before) / size);
  }
  return peakPerInput;
}

void Measure(benchmark::State& state, const std::string& kind, const Input& input,
             void (*pass)(const fs::path&)) {
  const double peakPerInput = PeakPerInput(input, pass);
  double best = 1e300;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const fs::path& file : input.files) pass(file);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.bytes));
  state.counters["peak_x_input"] = peakPerInput;

  Figures& figures = Results()[kind + "/" + input.name];
  if (figures.secondsPerPass == 0 || best < figures.secondsPerPass) figures.secondsPerPass = best;
  figures.peakPerInput = std::max(figures.peakPerInput, peakPerInput);
}

const std::vector<Input>& Inputs() {
  static const std::vector<Input> inputs = {
      MakeInput("1MB", 1, 1 << 20),
      MakeInput("10MB", 1, 10 << 20),
      MakeInput("100MB", 1, 100 << 20),
      MakeInput("1000x20KB", 1000, 20 << 10),
  };
  return inputs;
}

void Register() {
  for (const Input& input : Inputs()) {
    for (const auto& [kind, pass] : {std::pair{"Baseline", &CopyLines}, std::pair{"Convert", &ConvertToUnit}}) {
      auto* benchmark = benchmark::RegisterBenchmark(
          (std::string(kind) + "/" + input.name).c_str(),
          [&input, kind = std::string(kind), pass = pass](benchmark::State& state) {
            Measure(state, kind, input, pass);
          });
      // The same number of passes for the baseline and the conversion: the
      // best of more passes is the faster by chance alone, so running each
      // for a fixed time would favour the shorter baseline. About 64 MB of
      // headers per repetition.
      const auto passes = static_cast<benchmark::IterationCount>(
          std::clamp<std::size_t>((64u << 20) / input.bytes, 1, 64));
      benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
      benchmark->Iterations(passes);
    }
  }
}

// The figures side by side, and whether they meet the targets.
int PrintSummary() {
  std::printf("\n%-10s %8s %14s %14s %11s %13s\n", "input", "MB", "baseline MB/s", "convert MB/s",
              "x baseline", "peak x input");
  bool met = true;
  double worstMultiple = 0;
  double worstPeak = 0;
  for (const Input& input : Inputs()) {
    const Figures& base = Results()["Baseline/" + input.name];
    const Figures& convert = Results()["Convert/" + input.name];
    if (base.secondsPerPass == 0 || convert.secondsPerPass == 0) continue;
    const double mb = static_cast<double>(input.bytes) / kMB;
    const double multiple = convert.secondsPerPass / base.secondsPerPass;
    worstMultiple = std::max(worstMultiple, multiple);
    worstPeak = std::max(worstPeak, convert.peakPerInput);
    std::printf("%-10s %8.1f %14.1f %14.1f %11.2f %13.2f\n", input.name.c_str(), mb,
                mb / base.secondsPerPass, mb / convert.secondsPerPass, multiple, convert.peakPerInput);
  }
  std::printf("\n");
  if (worstMultiple > 0) {
    std::printf("conversion vs baseline: %.2fx (target <= 8x)%s\n", worstMultiple, worstMultiple <= 8 ? "" : "  MISSED");
    met = met && worstMultiple <= 8;
    std::printf("peak memory: %.2fx input (target <= 10x)%s\n", worstPeak, worstPeak <= 10 ? "" : "  MISSED");
    met = met && worstPeak <= 10;
  }
  const Figures& small = Results()["Convert/1MB"];
  const Figures& large = Results()["Convert/100MB"];
  if (small.secondsPerPass > 0 && large.secondsPerPass > 0) {
    const double perMBSmall = small.secondsPerPass / (static_cast<double>(Inputs()[0].bytes) / kMB);
    const double perMBLarge = large.secondsPerPass / (static_cast<double>(Inputs()[2].bytes) / kMB);
    const double growth = (perMBLarge / perMBSmall - 1) * 100;
    std::printf("time per MB, 1 MB -> 100 MB: %.1f ms -> %.1f ms, %+.1f %% (target <= +20 %%)%s\n",
                perMBSmall * 1000, perMBLarge * 1000, growth, growth <= 20 ? "" : "  MISSED");
    met = met && growth <= 20;
  }
  if (worstMultiple > 0) std::printf("%s\n", met ? "all targets met" : "targets missed");
  return met ? 0 : 1;
}

}  // namespace

}  // namespace korvane::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  korvane::bench::Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const int status = korvane::bench::PrintSummary();
  std::error_code ignored;
  std::filesystem::remove_all(korvane::bench::WorkDir(), ignored);
  return status;
}
