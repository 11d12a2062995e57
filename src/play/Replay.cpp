#include "play/Replay.h"

#include <algorithm>
#include <cctype>

#include "play/TextEscapes.h"

namespace gemrush {

namespace {

constexpr std::string_view LevelHeader = "# replay level ";
constexpr std::string_view FileHeader = "# replay file ";
constexpr std::string_view LineEnds = "\r\n";

// A level number longer than this is no level, and must not overflow.
constexpr std::size_t MaxLevelDigits = 2;

std::string BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

int LevelNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > MaxLevelDigits) return -1;
  int level = 0;
  for (char digit : digits) {
    if (!std::isdigit(static_cast<unsigned char>(digit))) return -1;
    level = level * 10 + (digit - '0');
  }
  return level >= 1 && level <= 8 ? level : -1;
}

}  // namespace

std::optional<LevelSource> ReplayLevel(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t end = std::min(text.find_first_of(LineEnds, position), text.size());
    const std::string_view line = text.substr(position, end - position);
    if (line.starts_with(LevelHeader)) return LevelSource{LevelNumber(line.substr(LevelHeader.size())), {}};
    if (line.starts_with(FileHeader)) return LevelSource{0, std::string(line.substr(FileHeader.size()))};
    position = end + 1;
  }
  return std::nullopt;
}

std::string ReplayHeader(const LevelSource& source) {
  if (source.Level != 0) return std::string(LevelHeader) + std::to_string(source.Level) + '\n';
  // Escaped, so that a name with a line end in it stays one header line.
  return std::string(FileHeader) + OneLine(BaseName(source.Path)) + '\n';
}

bool IsSameLevel(const LevelSource& named, const LevelSource& source) {
  if (named.Level != 0 || source.Level != 0) return named.Level == source.Level;
  return named.Path == OneLine(BaseName(source.Path));
}

std::string LevelName(const LevelSource& source) {
  if (source.Level > 0) return "level " + std::to_string(source.Level);
  if (source.Level < 0) return "no level of the game";
  return "\"" + OneLine(source.Path) + "\"";
}

void PlayKeyScript(HeadlessGame& game, const KeyScript& script, std::int64_t ticks) {
  KeyScriptCursor cursor(script);
  auto readBetweenTicks = [&] {
    while (const auto keys = cursor.NextRead()) game.ReadControlsBetweenTicks(*keys);
  };
  for (std::int64_t tick = 0; tick < ticks; ++tick) {
    readBetweenTicks();
    const RunOutcome outcome = game.Tick(cursor.Next());
    // A session recorded in the window goes on after a death its player resumed.
    if (outcome == RunOutcome::Died && cursor.TakeResume()) {
      game.Resume();
      continue;
    }
    if (outcome != RunOutcome::Running) return;
  }
  if (ticks >= script.Length()) readBetweenTicks();
}

}  // namespace gemrush
