#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace gemrush {

// Every modal box the window opens. The window asks through this, so tests answer
// with a script instead of a box that would wait for a click.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A text-input box: the edited text after OK, `initial` after Cancel.
  virtual QString AskText(QWidget* owner, const QString& caption, const QString& prompt, const QString& initial) = 0;
  // An information message with one OK button.
  virtual void ShowInformation(QWidget* owner, const QString& text) = 0;
  // A failure the user should know of, with one OK button.
  virtual void ShowError(QWidget* owner, const QString& text) = 0;
  // A plain warning box with its own caption and one OK button.
  virtual void ShowWarning(QWidget* owner, const QString& caption, const QString& text) = 0;
  // The open-file dialog for an existing file: its full path, or empty if cancelled.
  virtual QString AskOpenFile(QWidget* owner, const QString& filter, const QString& defaultSuffix) = 0;
  // The save-file dialog, offering `suggested` (a full path opens in its folder, a bare
  // name in the dialog's own): the full path to write, or empty if cancelled.
  virtual QString AskSaveFile(QWidget* owner, const QString& filter, const QString& defaultSuffix,
                              const QString& suggested) = 0;
  // The folder dialog for an existing folder: its full path, or empty if cancelled.
  virtual QString AskFolder(QWidget* owner, const QString& caption) = 0;
  // A question with Yes and No; No is the default.
  virtual bool AskYesNo(QWidget* owner, const QString& text) = 0;
  // A question answered by one of `choices`, one button each; the index of the one
  // pressed. Escape or the close box answers with the last.
  virtual int AskChoice(QWidget* owner, const QString& text, const QStringList& choices) = 0;
};

}  // namespace gemrush
