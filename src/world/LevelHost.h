#pragma once

#include <string_view>

namespace gemrush {

// What laying and checking a level needs from whoever shows the game: the window,
// the command line or a test's recorder.
class LevelHost {
 public:
  virtual void SetTitle(std::string_view title) = 0;
  // An information message with one OK button; returns once it has been closed.
  virtual void ShowInformation(std::string_view text) = 0;
  // A level file could not be opened or read; the text names the file and the failure.
  virtual void ShowReadError(std::string_view text) = 0;

 protected:
  ~LevelHost() = default;
};

}  // namespace gemrush
