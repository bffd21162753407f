// What the case-blind index of a line list buys: its lookups against the
// plain forms (a map of lower-cased keys, a scan comparing each line), and
// its hash, eight bytes at a time, against one lowering a byte at a time,
// and its key compare, the exact text first, against a case-blind one alone.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "lineservices/CaseBlindIndex.h"
#include "lineservices/TextPrimitives.h"

namespace korvane::bench {

namespace {

// Type names as the conversion state's lists hold them, and the lookups a
// header makes of them: mostly hits, in the case written, some misses.
std::vector<std::string> TypeNames() {
  static const char* const kStems[] = {"String", "Array", "Dictionary", "ViewController", "AttributedStringKey",
                                       "Integer", "Data", "URLSessionTask", "Font", "Color"};
  std::vector<std::string> names;
  for (const char* prefix : {"NS", "UI", "CG", "CF", "AV", "MK"}) {
    for (const char* stem : kStems) {
      names.push_back(std::string(prefix) + stem);
      names.push_back(std::string(prefix) + "Mutable" + stem);
    }
  }
  return names;
}

std::vector<std::string> Lookups() {
  std::vector<std::string> lookups;
  for (std::string name : TypeNames()) {
    lookups.push_back(name);
    lookups.push_back(LowerCase(name));
    lookups.push_back(name + "Ref");  // a miss
  }
  return lookups;
}

class LoweredKeyMap {
 public:
  int Find(const std::vector<std::string>& ALines, std::string_view AKey) {
    for (; indexed_ < ALines.size(); ++indexed_) map_.try_emplace(LowerCase(ALines[indexed_]), int(indexed_));
    const auto found = map_.find(LowerCase(AKey));
    return found == map_.end() ? -1 : found->second;
  }

 private:
  std::unordered_map<std::string, int> map_;
  std::size_t indexed_ = 0;
};

int Scan(const std::vector<std::string>& ALines, std::string_view AKey) {
  for (std::size_t i = 0; i < ALines.size(); ++i) {
    if (SameText(ALines[i], AKey)) return static_cast<int>(i);
  }
  return -1;
}

template <typename Index>
void Lookup(benchmark::State& state) {
  const std::vector<std::string> lines = TypeNames();
  const std::vector<std::string> lookups = Lookups();
  Index index;
  for (auto _ : state) {
    for (const std::string& key : lookups) benchmark::DoNotOptimize(index.Find(lines, key));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lookups.size()));
}

struct ScanIndex {
  int Find(const std::vector<std::string>& ALines, std::string_view AKey) { return Scan(ALines, AKey); }
};

void BM_IndexOf_CaseBlindIndex(benchmark::State& state) { Lookup<CaseBlindIndex>(state); }
void BM_IndexOf_LoweredKeyMap(benchmark::State& state) { Lookup<LoweredKeyMap>(state); }
void BM_IndexOf_Scan(benchmark::State& state) { Lookup<ScanIndex>(state); }
BENCHMARK(BM_IndexOf_CaseBlindIndex);
BENCHMARK(BM_IndexOf_LoweredKeyMap);
BENCHMARK(BM_IndexOf_Scan);

std::uint32_t BytewiseHash(std::string_view AText) {
  std::uint32_t hash = 2166136261u;
  for (const char c : AText) hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * 16777619u;
  return hash;
}

template <std::uint32_t (*Hash)(std::string_view)>
void HashKeys(benchmark::State& state) {
  const std::vector<std::string> lookups = Lookups();
  for (auto _ : state) {
    for (const std::string& key : lookups) benchmark::DoNotOptimize(Hash(key));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lookups.size()));
}

void BM_Hash_EightBytesAtATime(benchmark::State& state) { HashKeys<CaseBlindHash>(state); }
void BM_Hash_ByteAtATime(benchmark::State& state) { HashKeys<BytewiseHash>(state); }
BENCHMARK(BM_Hash_EightBytesAtATime);
BENCHMARK(BM_Hash_ByteAtATime);

// The compare of a key with the line its hash led to: found in the case
// written, as most lookups are, and in another case.
template <bool ExactFirst>
void CompareFoundKeys(benchmark::State& state) {
  const std::vector<std::string> lines = TypeNames();
  std::vector<std::string> keys = lines;
  for (const std::string& line : lines) keys.push_back(LowerCase(line));
  for (auto _ : state) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string_view stored = lines[i % lines.size()];
      benchmark::DoNotOptimize((ExactFirst && stored == keys[i]) || SameText(stored, keys[i]));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

void BM_Compare_ExactTextFirst(benchmark::State& state) { CompareFoundKeys<true>(state); }
void BM_Compare_CaseBlindOnly(benchmark::State& state) { CompareFoundKeys<false>(state); }
BENCHMARK(BM_Compare_ExactTextFirst);
BENCHMARK(BM_Compare_CaseBlindOnly);

}  // namespace

}  // namespace korvane::bench
