#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "play/Session.h"
#include "play/Wording.h"
#include "sim/Cue.h"
#include "sim/Game.h"
#include "world/TextMarks.h"
#include "world/World.h"

namespace gemrush {

// The game's own words, in one table that both shells read: the window and the
// browser page show them exactly as they stand here, the window in the player's
// language: the texts it shows are marked for translation in the context
// "GameTexts", and the composed ones take the window's Translate (play/Wording.h).
// The rules speak in values (a Message, a Cue, a TestResult); the words are only
// ever chosen here.

inline constexpr std::string_view GameName = "Gemrush";

// "Gemrush - Level: (n)  Password: ..." for built-in level n.
std::string LevelTitle(const World& world, int level, Translate translated = AsWritten);
// "Gemrush - " and the level file's path.
std::string UserLevelTitle(std::string_view path);
// "Gemrush - " and a pack's title, the level's place in it and its file's name:
// "Gemrush - First Steps: Level 2 of 3 (safe_cracker.glv)".
std::string PackLevelTitle(std::string_view packTitle, std::size_t place, std::size_t levels, std::string_view fileName,
                           Translate translated = AsWritten);

// The time of a run in ticks and in minutes at Normal speed: "1,343 ticks, 1:07.15".
std::string RunTimeText(std::int64_t ticks, Translate translated = AsWritten);
// What the Level Complete panel says of the run and the level's record.
std::string ThisRunText(std::int64_t ticks, Translate translated = AsWritten);
std::string NewRecordText(std::int64_t ticks, Translate translated = AsWritten);
std::string KeptRecordText(std::int64_t ticks, Translate translated = AsWritten);

constexpr std::string_view MessageText(Message message) {
  switch (message) {
    case Message::LevelComplete: return QT_TRANSLATE_NOOP("GameTexts", "Level Complete");
    case Message::GameComplete: return QT_TRANSLATE_NOOP("GameTexts", "Game Complete - Well Done!");
    case Message::GameOver: break;
  }
  return QT_TRANSLATE_NOOP("GameTexts", "Game Over");
}

// "Diamonds Left: n" and "Lives Left: n" on the about and died panels; a count of
// nothing leaves the label empty rather than showing 0 (or the -1 of no game yet).
std::string DiamondsLeftText(int diamondsLeft, Translate translated = AsWritten);
std::string LivesLeftText(int lives, Translate translated = AsWritten);

namespace texts {
inline constexpr std::string_view Resume = QT_TRANSLATE_NOOP("GameTexts", "Resume");
inline constexpr std::string_view Restart = QT_TRANSLATE_NOOP("GameTexts", "Restart");
inline constexpr std::string_view Ok = QT_TRANSLATE_NOOP("GameTexts", "OK");
inline constexpr std::string_view PasswordCaption = QT_TRANSLATE_NOOP("GameTexts", "Password");
inline constexpr std::string_view IncorrectPassword = QT_TRANSLATE_NOOP("GameTexts", "Incorrect Password");
inline constexpr std::string_view ColourWarning =
    QT_TRANSLATE_NOOP("GameTexts", "Warning! This game requires a color setting of high color (or above).");
}  // namespace texts

// Watching a key file play.
namespace texts {
inline constexpr std::string_view NoReplay =
    QT_TRANSLATE_NOOP("GameTexts", "There is no attempt to save: no level has been played yet.");
inline constexpr std::string_view NoLevelToWatch =
    QT_TRANSLATE_NOOP("GameTexts", "There is no level in play to watch a replay on.");
inline constexpr std::string_view AskStopToWatch = QT_TRANSLATE_NOOP("GameTexts", "Stop this game and watch?");
// The answers to the end of a watched replay, in the order of AfterReplay.
inline constexpr std::array<std::string_view, 3> ReplayEndAnswers = {
    QT_TRANSLATE_NOOP("GameTexts", "Play from here"), QT_TRANSLATE_NOOP("GameTexts", "Restart the level"),
    QT_TRANSLATE_NOOP("GameTexts", "Close")};
static_assert(ReplayEndAnswers.size() == static_cast<std::size_t>(AfterReplay::Close) + 1);
}  // namespace texts

// What the box at the end of a watched replay says, by what play shows there.
std::string_view ReplayEndText(Panel shown, std::optional<Message> message);
// The status line while `name` is watched, and once it was stopped.
std::string WatchingText(std::string_view name, Translate translated = AsWritten);
std::string StoppedWatchingText(std::string_view name, Translate translated = AsWritten);

// "Enter Password (Level n)".
std::string PasswordPrompt(int level, Translate translated = AsWritten);

// How a test play of the level editor ended, as its status line says.
std::string_view TestResultText(TestResult result);

// The menus, as both shells caption them: "&" marks the access key.
namespace texts {
inline constexpr std::string_view MenuFile = QT_TRANSLATE_NOOP("GameTexts", "&File");
inline constexpr std::string_view MenuNewGame = QT_TRANSLATE_NOOP("GameTexts", "&New Game");
inline constexpr std::string_view MenuJump = QT_TRANSLATE_NOOP("GameTexts", "&Jump To Level");
inline constexpr std::string_view MenuLoadUserLevel = QT_TRANSLATE_NOOP("GameTexts", "&Load User Level");
inline constexpr std::string_view MenuSaveReplay = QT_TRANSLATE_NOOP("GameTexts", "Save &Replay...");
inline constexpr std::string_view MenuWatchReplay = QT_TRANSLATE_NOOP("GameTexts", "&Watch Replay...");
inline constexpr std::string_view MenuStopWatching = QT_TRANSLATE_NOOP("GameTexts", "S&top Watching");
inline constexpr std::string_view MenuOptions = QT_TRANSLATE_NOOP("GameTexts", "&Options");
inline constexpr std::string_view MenuSound = QT_TRANSLATE_NOOP("GameTexts", "&Sound On");
inline constexpr std::string_view MenuSpeed = QT_TRANSLATE_NOOP("GameTexts", "Speed");
// In the order of the Speed menu, fastest first.
inline constexpr std::array<std::string_view, 4> SpeedNames = {
    QT_TRANSLATE_NOOP("GameTexts", "Maximum"), QT_TRANSLATE_NOOP("GameTexts", "Fast"),
    QT_TRANSLATE_NOOP("GameTexts", "Normal"), QT_TRANSLATE_NOOP("GameTexts", "Slow")};
inline constexpr std::string_view MenuView = QT_TRANSLATE_NOOP("GameTexts", "&View");
inline constexpr std::string_view MenuFullScreen = QT_TRANSLATE_NOOP("GameTexts", "&Full Screen");
inline constexpr std::string_view MenuHelp = QT_TRANSLATE_NOOP("GameTexts", "&Help");
inline constexpr std::string_view MenuInstructions = QT_TRANSLATE_NOOP("GameTexts", "&Instructions");
inline constexpr std::string_view MenuWatchSolution = QT_TRANSLATE_NOOP("GameTexts", "Watch &Solution");
inline constexpr std::string_view MenuAbout = QT_TRANSLATE_NOOP("GameTexts", "&About");
}  // namespace texts

// "Level &n" in the Jump To Level menu, and "Zoom &nx" in the View menu.
std::string JumpMenuText(int level);
std::string ZoomMenuText(int zoom);

// The about panel's lines below the game's name and version.
namespace texts {
inline constexpr std::array<std::string_view, 2> Credits = {
    QT_TRANSLATE_NOOP("GameTexts", "Programming: Rowan Ashdown"),
    QT_TRANSLATE_NOOP("GameTexts", "Pictures and sound: Ilse Marwick")};
inline constexpr std::string_view HomePageAddress = "http://www.example.org/gemrush/";
inline constexpr std::string_view InstructionsCaption = QT_TRANSLATE_NOOP("GameTexts", "Instructions");
}  // namespace texts

// "Version 1.2": the version's major and minor.
std::string VersionText(std::string_view majorAndMinor, Translate translated = AsWritten);

// The instructions window's texts, in the order they stand, each with the part it
// plays there (the window gives each part its look).
enum class InstructionPart { Heading, Point, Line, Aside, KeyName, KeyUse };
struct InstructionText {
  std::string_view Name;
  InstructionPart Part;
  std::string_view Text;
};
inline constexpr std::array<InstructionText, 23> InstructionTexts = {{
    {"Label1", InstructionPart::Heading, QT_TRANSLATE_NOOP("GameTexts", "Objectives")},
    {"Label2", InstructionPart::Point, QT_TRANSLATE_NOOP("GameTexts", "1.  Collect the diamonds")},
    {"Label3", InstructionPart::Line,
     QT_TRANSLATE_NOOP("GameTexts", "You will progress to the next level when you have collected all of the diamonds")},
    {"Label4", InstructionPart::Aside,
     QT_TRANSLATE_NOOP("GameTexts", "(Including the ones that are locked in safes and behind bars)")},
    {"Label5", InstructionPart::Point, QT_TRANSLATE_NOOP("GameTexts", "2.  Get the key")},
    {"Label6", InstructionPart::Line,
     QT_TRANSLATE_NOOP("GameTexts", "The key opens the safes revealing the diamonds inside")},
    {"Label7", InstructionPart::Point, QT_TRANSLATE_NOOP("GameTexts", "3.  Watch out for nasties!")},
    {"Label8", InstructionPart::Line,
     QT_TRANSLATE_NOOP("GameTexts", "Don't get hit by a skull, walk into a bomb or let a rock drop on your head")},
    {"Label9", InstructionPart::Line, QT_TRANSLATE_NOOP("GameTexts", "Skulls free diamonds behind bars")},
    {"Label10", InstructionPart::Point, QT_TRANSLATE_NOOP("GameTexts", "4.  Remember the password")},
    {"Label11", InstructionPart::Line,
     QT_TRANSLATE_NOOP("GameTexts", "The password for the current level is displayed on the title bar")},
    {"Label12", InstructionPart::Line,
     QT_TRANSLATE_NOOP("GameTexts", "You can skip to a later level (File - Jump To Level) if you know the password")},
    {"Label13", InstructionPart::Heading, QT_TRANSLATE_NOOP("GameTexts", "Keys")},
    {"Label14", InstructionPart::KeyName, QT_TRANSLATE_NOOP("GameTexts", "Z or Left Arrow")},
    {"Label19", InstructionPart::KeyUse, QT_TRANSLATE_NOOP("GameTexts", "Move Left")},
    {"Label15", InstructionPart::KeyName, QT_TRANSLATE_NOOP("GameTexts", "X or Right Arrow")},
    {"Label20", InstructionPart::KeyUse, QT_TRANSLATE_NOOP("GameTexts", "Move Right")},
    {"Label16", InstructionPart::KeyName, QT_TRANSLATE_NOOP("GameTexts", ": or Up Arrow")},
    {"Label21", InstructionPart::KeyUse, QT_TRANSLATE_NOOP("GameTexts", "Move Up")},
    {"Label17", InstructionPart::KeyName, QT_TRANSLATE_NOOP("GameTexts", "> or Down Arrow")},
    {"Label22", InstructionPart::KeyUse, QT_TRANSLATE_NOOP("GameTexts", "Move Down")},
    {"Label18", InstructionPart::KeyName, QT_TRANSLATE_NOOP("GameTexts", "ESCAPE")},
    {"Label23", InstructionPart::KeyUse, QT_TRANSLATE_NOOP("GameTexts", "Die")},
}};

// A key's legend named by the label the keyboard's layout gives it: "Y or Left Arrow".
std::string KeyLegendText(std::string_view label, std::string_view arrow);

// Watching a key file that cannot be watched, named as the player chose it.
std::string CannotWatchText(std::string_view name, std::string_view why);
std::string NamesNoLevelText(std::string_view name);
// A built-in level's solution that is not where the page or the window looks for it.
std::string NoSolutionText(int level);
// A level of one's own has its solution beside it, which a page cannot look into.
namespace texts {
inline constexpr std::string_view NoSolutionOfOwnLevel =
    "There is no solution to watch beside a level of your own here: watch its key file with File > Watch "
    "Replay....";
}  // namespace texts

// The sound each cue plays, named after its wave resource.
inline constexpr std::array<std::string_view, CueCount> CueSoundNames = {
    "ID_ROCK", "ID_CAGE", "ID_DIAMOND", "ID_KEY", "ID_TRANSPORT", "ID_END", "ID_DIE"};

constexpr std::string_view CueSoundName(Cue cue) { return CueSoundNames[static_cast<int>(cue)]; }

}  // namespace gemrush
