#pragma once

#include <array>
#include <optional>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "play/Session.h"
#include "sim/Cue.h"
#include "sim/Game.h"
#include "world/World.h"

namespace gemrush {

// The game's own words, in one table that both shells read: the window and the
// browser page show them exactly as they stand here. The rules speak in values
// (a Message, a Cue, a TestResult); the words are only ever chosen here.

inline constexpr std::string_view GameName = "Gemrush";

// "Gemrush - Level: (n)  Password: ..." for built-in level n.
std::string LevelTitle(const World& world, int level);
// "Gemrush - " and the level file's path.
std::string UserLevelTitle(std::string_view path);
// "Gemrush - " and a pack's title, the level's place in it and its file's name:
// "Gemrush - First Steps: Level 2 of 3 (safe_cracker.glv)".
std::string PackLevelTitle(std::string_view packTitle, std::size_t place, std::size_t levels,
                           std::string_view fileName);

// The time of a run in ticks and in minutes at Normal speed: "1,343 ticks, 1:07.15".
std::string RunTimeText(std::int64_t ticks);
// What the Level Complete panel says of the run and the level's record.
std::string ThisRunText(std::int64_t ticks);
std::string NewRecordText(std::int64_t ticks);
std::string KeptRecordText(std::int64_t ticks);

constexpr std::string_view MessageText(Message message) {
  switch (message) {
    case Message::LevelComplete: return "Level Complete";
    case Message::GameComplete: return "Game Complete - Well Done!";
    case Message::GameOver: break;
  }
  return "Game Over";
}

// "Diamonds Left: n" and "Lives Left: n" on the about and died panels; a count of
// nothing leaves the label empty rather than showing 0 (or the -1 of no game yet).
std::string DiamondsLeftText(int diamondsLeft);
std::string LivesLeftText(int lives);

namespace texts {
inline constexpr std::string_view Resume = "Resume";
inline constexpr std::string_view Restart = "Restart";
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view PasswordCaption = "Password";
inline constexpr std::string_view IncorrectPassword = "Incorrect Password";
inline constexpr std::string_view ColourWarning =
    "Warning! This game requires a color setting of high color (or above).";
}  // namespace texts

// Watching a key file play.
namespace texts {
inline constexpr std::string_view NoReplay = "There is no attempt to save: no level has been played yet.";
inline constexpr std::string_view NoLevelToWatch = "There is no level in play to watch a replay on.";
inline constexpr std::string_view AskStopToWatch = "Stop this game and watch?";
// The answers to the end of a watched replay, in the order of AfterReplay.
inline constexpr std::array<std::string_view, 3> ReplayEndAnswers = {"Play from here", "Restart the level", "Close"};
static_assert(ReplayEndAnswers.size() == static_cast<std::size_t>(AfterReplay::Close) + 1);
}  // namespace texts

// What the box at the end of a watched replay says, by what play shows there.
std::string_view ReplayEndText(Panel shown, std::optional<Message> message);
// The status line while `name` is watched, and once it was stopped.
std::string WatchingText(std::string_view name);
std::string StoppedWatchingText(std::string_view name);

// "Enter Password (Level n)".
std::string PasswordPrompt(int level);

// How a test play of the level editor ended, as its status line says.
std::string_view TestResultText(TestResult result);

// The sound each cue plays, named after its wave resource.
inline constexpr std::array<std::string_view, CueCount> CueSoundNames = {
    "ID_ROCK", "ID_CAGE", "ID_DIAMOND", "ID_KEY", "ID_TRANSPORT", "ID_END", "ID_DIE"};

constexpr std::string_view CueSoundName(Cue cue) { return CueSoundNames[static_cast<int>(cue)]; }

}  // namespace gemrush
