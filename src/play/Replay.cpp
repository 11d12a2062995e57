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
    if (line.starts_with(LevelHeader)) return LevelSource::BuiltinLevel(LevelNumber(line.substr(LevelHeader.size())));
    if (line.starts_with(FileHeader)) return LevelSource::File(std::string(line.substr(FileHeader.size())));
    position = end + 1;
  }
  return std::nullopt;
}

std::string ReplayHeader(const LevelSource& source) {
  if (source.IsBuiltin()) return std::string(LevelHeader) + std::to_string(*source.Builtin()) + '\n';
  // Escaped, so that a name with a line end in it stays one header line.
  return std::string(FileHeader) + OneLine(BaseName(source.Path())) + '\n';
}

bool IsSameLevel(const LevelSource& named, const LevelSource& source) {
  if (named.IsBuiltin() || source.IsBuiltin()) return named.Builtin() == source.Builtin();
  return named.Path() == OneLine(BaseName(source.Path()));
}

std::string LevelName(const LevelSource& source) {
  if (source.Builtin() > 0) return "level " + std::to_string(*source.Builtin());
  if (source.IsBuiltin()) return "no level of the game";
  return "\"" + OneLine(source.Path()) + "\"";
}

void PlayKeyScript(HeadlessGame& game, const KeyScript& script, std::int64_t ticks) {
  Session& session = game.Flow();
  const std::int64_t length = script.Length();
  session.WatchLaid(script, ScriptEnd::NoKeysHeld);
  for (std::int64_t tick = 0; tick < ticks; ++tick) {
    RunOutcome outcome = game.TickWatched();
    // A session recorded in the window goes on after a death its player resumed;
    // the death animation, which the window plays in between, changes nothing here.
    if (outcome == RunOutcome::Died) outcome = game.DeathShown();
    if (outcome != RunOutcome::Running) return;
  }
  if (ticks >= length) session.MakeWatchedReads();
}

}  // namespace gemrush
