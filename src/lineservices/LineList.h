// An ordered list of text lines: the header's lines, an element's lines and
// the generated output all live in one of these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lineservices/CaseBlindIndex.h"

namespace korvane {

// Raised when a list built by the engine is read past its end; the message is
// "List index out of bounds (N)".
class EListError : public std::out_of_range {
 public:
  explicit EListError(int index);
  int Index() const { return index_; }

 private:
  int index_;
};

// Raised when a file cannot be read or written; the message names the file and
// the system's reason.
class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised when an input is larger than its reader allows.
class EInputTooLarge : public std::runtime_error {
 public:
  EInputTooLarge() : std::runtime_error("input too large") {}
};

// No limit on the size of an input.
inline constexpr std::uint64_t kUnlimitedInput = UINT64_MAX;

inline constexpr std::size_t kUnknownSize = SIZE_MAX;

// Reads the stream to its end in large blocks (a stream of known size at
// once); raises EInputTooLarge once it holds more than ALimit bytes, so that
// an endless input ends.
std::string ReadAllBytes(std::istream& AIn, std::uint64_t ALimit = kUnlimitedInput,
                         std::size_t AExpectedSize = kUnknownSize);

// Reads a whole file's bytes. Raises EFileError naming the file and the
// reason, or EInputTooLarge for a file larger than ALimit bytes.
std::string ReadFileBytes(const std::filesystem::path& APath, std::uint64_t ALimit = kUnlimitedInput);

class LineList {
 public:
  // What reading an index outside the list does. Stated where a list is
  // made, and part of its value: a copy, a moved list and an assigned list
  // read past their end as the list they came from.
  enum class PastEnd {
    Raise,       // lists the engine builds: EListError
    EmptyLine,   // the input lines of a conversion: an empty line
  };

  LineList() = default;
  explicit LineList(PastEnd pastEnd);
  LineList(std::initializer_list<std::string> lines, PastEnd pastEnd = PastEnd::Raise);

  // Input lines of a conversion, read past the end as empty lines.
  static LineList InputLines(std::vector<std::string> lines = {});

  // Copies take the lines and the behaviour, not the index.
  LineList(const LineList& other);
  LineList& operator=(const LineList& other);
  // A moved-from list is empty and keeps its behaviour.
  LineList(LineList&& other) noexcept;
  LineList& operator=(LineList&& other) noexcept;
  ~LineList();

  int Count() const { return static_cast<int>(Lines().size()); }
  bool Empty() const { return Lines().empty(); }

  // Reads line `index`; past the end as the list's behaviour says.
  const std::string& operator[](int index) const;
  // Replaces line `index`; an index outside the list raises EListError.
  void Set(int index, std::string line);

  // Inline: every generated and parsed line passes through here.
  void Add(std::string line) { MutableLines().push_back(std::move(line)); }
  // Makes room for `count` lines in all.
  void Reserve(std::size_t count) { MutableLines().reserve(count); }
  // Inserts before `index` (0..Count); outside that range raises EListError.
  void Insert(int index, std::string line);
  void AddStrings(const LineList& other);
  // Appends the lines of a list that is not needed any more, moving them.
  void AddStrings(LineList&& other);
  // Replaces the lines by those of `other`; unlike an assignment, the list
  // keeps its own past-end behaviour.
  void Assign(const LineList& other);
  void Clear();
  // Keeps the first `count` lines (all of them when there are fewer).
  void Truncate(int count);

  // Index of the first line equal to `line` ignoring ASCII case, or -1.
  int IndexOf(std::string_view line) const;

  // Comma text: the lines joined by ",", quoted where needed.
  std::string CommaText() const;
  void SetCommaText(std::string_view text);

  // The lines each followed by CR LF; items holding CR LF stay as they are.
  std::string Text() const;

  // Reads a UTF-8 file (a byte-order mark skipped), splitting at CR LF, LF or
  // CR. Raises EFileError naming the file and the reason, or EInputTooLarge
  // for a file larger than ALimit bytes.
  void LoadFromFile(const std::filesystem::path& path, std::uint64_t ALimit = kUnlimitedInput);
  // Writes Text() to the file. Raises EFileError naming the file and the reason.
  void SaveToFile(const std::filesystem::path& path) const;

  const std::vector<std::string>& Lines() const { return body_ ? body_->lines : kNoLines; }
  std::vector<std::string>::const_iterator begin() const { return Lines().begin(); }
  std::vector<std::string>::const_iterator end() const { return Lines().end(); }

 private:
  // Why: an element holds up to seven line lists and most stay empty; a
  // list that is one pointer, null until it holds something, takes a method
  // element from 648 to 392 bytes (bench/memory-shapes.sh, @protocol blocks).
  struct Body {
    PastEnd pastEnd = PastEnd::Raise;
    std::vector<std::string> lines;
    // Built on the first lookup and caught up with the lines added since at
    // each later one (so lists that are never searched again pay nothing per
    // Add), dropped by every other change.
    std::unique_ptr<CaseBlindIndex> index;
  };
  static const std::vector<std::string> kNoLines;

  PastEnd Behaviour() const { return body_ ? body_->pastEnd : PastEnd::Raise; }
  // After a move: an empty list that reads past its end as the list its
  // lines moved to.
  void KeepBehaviourOf(const LineList& AMovedTo);
  std::vector<std::string>& MutableLines() {
    if (!body_) body_ = std::make_unique<Body>();
    return body_->lines;
  }
  void InvalidateIndex() {
    if (body_) body_->index.reset();
  }

  // Null for an empty list that raises past its end: the list most
  // elements hold.
  std::unique_ptr<Body> body_;
};

// Splits text into lines the way a text memo does: CR LF, LF or CR end a
// line, and a final line break adds no empty last line.
std::vector<std::string> SplitIntoLines(std::string_view text);

// Calls AVisit with each item of a comma text, as SetCommaText reads them,
// for a caller that only looks at the items.
void ForEachCommaTextItem(std::string_view text, const std::function<void(std::string&&)>& AVisit);

// The text without a leading UTF-8 byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace korvane
