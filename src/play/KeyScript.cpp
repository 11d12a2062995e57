#include "play/KeyScript.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "play/ScriptLetters.h"
#include "play/TextEscapes.h"
#include "world/Geometry.h"
#include "world/LineEnds.h"

namespace gemrush {

namespace {

// A script longer than this is a mistake, not a game.
constexpr std::int64_t MaxTicks = 1'000'000'000;

// A bad token is quoted in the error up to this many bytes: a script file may be one
// long run of garbage.
constexpr std::size_t QuotedTokenBytes = 40;

// Marks a token of reads between ticks; no key letter, digit or '.' can be taken for it.
constexpr char BetweenTicksMark = '~';
// A token of its own: a death answered by Resume.
constexpr std::string_view ResumeToken = "!";

// The largest count a run holds; a longer one goes on in a new run.
constexpr std::uint32_t MaxRunCount = std::numeric_limits<std::uint32_t>::max();

std::optional<KeyRun> ParseToken(std::string_view token) {
  KeyRun run;
  if (token == ResumeToken) {
    run.Kind = RunKind::Resume;
    return run;
  }
  std::size_t position = 0;
  if (token.front() == BetweenTicksMark) {
    run.Kind = RunKind::Read;
    token.remove_prefix(1);
    if (token.empty()) return std::nullopt;
  }
  if (token.front() == '.') {
    position = 1;
  } else {
    while (position < token.size()) {
      const auto control = ControlOfLetter(token[position]);
      if (!control) break;
      run.Held.Add(*control);
      ++position;
    }
    if (position == 0) return std::nullopt;
  }
  if (position == token.size()) return run;
  std::int64_t count = 0;
  for (; position < token.size(); ++position) {
    if (!std::isdigit(static_cast<unsigned char>(token[position]))) return std::nullopt;
    count = count * 10 + (token[position] - '0');
    if (count > MaxTicks) return std::nullopt;
  }
  run.Count = static_cast<std::uint32_t>(count);
  return run;
}

// Lays a script out as a person reads it: one step a line, the step's keys and the
// ticks until it is over ("R .3"), and a wait on a line of its own (".40"). Reads
// between ticks stay on the line of the tick before them; a resume stands alone. A
// run may be split over lines; read back, its tokens are one run again.
class StepLines {
 public:
  void Add(const KeyRun& run) {
    if (run.Kind == RunKind::Resume) {
      EndLine();
      Token(run, 1);
      EndLine();
      return;
    }
    if (run.Kind == RunKind::Read) {
      Token(run, run.Count);
      return;
    }
    for (std::uint32_t left = run.Count; left > 0;) {
      const std::uint32_t taken = TicksForThisLine(run, left);
      Token(run, taken);
      ticksOnLine_ += static_cast<std::int64_t>(taken);
      left -= taken;
    }
  }

  std::string Text() {
    EndLine();
    return std::move(text_);
  }

 private:
  enum class Line : std::uint8_t { Open, Step, Wait };

  // The ticks of `left` that go on the line at hand, a new line begun when they
  // start a step or a wait.
  std::uint32_t TicksForThisLine(const KeyRun& run, std::uint32_t left) {
    if (line_ == Line::Step && ticksOnLine_ < TicksPerStep) {
      return static_cast<std::uint32_t>(std::min<std::int64_t>(left, TicksPerStep - ticksOnLine_));
    }
    if (!run.Held.IsEmpty()) {
      Begin(Line::Step);
      return std::min<std::uint32_t>(left, TicksPerStep);
    }
    // A wait broken by reads between ticks (as the window records one) goes on a new
    // line after each step's worth of ticks, so that no line runs on for long.
    if (line_ != Line::Wait || ticksOnLine_ >= TicksPerStep) Begin(Line::Wait);
    return left;
  }

  // Reads before the first tick of a line open it and stay on it.
  void Begin(Line line) {
    if (line_ != Line::Open) EndLine();
    line_ = line;
    ticksOnLine_ = 0;
  }

  void EndLine() {
    if (!lineEmpty_) text_ += '\n';
    lineEmpty_ = true;
    line_ = Line::Open;
  }

  void Token(const KeyRun& run, std::uint32_t count) {
    if (!lineEmpty_) text_ += ' ';
    lineEmpty_ = false;
    if (run.Kind == RunKind::Resume) {
      text_ += ResumeToken;
      return;
    }
    if (run.Kind == RunKind::Read) text_ += BetweenTicksMark;
    text_ += run.Held.IsEmpty() ? "." : LettersOf(run.Held);
    if (count != 1) text_ += std::to_string(count);
  }

  std::string text_;
  Line line_ = Line::Open;
  bool lineEmpty_ = true;
  // Of the step or the wait on the line at hand.
  std::int64_t ticksOnLine_ = 0;
};

}  // namespace

std::int64_t KeyScript::Length() const {
  std::int64_t length = 0;
  for (const KeyRun& run : Runs) {
    if (run.Kind == RunKind::Tick) length += run.Count;
  }
  return length;
}

void KeyScript::Append(const KeyRun& run) {
  // A run of no ticks or reads holds nothing.
  if (run.Count == 0) return;
  if (!Runs.empty()) {
    KeyRun& last = Runs.back();
    if (run.Kind != RunKind::Resume && last.Kind == run.Kind && last.Held == run.Held &&
        run.Count <= MaxRunCount - last.Count) {
      last.Count += run.Count;
      return;
    }
  }
  Runs.push_back(run);
}

const std::vector<KeyRun>& KeyScriptCursor::Runs() const {
  static const std::vector<KeyRun> none;
  return script_ != nullptr ? script_->Runs : none;
}

void KeyScriptCursor::SkipUsedRuns() {
  while (run_ < Runs().size() && usedInRun_ >= Runs()[run_].Count) {
    ++run_;
    usedInRun_ = 0;
  }
}

ControlSet KeyScriptCursor::Next() {
  // A resume where no death came before it has nothing to answer: it is passed over.
  while (run_ < Runs().size() && (Runs()[run_].Kind != RunKind::Tick || usedInRun_ >= Runs()[run_].Count)) {
    ++run_;
    usedInRun_ = 0;
  }
  if (run_ == Runs().size()) return {};
  ++usedInRun_;
  return Runs()[run_].Held;
}

std::optional<ReadRun> KeyScriptCursor::NextReads() {
  SkipUsedRuns();
  if (run_ == Runs().size() || Runs()[run_].Kind != RunKind::Read) return std::nullopt;
  const KeyRun& run = Runs()[run_];
  const ReadRun reads{run.Held, run.Count - usedInRun_};
  usedInRun_ = run.Count;
  return reads;
}

bool KeyScriptCursor::TakeResume() {
  SkipUsedRuns();
  if (run_ == Runs().size() || Runs()[run_].Kind != RunKind::Resume) return false;
  ++usedInRun_;
  return true;
}

bool KeyScriptCursor::AtEnd() {
  SkipUsedRuns();
  return run_ == Runs().size();
}

std::optional<KeyScript> ParseKeyScript(std::string_view text, std::string& error) {
  KeyScript script;
  std::int64_t length = 0;
  std::size_t position = 0;
  while (position < text.size()) {
    const char byte = text[position];
    if (byte == '#') {
      const std::size_t lineEnd = text.find_first_of(LineEndBytes, position);
      position = lineEnd == std::string_view::npos ? text.size() : lineEnd;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(byte))) {
      ++position;
      continue;
    }
    std::size_t end = position;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '#') ++end;
    const std::string_view token = text.substr(position, end - position);
    auto run = ParseToken(token);
    if (!run) {
      const std::string quoted =
          OneLine(token.substr(0, QuotedTokenBytes)) + (token.size() > QuotedTokenBytes ? "..." : "");
      error =
          "bad key script token \"" + quoted +
          "\" (expected keys from L R U D E or '.', then an optional count, the whole optionally after '~'; or '!')";
      return std::nullopt;
    }
    // Both terms are at most MaxTicks, so the sum cannot overflow. Reads count towards
    // the limit too: a replay of them is as bounded as the ticks.
    length += run->Count;
    if (length > MaxTicks) {
      error = "key script is longer than " + std::to_string(MaxTicks) + " ticks";
      return std::nullopt;
    }
    script.Append(*run);
    position = end;
  }
  return script;
}

std::string FormatKeyScript(const KeyScript& script) {
  StepLines lines;
  for (const KeyRun& run : script.Runs) lines.Add(run);
  return lines.Text();
}

}  // namespace gemrush
