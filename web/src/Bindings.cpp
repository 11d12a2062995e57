// What the page's script may call: the game (PageGame) and the game's texts.
#include <emscripten/bind.h>

#include <string>

#include "play/GameTexts.h"
#include "play/KeyFile.h"
#include "play/TimerIntervals.h"
#include "view/SpriteSet.h"
#include "web/src/PageGame.h"
#include "world/BuiltinLevels.h"

namespace gemrush {

namespace {

using emscripten::val;

// Takes any range whose items convert to std::string_view. Each item is copied into a std::string,
// the type embind carries, and pushed in the range's order; an empty range gives an empty array.
val Strings(auto&& list) {
  val array = val::array();
  for (const std::string_view text : list) array.call<void>("push", std::string(text));
  return array;
}

// Every text the page shows that is not worked out from the play: the menus, the
// panels' fixed words, the about panel, the instructions.
val GameTextTable() {
  // Builds one plain script object keyed by the names the page looks up. put copies each text into
  // a std::string, because embind converts that type but not std::string_view.
  val table = val::object();
  const auto put = [&table](const char* name, std::string_view text) { table.set(name, std::string(text)); };
  put("gameName", GameName);
  put("resume", texts::Resume);
  put("restart", texts::Restart);
  put("ok", texts::Ok);
  put("passwordCaption", texts::PasswordCaption);
  put("incorrectPassword", texts::IncorrectPassword);
  put("noReplay", texts::NoReplay);
  put("askStopToWatch", texts::AskStopToWatch);
  put("noSolutionOfOwnLevel", texts::NoSolutionOfOwnLevel);
  put("noLevelToWatch", texts::NoLevelToWatch);
  // Lists of texts go in as arrays through Strings, so they are set directly rather than through
  // put.
  table.set("replayEndAnswers", Strings(texts::ReplayEndAnswers));
  put("menuFile", texts::MenuFile);
  put("menuNewGame", texts::MenuNewGame);
  put("menuJump", texts::MenuJump);
  put("menuLoadUserLevel", texts::MenuLoadUserLevel);
  put("menuSaveReplay", texts::MenuSaveReplay);
  put("menuWatchReplay", texts::MenuWatchReplay);
  put("menuStopWatching", texts::MenuStopWatching);
  put("menuOptions", texts::MenuOptions);
  put("menuSound", texts::MenuSound);
  put("menuSpeed", texts::MenuSpeed);
  table.set("speedNames", Strings(texts::SpeedNames));
  put("menuView", texts::MenuView);
  put("menuFullScreen", texts::MenuFullScreen);
  put("menuHelp", texts::MenuHelp);
  put("menuInstructions", texts::MenuInstructions);
  put("menuWatchSolution", texts::MenuWatchSolution);
  put("menuAbout", texts::MenuAbout);
  table.set("credits", Strings(texts::Credits));
  table.set("spriteNames", Strings(SpriteNames));
  table.set("cueNames", Strings(CueSoundNames));
  put("homePage", texts::HomePageAddress);
  // GEMRUSH_DISPLAY_VERSION is a macro the build must define; without it this file does not
  // compile.
  put("version", VersionText(GEMRUSH_DISPLAY_VERSION));
  put("instructionsCaption", texts::InstructionsCaption);
  // One object per instruction line, in InstructionTexts' order. Part is passed as its enum
  // number, since the script sees only plain numbers.
  val instructions = val::array();
  for (const InstructionText& line : InstructionTexts) {
    val entry = val::object();
    entry.set("name", std::string(line.Name));
    entry.set("part", static_cast<int>(line.Part));
    entry.set("text", std::string(line.Text));
    instructions.call<void>("push", entry);
  }
  table.set("instructions", instructions);
  return table;
}

// The intervals the page's timers run on, as numbers. speeds is indexed from the fastest: 0 is the
// maximum speed and 3 the slow one. normalSpeed repeats the value at index 2.
val TimerTable() {
  val table = val::object();
  table.set("startDelay", StartDelayInterval);
  table.set("deathFrame", DeathFrameInterval);
  table.set("haltedRedraw", HaltedRedrawInterval);
  val speeds = val::array();
  for (const int interval : {MaximumSpeedInterval, FastSpeedInterval, NormalSpeedInterval, SlowSpeedInterval}) {
    speeds.call<void>("push", interval);
  }
  table.set("speeds", speeds);
  table.set("normalSpeed", NormalSpeedInterval);
  return table;
}

// The picture's bytes arrive as a std::string. One shorter than SpritePixels × SpritePixels ×
// BytesPerPixel is dropped without a word, leaving the sprite as it was.
void SetSprite(PageGame& game, int index, const std::string& bytes) {
  if (bytes.size() < static_cast<std::size_t>(SpritePixels) * SpritePixels * PageView::BytesPerPixel) return;
  game.SetSprite(index, reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

// typed_memory_view gives the script a typed array over the view's own bytes in the module's
// memory, not a copy. It shows whatever is written there later, and the script must take it afresh
// if the module's memory grows.
val ViewPixels(const PageGame& game) {
  return val(emscripten::typed_memory_view(game.View().Size(), game.View().Bytes()));
}

// These free functions take the game as their first parameter, so embind can bind them as
// PageGame's methods. They reach the Session through Flow(), and those that pass `game` along give
// the session its host.
bool NewGame(PageGame& game) { return game.Flow().NewGame(game); }
bool OpensLevel(const PageGame& game, int level, const std::string& answer) {
  return game.Flow().OpensLevel(level, answer);
}
void PlayLevel(PageGame& game, int level) { game.Flow().PlayLevel(game, level); }
bool Restart(PageGame& game) { return game.Flow().Restart(game); }
bool AcknowledgeMessage(PageGame& game) { return game.Flow().AcknowledgeMessage(game); }
void Resume(PageGame& game) { game.Flow().Resume(); }
void Stop(PageGame& game) { game.Flow().Stop(); }
void StopWatching(PageGame& game) { game.Flow().StopWatching(); }
// The script passes an AfterReplay value as its number, and it is cast back here without a check.
bool AnswerReplayEnd(PageGame& game, int answer) {
  return game.Flow().AnswerReplayEnd(game, static_cast<AfterReplay>(answer));
}
bool IsWatching(const PageGame& game) { return game.Flow().IsWatching(); }
bool IsGameRunning(const PageGame& game) { return game.Flow().IsGameRunning(); }
bool IsGameInProgress(const PageGame& game) { return game.Flow().IsGameInProgress(); }
int ShownPanel(const PageGame& game) { return static_cast<int>(game.Flow().ShownPanel()); }
// Gives an empty string when no message is shown, so the script never gets null.
std::string ShownMessage(const PageGame& game) {
  const auto message = game.Flow().ShownMessage();
  return message ? std::string(MessageText(*message)) : std::string();
}
// The replay's closing words follow from both the panel shown and the message shown.
std::string ReplayEnd(const PageGame& game) {
  return std::string(ReplayEndText(game.Flow().ShownPanel(), game.Flow().ShownMessage()));
}
std::string Title(const PageGame& game) { return game.Flow().Title(); }
std::string DiamondsLeft(const PageGame& game) { return DiamondsLeftText(game.Flow().State().DiamondsLeft); }
std::string LivesLeft(const PageGame& game) { return LivesLeftText(game.Flow().State().Lives); }
// 1 to 8 for a built-in level in play, 0 for a level file or none.
int BuiltinLevelInPlay(const PageGame& game) {
  const auto& inPlay = game.Flow().LevelInPlay();
  // A level file in play, or no level at all, both give 0.
  return inPlay && inPlay->IsBuiltin() ? *inPlay->Builtin() : 0;
}
bool HasLevel(const PageGame& game) { return game.Flow().LevelInPlay().has_value(); }
std::string LevelPassword(const PageGame& game, int level) {
  // A level outside FirstLevel to LastLevel gives an empty string rather than reading
  // LevelPasswords out of range.
  return level >= FirstLevel && level <= LastLevel ? game.Flow().State().LevelPasswords[level] : std::string();
}
bool HasReplay(const PageGame& game) { return game.Flow().Recorder().HasReplay(); }
std::string ReplayText(const PageGame& game) { return game.Flow().Recorder().Text(); }
// Bit n of `bits` holds the control whose number is n: for example, bits 5 (binary 101) holds
// controls 0 and 2. Bits for numbers no control has are ignored, and each call replaces the pads'
// whole set.
void SetPadControls(PageGame& game, int bits) {
  ControlSet held;
  for (const Control control : AllControls) {
    if ((bits & (1 << static_cast<int>(control))) != 0) held.Add(control);
  }
  game.SetPadControls(held);
}

}  // namespace

// Registers, once when the module starts, every name the page's script can call.
EMSCRIPTEN_BINDINGS(gemrush) {
  using namespace emscripten;
  // PlayOutcome is what tick and deathAnimationStep return; the script compares against these
  // named values.
  enum_<PlayOutcome>("PlayOutcome")
      .value("Running", PlayOutcome::Running)
      .value("Died", PlayOutcome::Died)
      .value("LevelComplete", PlayOutcome::LevelComplete)
      .value("DiedPanel", PlayOutcome::DiedPanel)
      .value("GameOver", PlayOutcome::GameOver)
      .value("Resumed", PlayOutcome::Resumed)
      .value("ReplayEnded", PlayOutcome::ReplayEnded)
      .value("TestEnded", PlayOutcome::TestEnded);
  // The constructor takes the page object that shows messages and frames. Member pointers and the
  // wrappers above are bound alike as methods.
  class_<PageGame>("PageGame")
      .constructor<val>()
      .function("setSprite", &SetSprite)
      .function("pressKey", &PageGame::PressKey)
      .function("releaseKey", &PageGame::ReleaseKey)
      .function("releaseAllKeys", &PageGame::ReleaseAllKeys)
      .function("setPadControls", &SetPadControls)
      .function("tick", &PageGame::Tick)
      .function("readBetweenTicks", &PageGame::ReadBetweenTicks)
      .function("deathAnimationStep", &PageGame::DeathAnimationStep)
      .function("redrawHalted", &PageGame::RedrawHalted)
      .function("clearView", &PageGame::ClearView)
      .function("viewPixels", &ViewPixels)
      .function("presentView", &PageGame::PresentView)
      .function("loadLevel", &PageGame::LoadLevel)
      .function("readKeys", &PageGame::ReadKeys)
      .function("watchReadKeys", &PageGame::WatchReadKeys)
      .function("showScriptedState", &PageGame::ShowScriptedState)
      .function("newGame", &NewGame)
      .function("opensLevel", &OpensLevel)
      .function("playLevel", &PlayLevel)
      .function("restart", &Restart)
      .function("acknowledgeMessage", &AcknowledgeMessage)
      .function("resume", &Resume)
      .function("stop", &Stop)
      .function("stopWatching", &StopWatching)
      .function("answerReplayEnd", &AnswerReplayEnd)
      .function("isWatching", &IsWatching)
      .function("isGameRunning", &IsGameRunning)
      .function("isGameInProgress", &IsGameInProgress)
      .function("shownPanel", &ShownPanel)
      .function("shownMessage", &ShownMessage)
      .function("replayEndText", &ReplayEnd)
      .function("title", &Title)
      .function("diamondsLeftText", &DiamondsLeft)
      .function("livesLeftText", &LivesLeft)
      .function("builtinLevel", &BuiltinLevelInPlay)
      .function("hasLevel", &HasLevel)
      .function("playerX", &PageGame::PlayerX)
      .function("playerY", &PageGame::PlayerY)
      .function("levelPassword", &LevelPassword)
      .function("hasReplay", &HasReplay)
      .function("replayText", &ReplayText);
  // Module-level functions that need no game: fixed tables, and texts worked out from their
  // arguments alone.
  function("gameTexts", &GameTextTable);
  function("timerIntervals", &TimerTable);
  // The page speaks the game's words as written: no translation to pass.
  function(
      "passwordPrompt", +[](int level) { return PasswordPrompt(level); });
  function("jumpMenuText", &JumpMenuText);
  function("zoomMenuText", &ZoomMenuText);
  function("noSolutionText", &NoSolutionText);
  // The script's strings pass as std::string, which embind knows.
  function(
      "keyLegendText", +[](const std::string& label, const std::string& arrow) { return KeyLegendText(label, arrow); });
  function(
      "watchingText", +[](const std::string& name) { return WatchingText(name); });
  function(
      "stoppedWatchingText", +[](const std::string& name) { return StoppedWatchingText(name); });
}

}  // namespace gemrush
