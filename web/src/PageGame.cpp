/*
 * PageGame is the PlayHost the page's Session runs through. When the session calls ShowFrame, the
 * state is drawn into the back buffer and copied into the PageView, and the page's script is told
 * "frameShown"; the script then takes the bytes through presentView and viewPixels. Keys are held
 * in a KeySnapshot indexed by DirectInput code, set by PressKey and ReleaseKey and merged with the
 * pads' controls on each Tick and ReadBetweenTicks. Watching a key file takes two calls: ReadKeys
 * keeps the script, and WatchReadKeys consumes it.
 */
#include "web/src/PageGame.h"

#include <filesystem>
#include <fstream>

#include "play/GameTexts.h"
#include "play/KeyFile.h"
#include "view/Renderer.h"
#include "web/src/KeyPlaces.h"
#include "web/src/ScriptedFrames.h"

namespace gemrush {

namespace {

// Where the page's own levels are written, so that the game reads them as files.
constexpr const char* LevelFolder = "/levels";

}  // namespace

// The session records play from construction on. The view shows the window's face colour until
// ClearView paints it grey.
PageGame::PageGame(emscripten::val page) : page_(std::move(page)) {
  session_.RecordPlay();
  view_.Clear(WindowColour);
}

void PageGame::ShowInformation(std::string_view text) { page_.call<void>("showInformation", std::string(text)); }

void PageGame::ShowLevelRefused(std::string_view message, std::string_view hint) {
  page_.call<void>("showLevelRefused", std::string(message), std::string(hint));
}

void PageGame::ShowReadError(std::string_view text) { page_.call<void>("showError", std::string(text)); }

void PageGame::PlayCue(Cue cue) { page_.call<void>("playCue", std::string(CueSoundName(cue))); }

// The order matters: the frame is drawn, then copied into the view, and only then is the page
// told, so the script reads a complete frame.
void PageGame::ShowFrame(FrameKind kind) {
  DrawView(session_.State(), *sprites_, buffer_, kind);
  view_.ShowFrame(buffer_);
  page_.call<void>("frameShown");
}

// An index outside 0 to SpriteCount - 1 is ignored, leaving every sprite as it was.
void PageGame::SetSprite(int index, const std::uint8_t* bytes) {
  if (index >= 0 && index < SpriteCount) sprites_->Sprites[index] = SpriteOfBytes(bytes);
}

// A place with no code changes no key and returns false.
bool PageGame::PressKey(const std::string& place) {
  const auto code = DirectInputCodeOfPlace(place);
  if (code) keys_[*code] = KeyDownBit;
  return code.has_value();
}

bool PageGame::ReleaseKey(const std::string& place) {
  const auto code = DirectInputCodeOfPlace(place);
  if (code) keys_[*code] = 0;
  return code.has_value();
}

// Copies the death sprite straight onto the view over the player's cell, without redrawing the
// buffer. When DeathFrameSprite gives nothing for this frame, the view is left unchanged, but the
// page is still told a frame was shown.
void PageGame::ShowDeathFrame(int frame) {
  if (const auto sprite = DeathFrameSprite(frame)) view_.CopySprite((*sprites_)[*sprite], PlayerScreenX, PlayerScreenY);
  page_.call<void>("frameShown");
}

PlayOutcome PageGame::DeathAnimationStep() {
  const Session::DeathFrame step = session_.DeathAnimationStep();
  ShowDeathFrame(step.Frame);
  return step.Outcome;
}

// For example, "maps/cave.lvl" is saved as /levels/cave.lvl and shown as "cave.lvl", and a name
// with no file part is saved as /levels/level. A file of the same name is overwritten before the
// session loads it.
bool PageGame::LoadLevel(const std::string& name, const std::string& bytes) {
  // Named by the file's own name, without any folder a browser may report.
  const std::string shown = std::filesystem::path(name).filename().string();
  std::filesystem::create_directories(LevelFolder);
  const std::string path = std::string(LevelFolder) + "/" + (shown.empty() ? std::string("level") : shown);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return session_.LoadLevel(*this, LevelSource::File(path, shown));
}

bool PageGame::ReadKeys(const std::string& name, const std::string& text) {
  // Cleared first, so a failed read leaves nothing for WatchReadKeys to start.
  keysRead_.reset();
  const auto& inPlay = session_.LevelInPlay();
  if (!inPlay) {
    ShowInformation(texts::NoLevelToWatch);
    return false;
  }
  std::string error;
  const auto level = LevelOfSource(*inPlay, error);
  auto keys = level ? ReadKeyFile(text, *level, error) : std::nullopt;
  if (!keys) {
    ShowReadError(CannotWatchText(name, error));
    return false;
  }
  // Keys that name no level could be meant for any: only the command line plays those.
  if (!keys->Header) {
    ShowReadError(NamesNoLevelText(name));
    return false;
  }
  keysRead_ = std::move(keys->Script);
  return true;
}

// The script is moved out and cleared, so each read can be watched only once. Without a read
// script or a level in play, nothing starts and the result is false.
bool PageGame::WatchReadKeys() {
  const auto inPlay = session_.LevelInPlay();
  if (!keysRead_ || !inPlay) return false;
  KeyScript script = std::move(*keysRead_);
  keysRead_.reset();
  return session_.Watch(*this, *inPlay, std::move(script));
}

void PageGame::ShowScriptedState(int level, const std::string& keys, int ticks, int deathFrames) {
  std::string error;
  auto script = ParseKeyScript(keys, error);
  if (!script) {
    ShowReadError(error);
    return;
  }
  // A frame of 0 means no death frame follows the played state.
  const int frame = PlayScriptedState(session_, *this, {level, std::move(*script), ticks, deathFrames});
  if (frame != 0) ShowDeathFrame(frame);
}

}  // namespace gemrush
