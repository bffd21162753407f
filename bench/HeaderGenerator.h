// Deterministic generator of SDK-style Objective-C headers for the benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvane::bench {

// A header of at least `minBytes` bytes (it stops after the declaration that
// reaches the size): a file comment, imports, then a mix of comments with
// non-ASCII text, enumerations, structs, typedefs, block types, defines,
// constants, C functions, forward declarations, protocols and interfaces with
// properties and multi-line methods. The same seed gives the same text.
std::string GenerateHeader(std::size_t minBytes, std::uint64_t seed);

}  // namespace korvane::bench
