#include "elements/EnumValueText.h"

#include <array>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

#include "lineservices/LineClassification.h"
#include "lineservices/TextPrimitives.h"

namespace korvane {

namespace {

enum class TokenKind { Name, Number, Operator, Other };

// An enumeration's tokens are all read before any line is written: each
// holds its C text as a view into its line and its span in 32 bits, which
// keeps a long enumeration's tokens near the size of its text.
// The names of the values read so far.
using KnownNames = std::set<std::string, std::less<>>;

struct Token {
  int line = 0;
  std::uint32_t begin = 0;  // byte span in its line
  std::uint32_t end = 0;
  TokenKind kind = TokenKind::Other;
  std::string_view text;  // as written in C, in the value lines
  std::string pascal;     // the Pascal text; empty when Pascal cannot read it
  bool rewritten = false;  // the plain operator rewrite would not give `pascal`
  bool commented = false;
};

// The operators Pascal can read in a constant ordinal expression, and how; the
// ones the plain rewrite already turns alike are not marked rewritten.
struct OperatorText {
  std::string_view c;
  std::string_view pascal;
  bool rewritten;
};
constexpr std::array<OperatorText, 11> kReadableOperators = {{{"+", "+", false},
                                                              {"-", "-", false},
                                                              {"*", "*", false},
                                                              {"(", "(", false},
                                                              {")", ")", false},
                                                              {"<<", " shl ", false},
                                                              {">>", " shr ", false},
                                                              {"|", " or ", false},
                                                              {"&", " and ", false},
                                                              {"~", "not ", true},
                                                              {"^", " xor ", true}}};
// Operators that combine values bit by bit; an enumerated value used with them
// is read through Ord, as Pascal has no bit operators on enumerated values.
constexpr std::string_view kBitOperators[] = {"<<", ">>", "|", "&", "~", "^"};

bool IsNameByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || b == '_' || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string HexDigits(std::uint64_t AValue, int ADigits) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits(static_cast<std::size_t>(ADigits), '0');
  for (int i = ADigits - 1; i >= 0; --i, AValue >>= 4) digits[static_cast<std::size_t>(i)] = kHex[AValue & 0xFu];
  return digits;
}

// A C integer literal in Pascal: hexadecimal with "$", octal as decimal,
// integer suffixes (U, L, UL, LL, ULL) dropped.
void ReadNumber(Token& AToken) {
  std::string_view digits = AToken.text;
  std::size_t suffix = 0;
  while (suffix < 3 && digits.size() > 1 && std::string_view("uUlL").find(digits.back()) != std::string_view::npos) {
    digits.remove_suffix(1);
    ++suffix;
  }
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    const std::string_view hex = digits.substr(2);
    if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) return;
    AToken.pascal = "$" + std::string(hex);
    AToken.rewritten = suffix > 0 || digits[1] == 'X';
    return;
  }
  for (const char c : digits) {
    if (!IsDigit(c)) return;
  }
  AToken.pascal = std::string(digits);
  AToken.rewritten = suffix > 0;
  if (digits.size() < 2 || digits[0] != '0') return;
  // Octal: Pascal would read the digits as decimal.
  if (digits.size() > 21 || digits.find_first_of("89") != std::string_view::npos) {
    AToken.pascal.clear();
    return;
  }
  std::uint64_t value = 0;
  for (const char c : digits) value = value * 8 + static_cast<std::uint64_t>(c - '0');
  if (value >= 8) {
    AToken.pascal = std::to_string(value);
    AToken.rewritten = true;
  }
}

// A character code such as 'abcd' as the integer C makes of it, its C text
// kept beside it.
void ReadCharCode(Token& AToken) {
  if (AToken.text.size() < 3 || AToken.text.size() > 6) return;
  const std::string_view chars = std::string_view(AToken.text).substr(1, AToken.text.size() - 2);
  std::uint64_t value = 0;
  for (const char c : chars) {
    if (c < ' ' || c > '~' || c == '\\' || c == '\'') return;
    value = (value << 8) | static_cast<unsigned char>(c);
  }
  AToken.pascal = Concat("$", HexDigits(value, 2 * static_cast<int>(chars.size())), "{", AToken.text, "}");
  AToken.rewritten = true;
}

void ReadOperator(Token& AToken) {
  // The separators between and inside values, which no expression holds.
  if (AToken.text == "=" || AToken.text == ",") {
    AToken.pascal = std::string(AToken.text);
    return;
  }
  for (const auto& op : kReadableOperators) {
    if (AToken.text == op.c) {
      AToken.pascal = op.pascal;
      AToken.rewritten = op.rewritten;
      return;
    }
  }
}

// The tokens of one line's code part; brace comments already in it are
// passed over, a preprocessor line is one commented token.
void Tokenize(int ALine, std::string_view ACode, std::vector<Token>& ATokens) {
  const std::string_view trimmed = TrimView(ACode);
  if (StartsWith(trimmed, "#")) {
    const std::size_t begin = ACode.find('#');
    Token t;
    t.line = ALine;
    t.begin = static_cast<std::uint32_t>(begin);
    t.end = static_cast<std::uint32_t>(begin + trimmed.size());
    t.text = trimmed;
    t.commented = true;
    ATokens.push_back(std::move(t));
    return;
  }
  static constexpr std::string_view kPairs[] = {"<<", ">>", "&&", "||", "==", "!=", "<=", ">="};
  std::size_t at = 0;
  while (at < ACode.size()) {
    const char c = ACode[at];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++at;
      continue;
    }
    if (c == '{') {
      if (const std::size_t close = ACode.find('}', at); close != std::string_view::npos) {
        at = close + 1;
        continue;
      }
    }
    Token t;
    t.line = ALine;
    t.begin = static_cast<std::uint32_t>(at);
    t.end = static_cast<std::uint32_t>(at + 1);
    if (IsDigit(c)) {
      while (t.end < ACode.size() && (IsNameByte(ACode[t.end]) || ACode[t.end] == '.')) ++t.end;
      t.kind = TokenKind::Number;
    } else if (IsNameByte(c)) {
      while (t.end < ACode.size() && IsNameByte(ACode[t.end])) ++t.end;
      t.kind = TokenKind::Name;
    } else if (c == '\'') {
      if (const std::size_t close = ACode.find('\'', at + 1); close != std::string_view::npos) t.end = static_cast<std::uint32_t>(close + 1);
      t.kind = TokenKind::Number;
    } else {
      for (const auto pair : kPairs) {
        if (ACode.substr(at).starts_with(pair)) t.end = static_cast<std::uint32_t>(at + pair.size());
      }
      t.kind = std::string_view("+-*/%()|&~^=,<>!?:").find(c) != std::string_view::npos ? TokenKind::Operator
                                                                                    : TokenKind::Other;
    }
    t.text = ACode.substr(at, t.end - at);
    if (t.kind == TokenKind::Number) {
      if (c == '\'') {
        ReadCharCode(t);
      } else {
        ReadNumber(t);
      }
    } else if (t.kind == TokenKind::Name) {
      t.pascal = t.text;
    } else if (t.kind == TokenKind::Operator) {
      ReadOperator(t);
    }
    at = t.end;
    ATokens.push_back(std::move(t));
  }
}

bool IsOperator(const Token* AToken, std::string_view AText) {
  return AToken != nullptr && AToken->kind == TokenKind::Operator && AToken->text == AText;
}

// Whether the token can begin an operand, as what follows a cast must.
bool BeginsOperand(const Token& AToken) {
  return AToken.kind == TokenKind::Name || AToken.kind == TokenKind::Number || IsOperator(&AToken, "(") ||
         IsOperator(&AToken, "-") || IsOperator(&AToken, "+") || IsOperator(&AToken, "~");
}

// Marks the casts of an expression, "(" type words and "*" ")" before an
// operand, as commented.
void CommentOutCasts(const std::vector<Token*>& AExpression, const KnownNames& AKnownNames) {
  for (std::size_t i = 0; i < AExpression.size(); ++i) {
    if (!IsOperator(AExpression[i], "(")) continue;
    std::size_t j = i + 1;
    bool typeWord = false;
    for (; j < AExpression.size(); ++j) {
      const Token& t = *AExpression[j];
      if (t.kind == TokenKind::Name && !AKnownNames.contains(t.text)) {
        typeWord = true;
      } else if (!IsOperator(&t, "*")) {
        break;
      }
    }
    if (!typeWord || j + 1 >= AExpression.size() || !IsOperator(AExpression[j], ")") ||
        !BeginsOperand(*AExpression[j + 1])) {
      continue;
    }
    for (std::size_t k = i; k <= j; ++k) AExpression[k]->commented = true;
    i = j;
  }
}

// Whether Pascal can read the expression once its casts are comments; if so,
// enumerated values used with bit operators are read through Ord.
bool ReadableExpression(const std::vector<Token*>& AExpression, const KnownNames& AKnownNames) {
  std::vector<Token*> kept;
  for (Token* t : AExpression) {
    if (!t->commented) kept.push_back(t);
  }
  if (kept.empty()) return false;
  int depth = 0;
  bool bitOperator = false;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const Token& t = *kept[i];
    if (t.pascal.empty() || IsOperator(&t, "=") || IsOperator(&t, ",")) return false;
    if (t.kind == TokenKind::Name &&
        (!AKnownNames.contains(t.text) || (i + 1 < kept.size() && IsOperator(kept[i + 1], "(")))) {
      return false;
    }
    if (t.kind != TokenKind::Operator) continue;
    depth += t.text == "(" ? 1 : t.text == ")" ? -1 : 0;
    if (depth < 0) return false;
    for (const auto op : kBitOperators) bitOperator = bitOperator || t.text == op;
  }
  if (depth != 0) return false;
  if (bitOperator) {
    for (Token* t : kept) {
      if (t->kind != TokenKind::Name) continue;
      t->pascal = Concat("Ord(", t->text, ")");
      t->rewritten = true;
    }
  }
  return true;
}

// One value: its name, then "=" and an expression. What Pascal cannot read is
// marked commented; a piece without a name is commented whole, its comma too.
void ReadValue(const std::vector<Token*>& AValue, Token* AComma, KnownNames& AKnownNames) {
  if (AValue.empty()) return;
  if (AValue[0]->kind != TokenKind::Name) {
    for (Token* t : AValue) t->commented = true;
    if (AComma != nullptr) AComma->commented = true;
    return;
  }
  std::size_t equals = 1;
  while (equals < AValue.size() && !IsOperator(AValue[equals], "=")) ++equals;
  // Words between the name and "=", such as attribute macros.
  for (std::size_t i = 1; i < equals; ++i) AValue[i]->commented = true;
  if (equals < AValue.size()) {
    const std::vector<Token*> expression(AValue.begin() + static_cast<std::ptrdiff_t>(equals) + 1, AValue.end());
    CommentOutCasts(expression, AKnownNames);
    if (!ReadableExpression(expression, AKnownNames)) {
      for (std::size_t i = equals; i < AValue.size(); ++i) AValue[i]->commented = true;
    }
  }
  AKnownNames.insert(std::string(AValue[0]->text));
}

// The whole text in a Pascal comment; brace comments cannot hold a "}".
std::string PascalComment(std::string_view AText) {
  if (Contains(AText, "}")) return "(*" + std::string(AText) + "*)";
  return "{" + std::string(AText) + "}";
}

// The C operators of a line in Pascal by plain text replacement, the line's
// comment included; enough for lines holding nothing else to mend.
std::string PlainPascalLine(const std::string& ALine) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kOperators = {{
      {"0x", "$"}, {"<<", " shl "}, {">>", " shr "}, {"&", " and "}, {"|", " or "}}};
  std::string line = ALine;
  for (const auto& [from, to] : kOperators) {
    if (Contains(line, from)) line = AnsiReplaceStr(line, from, to);
  }
  return line;
}

// A line rebuilt from its tokens: kept ones in Pascal, runs of commented ones
// in one comment; blanks and the line's comment stay as they are.
std::string RebuiltLine(const std::string& ALine, const Token* AFirst, const Token* ALast) {
  std::string out;
  std::size_t at = 0;
  for (const Token* t = AFirst; t != ALast; ++t) {
    out.append(ALine, at, t->begin - at);
    if (!t->commented) {
      out += t->pascal;
      at = t->end;
      continue;
    }
    const Token* run = t;
    while (run + 1 != ALast && (run + 1)->commented) ++run;
    out += PascalComment(std::string_view(ALine).substr(t->begin, run->end - t->begin));
    at = run->end;
    t = run;
  }
  out.append(ALine, at);
  return out;
}

}  // namespace

std::vector<std::string> PascalEnumValueLines(const LineList& AValues) {
  std::vector<Token> tokens;
  for (int i = 0; i < AValues.Count(); ++i) Tokenize(i, RemoveNoteOnlyView(AValues[i]), tokens);

  KnownNames knownNames;
  std::vector<Token*> value;
  int depth = 0;
  for (Token& t : tokens) {
    if (t.commented) continue;  // a preprocessor line
    if (IsOperator(&t, ",") && depth == 0) {
      ReadValue(value, &t, knownNames);
      value.clear();
      continue;
    }
    if (IsOperator(&t, "(")) ++depth;
    if (IsOperator(&t, ")") && depth > 0) --depth;
    value.push_back(&t);
  }
  ReadValue(value, nullptr, knownNames);

  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(AValues.Count()));
  const Token* next = tokens.data();
  const Token* const end = tokens.data() + tokens.size();
  for (int i = 0; i < AValues.Count(); ++i) {
    const Token* first = next;
    bool mended = false;
    for (; next != end && next->line == i; ++next) mended = mended || next->commented || next->rewritten;
    lines.push_back(mended ? RebuiltLine(AValues[i], first, next) : PlainPascalLine(AValues[i]));
  }
  return lines;
}

}  // namespace korvane
