#include "play/KeyScript.h"

#include <cctype>

#include "play/TextEscapes.h"
#include "sim/Controls.h"

namespace gemrush {

namespace {

// A script longer than this is a mistake, not a game.
constexpr std::int64_t MaxTicks = 1'000'000'000;

// A comment runs to the end of its line, whichever line end the script was saved with.
constexpr std::string_view LineEnds = "\r\n";

// A bad token is quoted in the error up to this many bytes: a script file may be one
// long run of garbage.
constexpr std::size_t QuotedTokenBytes = 40;

// Marks a token of reads between ticks; no key letter, digit or '.' can be taken for it.
constexpr char BetweenTicksMark = '~';
// A token of its own: a death answered by Resume.
constexpr std::string_view ResumeToken = "!";

std::optional<KeyRun> ParseToken(std::string_view token) {
  KeyRun run;
  if (token == ResumeToken) {
    run.Resume = true;
    return run;
  }
  std::size_t position = 0;
  if (token.front() == BetweenTicksMark) {
    run.BetweenTicks = true;
    token.remove_prefix(1);
    if (token.empty()) return std::nullopt;
  }
  if (token.front() == '.') {
    position = 1;
  } else {
    while (position < token.size() && BindingOfLetter(token[position])) {
      if (run.Keys.find(token[position]) == std::string::npos) run.Keys += token[position];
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
  run.Ticks = count;
  return run;
}

}  // namespace

std::int64_t KeyScript::Length() const {
  std::int64_t length = 0;
  for (const KeyRun& run : Runs) {
    if (!run.BetweenTicks && !run.Resume) length += run.Ticks;
  }
  return length;
}

const std::vector<KeyRun>& KeyScriptCursor::Runs() const {
  static const std::vector<KeyRun> none;
  return script_ != nullptr ? script_->Runs : none;
}

void KeyScriptCursor::SkipUsedRuns() {
  while (run_ < Runs().size() && usedInRun_ >= Runs()[run_].Ticks) {
    ++run_;
    usedInRun_ = 0;
  }
}

std::string_view KeyScriptCursor::Next() {
  // A resume where no death came before it has nothing to answer: it is passed over.
  while (run_ < Runs().size() &&
         (Runs()[run_].BetweenTicks || Runs()[run_].Resume || usedInRun_ >= Runs()[run_].Ticks)) {
    ++run_;
    usedInRun_ = 0;
  }
  if (run_ == Runs().size()) return {};
  ++usedInRun_;
  return Runs()[run_].Keys;
}

std::optional<std::string_view> KeyScriptCursor::NextRead() {
  SkipUsedRuns();
  if (run_ == Runs().size() || !Runs()[run_].BetweenTicks) return std::nullopt;
  ++usedInRun_;
  return Runs()[run_].Keys;
}

bool KeyScriptCursor::TakeResume() {
  SkipUsedRuns();
  if (run_ == Runs().size() || !Runs()[run_].Resume) return false;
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
      const std::size_t lineEnd = text.find_first_of(LineEnds, position);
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
    length += run->Ticks;
    if (length > MaxTicks) {
      error = "key script is longer than " + std::to_string(MaxTicks) + " ticks";
      return std::nullopt;
    }
    script.Runs.push_back(std::move(*run));
    position = end;
  }
  return script;
}

void HoldKeys(std::string_view keys, KeySnapshot& snapshot) {
  snapshot.fill(0);
  for (char key : keys) {
    // A key's first code is the one a keyboard reports for it: the arrows, Escape.
    if (const auto binding = BindingOfLetter(key)) snapshot[binding->Codes[0]] = KeyDownBit;
  }
}

std::string FormatKeyScript(const KeyScript& script) {
  std::string text;
  for (const KeyRun& run : script.Runs) {
    if (run.Resume) {
      text += ResumeToken;
      text += '\n';
      continue;
    }
    if (run.BetweenTicks) text += BetweenTicksMark;
    text += run.Keys.empty() ? "." : run.Keys;
    if (run.Ticks != 1) text += std::to_string(run.Ticks);
    text += '\n';
  }
  return text;
}

}  // namespace gemrush
