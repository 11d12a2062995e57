/*
 * Declares the Dialogs implementation that shows real Qt boxes, each one modal over its owner.
 */
#pragma once

#include "ui/Dialogs.h"

namespace gemrush {

// The real boxes: QInputDialog, QMessageBox and QFileDialog.
class QtDialogs : public Dialogs {
 public:
  // Returns `initial` when the box is cancelled.
  QString AskText(QWidget* owner, const QString& caption, const QString& prompt, const QString& initial) override;
  void ShowInformation(QWidget* owner, const QString& text) override;
  void ShowError(QWidget* owner, const QString& text) override;
  void ShowWarning(QWidget* owner, const QString& caption, const QString& text) override;
  QString AskOpenFile(QWidget* owner, const QString& filter, const QString& defaultSuffix) override;
  QString AskSaveFile(QWidget* owner, const QString& filter, const QString& defaultSuffix,
                      const QString& suggested) override;
  QString AskFolder(QWidget* owner, const QString& caption) override;
  bool AskYesNo(QWidget* owner, const QString& text) override;
  // Returns the index of the button pressed, or the last index when the box is closed in any other
  // way.
  int AskChoice(QWidget* owner, const QString& text, const QStringList& choices) override;
};

}  // namespace gemrush
