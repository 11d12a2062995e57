#pragma once

#include <QString>
#include <functional>
#include <string>

#include "play/KeyScript.h"

class QWidget;

namespace gemrush {

// What the level editor asks of the game's window.
class EditorHost {
 public:
  virtual ~EditorHost() = default;
  // Plays the level file in the game's view with the real rules, naming it by
  // `shownPath` (the author's file, not the copy played). The window calls `ended`
  // with a line that says why the test ended: a death after its animation, the
  // completion, or a command of the window's own that took play back.
  virtual void TestPlay(const QString& levelPath, const QString& shownPath, std::function<void(QString)> ended) = 0;
  // Plays a winning script of the level file in the game's view.
  virtual void WatchSolution(const QString& levelPath, const QString& shownPath, const KeyScript& script) = 0;
};

// The editor's questions, each a modal box; tests answer them with a script.
class EditorQuestions {
 public:
  enum class Unsaved { Save, Discard, Cancel };

  virtual ~EditorQuestions() = default;
  virtual Unsaved AskUnsaved(QWidget* owner, const QString& levelName) = 0;
  virtual bool AskYesNo(QWidget* owner, const QString& caption, const QString& text) = 0;
};

}  // namespace gemrush
