// Where generated lines go: a line list, when an element keeps its lines, or
// a packed unit being built, when they are only written out. A layout is
// written once against a sink and serves both. Writing into a sink never
// changes the element written: writing twice, or generating and then
// writing, gives the same lines.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "lineservices/LineList.h"
#include "lineservices/PackedLines.h"
#include "lineservices/TypeNames.h"

namespace korvane {

class LineSink {
 public:
  // Appends one line: `ATabs` tab characters, then the parts in order.
  virtual void Put(std::size_t ATabs, std::span<const std::string_view> AParts) = 0;
  // Appends one finished line, which a list takes without copying it.
  virtual void Put(std::size_t ATabs, std::string&& ALine) {
    const std::string_view line = ALine;
    Put(ATabs, std::span(&line, 1));
  }
  // An empty string to build one line in and hand back through
  // Add(std::string&&). A sink that copies its lines lends the same string
  // again and again, so a line built there costs no allocation.
  virtual std::string LineBuffer() { return {}; }
  // Where the elements writing here record the type names their lines meet.
  virtual TypeNames Names() const = 0;

  // One line made of the texts, joined. Like any function call, the
  // arguments are evaluated in no fixed order: pass at most one that changes
  // state.
  template <typename... Texts>
  void Add(const Texts&... ATexts) {
    const std::array<std::string_view, sizeof...(Texts)> parts{std::string_view(ATexts)...};
    Put(0, parts);
  }
  void Add(std::string&& ALine) { Put(0, std::move(ALine)); }
  void AddLines(const LineList& ALines) {
    for (const std::string_view line : ALines) Put(0, std::span(&line, 1));
  }

 protected:
  ~LineSink() = default;
};

// Appends to a line list.
class LineListSink final : public LineSink {
 public:
  explicit LineListSink(LineList& ALines, TypeNames ANames = ParsedTypeNames()) : lines_(ALines), names_(ANames) {}
  void Put(std::size_t ATabs, std::span<const std::string_view> AParts) override;
  void Put(std::size_t ATabs, std::string&& ALine) override;
  TypeNames Names() const override { return names_; }

 private:
  LineList& lines_;
  TypeNames names_;
};

// Appends to packed lines, each line behind the sink's own tabs.
class PackedLinesSink final : public LineSink {
 public:
  explicit PackedLinesSink(PackedLines& ALines, std::size_t ATabs = 0, TypeNames ANames = ParsedTypeNames())
      : lines_(ALines), tabs_(ATabs), names_(ANames) {}
  TypeNames Names() const override { return names_; }
  void Put(std::size_t ATabs, std::span<const std::string_view> AParts) override {
    lines_.Add(tabs_ + ATabs, AParts);
  }
  void Put(std::size_t ATabs, std::string&& ALine) override {
    const std::string_view line = ALine;
    lines_.Add(tabs_ + ATabs, std::span(&line, 1));
    buffer_ = std::move(ALine);
  }
  std::string LineBuffer() override {
    std::string buffer = std::move(buffer_);
    buffer.clear();
    return buffer;
  }

 private:
  PackedLines& lines_;
  std::size_t tabs_;
  TypeNames names_;
  std::string buffer_;
};

// Hands every line on to another sink with one more tab in front: a member's
// lines inside its block.
class IndentedSink final : public LineSink {
 public:
  explicit IndentedSink(LineSink& ATarget) : target_(ATarget) {}
  void Put(std::size_t ATabs, std::span<const std::string_view> AParts) override {
    target_.Put(ATabs + 1, AParts);
  }
  void Put(std::size_t ATabs, std::string&& ALine) override { target_.Put(ATabs + 1, std::move(ALine)); }
  std::string LineBuffer() override { return target_.LineBuffer(); }
  TypeNames Names() const override { return target_.Names(); }

 private:
  LineSink& target_;
};

// Lines an element makes once and keeps: made by `AWrite` into `AKept` when
// it is still empty, and the list returned.
template <typename Write>
LineList& MakeOnce(LineList& AKept, Write&& AWrite) {
  if (AKept.Empty()) {
    LineListSink sink(AKept);
    AWrite(sink);
  }
  return AKept;
}

// The same lines for a holder that only writes them out: the kept ones when
// they were made, else made straight into the sink without keeping them.
template <typename Write>
void WriteMadeOnce(LineSink& ASink, const LineList& AKept, Write&& AWrite) {
  if (AKept.Empty()) {
    AWrite(ASink);
  } else {
    ASink.AddLines(AKept);
  }
}

}  // namespace korvane
