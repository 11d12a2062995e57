#include "play/GameTexts.h"

#include "play/Record.h"

namespace gemrush {

namespace {

std::string CountText(std::string_view caption, int count) {
  return count > 0 ? std::string(caption) + std::to_string(count) : std::string();
}

}  // namespace

std::string LevelTitle(const World& world, int level) {
  return std::string(GameName) + " - Level: (" + std::to_string(level) + ")  Password: " + world.LevelPasswords[level];
}

std::string UserLevelTitle(std::string_view path) { return std::string(GameName) + " - " + std::string(path); }

std::string DiamondsLeftText(int diamondsLeft) { return CountText("Diamonds Left: ", diamondsLeft); }

std::string LivesLeftText(int lives) { return CountText("Lives Left: ", lives); }

std::string_view ReplayEndText(Panel shown, std::optional<Message> message) {
  if (shown == Panel::Died) return "End of the replay: the player died.";
  if (shown == Panel::Message && message != Message::GameOver) return "End of the replay: the level is complete.";
  return "End of the replay.";
}

std::string WatchingText(std::string_view name) {
  return "Watching " + std::string(name) + ": Escape or File > Stop Watching stops it.";
}

std::string StoppedWatchingText(std::string_view name) { return "Stopped watching " + std::string(name) + "."; }

std::string PasswordPrompt(int level) { return "Enter Password (Level " + std::to_string(level) + ")"; }

std::string JumpMenuText(int level) { return "Level &" + std::to_string(level); }

std::string ZoomMenuText(int zoom) { return "Zoom &" + std::to_string(zoom) + "x"; }

std::string VersionText(std::string_view majorAndMinor) { return "Version " + std::string(majorAndMinor); }

std::string KeyLegendText(std::string_view label, std::string_view arrow) {
  return std::string(label) + " or " + std::string(arrow);
}

std::string CannotWatchText(std::string_view name, std::string_view why) {
  return "Cannot watch \"" + std::string(name) + "\": " + std::string(why) + ".";
}

std::string NamesNoLevelText(std::string_view name) {
  return CannotWatchText(name, "it names no level, for its first line is no \"# Gemrush keys of ...\" header");
}

std::string NoSolutionText(int level) {
  return "The solution of level " + std::to_string(level) + " is not installed: level" + std::to_string(level) +
         ".keys could not be read.";
}

std::string_view TestResultText(TestResult result) {
  switch (result) {
    case TestResult::Completed: return "Test play: the level was completed.";
    case TestResult::KilledBySpirit: return "Test play: the player was killed by a spirit.";
    case TestResult::Crushed: return "Test play: the player was crushed by a rock.";
    case TestResult::SteppedOnBomb: return "Test play: the player walked into a bomb.";
    case TestResult::GaveUp: break;
  }
  return "Test play: the player gave up a life.";
}

std::string PackLevelTitle(std::string_view packTitle, std::size_t place, std::size_t levels,
                           std::string_view fileName) {
  return std::string(GameName) + " - " + std::string(packTitle) + ": Level " + std::to_string(place) + " of " +
         std::to_string(levels) + " (" + std::string(fileName) + ")";
}

std::string RunTimeText(std::int64_t ticks) { return WithThousands(ticks) + " ticks, " + NormalSpeedTime(ticks); }
std::string ThisRunText(std::int64_t ticks) { return "This run: " + RunTimeText(ticks); }
std::string NewRecordText(std::int64_t ticks) { return "New record: " + RunTimeText(ticks); }
std::string KeptRecordText(std::int64_t ticks) { return "Record: " + RunTimeText(ticks); }

}  // namespace gemrush
