#pragma once

#include <string>
#include <string_view>

namespace gemrush {

// What laying and checking a level needs from whoever shows the game: the window,
// the command line or a test's recorder. The window's title is no call of its own:
// the flow of play works it out from the level laid.
class LevelHost {
 public:
  // An information message with one OK button; returns once it has been closed.
  virtual void ShowInformation(std::string_view text) = 0;
  // A refused level's message, as the game words it, and a hint for the author of
  // its file (empty when there is none). The window shows the hint as a second line
  // of the same message; a host that keeps the two apart overrides this.
  virtual void ShowLevelRefused(std::string_view message, std::string_view hint) {
    std::string text(message);
    if (!hint.empty()) {
      text += '\n';
      text += hint;
    }
    ShowInformation(text);
  }
  // A level file could not be opened or read; the text names the file and the failure.
  virtual void ShowReadError(std::string_view text) = 0;

 protected:
  ~LevelHost() = default;
};

}  // namespace gemrush
