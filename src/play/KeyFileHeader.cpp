/*
 * Recognises and writes the header line of a key file, which names the level the keys were made on
 * and the outcome and tick count they reached. ReadKeyFileHeader looks at the first non-blank
 * line. No comment there, or a comment that is neither branded nor an old replay form, means a
 * plain script with no error. A branded or old-form line that ParseHeader cannot read, or a
 * numbered level out of range, gives an error quoting that line. KeyFileHeaderLine builds the line
 * from the same fixed pieces ParseHeader looks for.
 */
#include "play/KeyFileHeader.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "play/TextEscapes.h"
#include "world/BuiltinLevels.h"
#include "world/LineEnds.h"

namespace gemrush {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t";
constexpr char CommentMark = '#';

constexpr std::string_view HeaderOpening = "Gemrush keys of ";
// A comment that begins so, in any case, is meant for a header, whatever follows.
constexpr std::string_view HeaderBrand = "gemrush";
constexpr std::string_view NumberedOpening = "level ";
constexpr std::string_view FileOpening = "file \"";
constexpr std::string_view DigestOpening = "\" sha256 ";
constexpr std::string_view EndingSeparator = ": ";
constexpr std::string_view AfterWord = " after ";
constexpr std::string_view TickWord = " tick";
constexpr std::string_view TicksWord = " ticks";
// A SHA-256 digest is 256 bits, written as 64 hex digits.
constexpr std::size_t DigestDigits = 64;
// More digits than this are no count of ticks, and would overflow.
constexpr std::size_t MaxCountDigits = 18;
// A header line is quoted in an error up to this many bytes.
constexpr std::size_t QuotedLineBytes = 100;

// The forms written before this header: "# replay level N", "# replay file NAME" and
// the autoplayer's "# level N: ...".
constexpr std::array<std::string_view, 2> OldReplayOpenings = {"replay level ", "replay file "};

// ParseEnding matches outcome names against this list, and NotUnderstood lists them in this order.
constexpr std::array<RunOutcome, 4> Outcomes = {RunOutcome::Running, RunOutcome::Died, RunOutcome::LevelComplete,
                                                RunOutcome::NotReady};

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  // For example, "  ab \t" gives "ab"; a text of blanks only gives an empty view.
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string_view FirstLine(std::string_view text) {
  text = WithoutByteOrderMark(text);
  while (!text.empty()) {
    const std::size_t end = text.find_first_of(LineEndBytes);
    const std::string_view line = Trimmed(text.substr(0, end));
    // Blank lines before the first are skipped; a last line with no line end is returned even when
    // blank.
    if (!line.empty() || end == std::string_view::npos) return line;
    text.remove_prefix(end + 1);
  }
  return {};
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t index = 0; index < start.size(); ++index) {
    if (std::tolower(static_cast<unsigned char>(text[index])) != std::tolower(static_cast<unsigned char>(start[index])))
      return false;
  }
  return true;
}

bool IsDigits(std::string_view text) {
  // Eighteen digits stay below 10^18, within std::int64_t, so NumberOf cannot overflow; an empty
  // text is no number.
  return !text.empty() && text.size() <= MaxCountDigits &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::int64_t NumberOf(std::string_view digits) {
  std::int64_t number = 0;
  for (char digit : digits) number = number * 10 + (digit - '0');
  return number;
}

bool IsOldHeader(std::string_view body) {
  for (std::string_view opening : OldReplayOpenings) {
    if (body.starts_with(opening)) return true;
  }
  // The autoplayer's form counts only with digits before a colon, so a comment such as "# level
  // design notes" stays a plain comment.
  if (!body.starts_with(NumberedOpening)) return false;
  const std::size_t colon = body.find(':');
  return colon != std::string_view::npos &&
         IsDigits(body.substr(NumberedOpening.size(), colon - NumberedOpening.size()));
}

std::optional<std::string> DigestOf(std::string_view hex) {
  if (hex.size() != DigestDigits) return std::nullopt;
  std::string digest;
  for (char digit : hex) {
    // Upper-case digits are accepted and lowered, so two spellings of one digest give the same
    // string.
    if (!std::isxdigit(static_cast<unsigned char>(digit))) return std::nullopt;
    digest += static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
  }
  return digest;
}

std::optional<KeyFileLevel> ParseLevel(std::string_view text) {
  // The clamp also keeps a number of up to 18 digits from overflowing the int; ReadKeyFileHeader
  // then reports it as no level.
  if (text.starts_with(NumberedOpening)) {
    const std::string_view digits = text.substr(NumberedOpening.size());
    if (!IsDigits(digits)) return std::nullopt;
    // Any number past the last level is as much no level as the next one is.
    return NumberedLevel{static_cast<int>(std::min<std::int64_t>(NumberOf(digits), LastLevel + 1))};
  }
  // The name may hold anything, quotes too: it is what lies between the fixed parts.
  if (!text.starts_with(FileOpening) || text.size() < FileOpening.size() + DigestOpening.size() + DigestDigits)
    return std::nullopt;
  // The length check above keeps these subtractions from wrapping. The digest is read from the
  // end, and the name is everything between the two fixed parts, so 'file "a: b" sha256 ' followed
  // by 64 digits names a: b.
  const std::size_t digestAt = text.size() - DigestDigits;
  const std::size_t nameEnd = digestAt - DigestOpening.size();
  if (text.substr(nameEnd, DigestOpening.size()) != DigestOpening) return std::nullopt;
  auto digest = DigestOf(text.substr(digestAt));
  if (!digest) return std::nullopt;
  return LevelFile{std::string(text.substr(FileOpening.size(), nameEnd - FileOpening.size())), std::move(*digest)};
}

bool ParseEnding(std::string_view text, KeyFileHeader& header) {
  // The first " after " ends the outcome name, since no outcome name contains one.
  const std::size_t after = text.find(AfterWord);
  if (after == std::string_view::npos) return false;
  const std::string_view name = text.substr(0, after);
  const auto outcome = std::find_if(Outcomes.begin(), Outcomes.end(),
                                    [name](RunOutcome outcome) { return OutcomeName(outcome) == name; });
  if (outcome == Outcomes.end()) return false;
  std::string_view count = text.substr(after + AfterWord.size());
  // Either word is taken whatever the count, though KeyFileHeaderLine writes " tick" only for 1.
  if (count.ends_with(TicksWord)) {
    count.remove_suffix(TicksWord.size());
  } else if (count.ends_with(TickWord)) {
    count.remove_suffix(TickWord.size());
  } else {
    return false;
  }
  if (!IsDigits(count)) return false;
  header.Outcome = *outcome;
  header.Ticks = NumberOf(count);
  return true;
}

// The body of a header: what follows its '#'.
std::optional<KeyFileHeader> ParseHeader(std::string_view body) {
  // The brand matched in any case, but the full opening must match exactly, or the line is
  // refused.
  if (!body.starts_with(HeaderOpening)) return std::nullopt;
  body.remove_prefix(HeaderOpening.size());
  // A file's name may hold ": " too, but neither the digest nor the ending does.
  const std::size_t separator = body.rfind(EndingSeparator);
  if (separator == std::string_view::npos) return std::nullopt;
  KeyFileHeader header;
  auto level = ParseLevel(body.substr(0, separator));
  if (!level || !ParseEnding(body.substr(separator + EndingSeparator.size()), header)) return std::nullopt;
  header.Level = std::move(*level);
  return header;
}

std::string Quoted(std::string_view line) {
  // A line longer than QuotedLineBytes is cut there and marked with "...".
  return "\"" + OneLine(line.substr(0, QuotedLineBytes)) + (line.size() > QuotedLineBytes ? "...\"" : "\"");
}

std::string NotUnderstood(std::string_view line) {
  std::string outcomes;
  for (std::size_t index = 0; index < Outcomes.size(); ++index) {
    // This gives "running, died, level-complete or not-ready".
    outcomes += index == 0 ? "" : index + 1 == Outcomes.size() ? " or " : ", ";
    outcomes += OutcomeName(Outcomes[index]);
  }
  return "the first line " + Quoted(line) +
         " is no key file header this game reads; a header reads '# Gemrush keys of level N: OUTCOME after T ticks' "
         "or '# Gemrush keys of file \"NAME\" sha256 DIGEST: OUTCOME after T ticks' (OUTCOME: " +
         outcomes + ")";
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  return text;
}

// For an outcome of Died and 120 ticks, the line ends ": died after 120 ticks" and a newline.
std::string KeyFileHeaderLine(const KeyFileHeader& header) {
  return std::string(1, CommentMark) + " " + std::string(HeaderOpening) + LevelName(header.Level) +
         std::string(EndingSeparator) + std::string(OutcomeName(header.Outcome)) + std::string(AfterWord) +
         std::to_string(header.Ticks) + std::string(header.Ticks == 1 ? TickWord : TicksWord) + "\n";
}

HeaderReading ReadKeyFileHeader(std::string_view text) {
  const std::string_view line = FirstLine(text);
  // No comment mark first means a plain key script: no header and no error.
  if (!line.starts_with(CommentMark)) return {};
  const std::string_view body = Trimmed(line.substr(1));
  if (!StartsWithIgnoringCase(body, HeaderBrand)) {
    // Old forms get an error instead of being played as plain scripts on any level.
    if (IsOldHeader(body)) return {std::nullopt, NotUnderstood(line)};
    return {};
  }
  auto header = ParseHeader(body);
  if (!header) return {std::nullopt, NotUnderstood(line)};
  if (const auto* builtin = std::get_if<NumberedLevel>(&header->Level);
      builtin != nullptr && (builtin->Number < FirstLevel || builtin->Number > LastLevel)) {
    return {std::nullopt, "the first line " + Quoted(line) + " names no level of the game: its levels are " +
                              std::to_string(FirstLevel) + " to " + std::to_string(LastLevel)};
  }
  return {std::move(header), {}};
}

}  // namespace gemrush
