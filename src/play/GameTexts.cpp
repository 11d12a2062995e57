/*
 * Composes the game's messages from patterns marked for translation in the "GameTexts" context.
 * Each composing function passes its pattern through the Translate it is given and fills the
 * numbered places with Fill. The functions that return string_view hand back the marked source
 * text for the caller to translate. Numbered menu captions, user level titles, key legends and the
 * texts about replays that cannot be watched are built from plain literals without Translate.
 */
#include "play/GameTexts.h"

#include "play/Record.h"

namespace gemrush {

namespace {

// A count of zero or less gives an empty string: 3 gives "Diamonds Left: 3", while 0 or -1 leaves
// the label blank.
std::string CountText(std::string_view pattern, int count, Translate translated) {
  return count > 0 ? Fill(translated(pattern), {std::to_string(count)}) : std::string();
}

}  // namespace

// level indexes world.LevelPasswords directly, so it must be a valid index there; GameName fills
// %1 untranslated.
std::string LevelTitle(const World& world, int level, Translate translated) {
  return Fill(translated(QT_TRANSLATE_NOOP("GameTexts", "%1 - Level: (%2)  Password: %3")),
              {GameName, std::to_string(level), world.LevelPasswords[level]});
}

std::string UserLevelTitle(std::string_view path) { return std::string(GameName) + " - " + std::string(path); }

std::string DiamondsLeftText(int diamondsLeft, Translate translated) {
  return CountText(QT_TRANSLATE_NOOP("GameTexts", "Diamonds Left: %1"), diamondsLeft, translated);
}

std::string LivesLeftText(int lives, Translate translated) {
  return CountText(QT_TRANSLATE_NOOP("GameTexts", "Lives Left: %1"), lives, translated);
}

std::string_view ReplayEndText(Panel shown, std::optional<Message> message) {
  // Died takes precedence; a Message panel showing anything but Game Over reads as a completed
  // level, and every other case gets the plain ending.
  if (shown == Panel::Died) return QT_TRANSLATE_NOOP("GameTexts", "End of the replay: the player died.");
  if (shown == Panel::Message && message != Message::GameOver) {
    return QT_TRANSLATE_NOOP("GameTexts", "End of the replay: the level is complete.");
  }
  return QT_TRANSLATE_NOOP("GameTexts", "End of the replay.");
}

std::string WatchingText(std::string_view name, Translate translated) {
  return Fill(translated(QT_TRANSLATE_NOOP("GameTexts", "Watching %1: Escape or File > Stop Watching stops it.")),
              {name});
}

std::string StoppedWatchingText(std::string_view name, Translate translated) {
  return Fill(translated(QT_TRANSLATE_NOOP("GameTexts", "Stopped watching %1.")), {name});
}

std::string PasswordPrompt(int level, Translate translated) {
  return Fill(translated(QT_TRANSLATE_NOOP("GameTexts", "Enter Password (Level %1)")), {std::to_string(level)});
}

// The & puts the access key on the number's first digit: 12 gives "Level &12", reached with 1.
std::string JumpMenuText(int level) { return "Level &" + std::to_string(level); }

std::string ZoomMenuText(int zoom) { return "Zoom &" + std::to_string(zoom) + "x"; }

std::string VersionText(std::string_view majorAndMinor, Translate translated) {
  return Fill(translated(QT_TRANSLATE_NOOP("GameTexts", "Version %1")), {majorAndMinor});
}

std::string KeyLegendText(std::string_view label, std::string_view arrow) {
  return std::string(label) + " or " + std::string(arrow);
}

std::string CannotWatchText(std::string_view name, std::string_view why) {
  return "Cannot watch \"" + std::string(name) + "\": " + std::string(why) + ".";
}

std::string NamesNoLevelText(std::string_view name) {
  return CannotWatchText(name, "it names no level, for its first line is no \"# Gemrush keys of ...\" header");
}

// The file name is "level" and the number with no space between them: level 7 gives "level7.keys".
std::string NoSolutionText(int level) {
  return "The solution of level " + std::to_string(level) + " is not installed: level" + std::to_string(level) +
         ".keys could not be read.";
}

std::string_view TestResultText(TestResult result) {
  switch (result) {
    case TestResult::Completed: return QT_TRANSLATE_NOOP("GameTexts", "Test play: the level was completed.");
    case TestResult::KilledBySpirit:
      return QT_TRANSLATE_NOOP("GameTexts", "Test play: the player was killed by a spirit.");
    case TestResult::Crushed: return QT_TRANSLATE_NOOP("GameTexts", "Test play: the player was crushed by a rock.");
    case TestResult::SteppedOnBomb: return QT_TRANSLATE_NOOP("GameTexts", "Test play: the player walked into a bomb.");
    // GaveUp, and any value the cases above do not list, falls through to the last return.
    case TestResult::GaveUp: break;
  }
  return QT_TRANSLATE_NOOP("GameTexts", "Test play: the player gave up a life.");
}

std::string PackLevelTitle(std::string_view packTitle, std::size_t place, std::size_t levels, std::string_view fileName,
                           Translate translated) {
  // place and levels are printed exactly as given, so the caller decides where counting starts.
  return Fill(translated(QT_TRANSLATE_NOOP("GameTexts", "%1 - %2: Level %3 of %4 (%5)")),
              {GameName, packTitle, std::to_string(place), std::to_string(levels), fileName});
}

// ThisRunText and the record texts pass their own Translate down to this function, so the inner
// pattern is translated along with the outer one.
std::string RunTimeText(std::int64_t ticks, Translate translated) {
  return Fill(translated(QT_TRANSLATE_NOOP("GameTexts", "%1 ticks, %2")),
              {WithThousands(ticks), NormalSpeedTime(ticks)});
}

std::string ThisRunText(std::int64_t ticks, Translate translated) {
  return Fill(translated(QT_TRANSLATE_NOOP("GameTexts", "This run: %1")), {RunTimeText(ticks, translated)});
}

std::string NewRecordText(std::int64_t ticks, Translate translated) {
  return Fill(translated(QT_TRANSLATE_NOOP("GameTexts", "New record: %1")), {RunTimeText(ticks, translated)});
}

std::string KeptRecordText(std::int64_t ticks, Translate translated) {
  return Fill(translated(QT_TRANSLATE_NOOP("GameTexts", "Record: %1")), {RunTimeText(ticks, translated)});
}

}  // namespace gemrush
