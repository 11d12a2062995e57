/*
 * Puts the editor's two questions to the author as modal message boxes, with their texts
 * translated in the level editor's context, and turns the button pressed into the answer the
 * editor expects.
 */
#include "ui/editor/QtEditorQuestions.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace gemrush {

EditorQuestions::Unsaved QtEditorQuestions::AskUnsaved(QWidget* owner, const QString& levelName) {
  // Save is the default button, so pressing Enter saves.
  const auto answer = QMessageBox::question(
      owner, QCoreApplication::translate("gemrush::LevelEditor", "Level Editor"),
      QCoreApplication::translate("gemrush::LevelEditor", "Save the changes to %1?").arg(levelName),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return Unsaved::Save;
  if (answer == QMessageBox::Discard) return Unsaved::Discard;
  // Any other answer, such as closing the box, counts as Cancel.
  return Unsaved::Cancel;
}

bool QtEditorQuestions::AskYesNo(QWidget* owner, const QString& caption, const QString& text) {
  // Yes is the default button; anything but Yes gives false.
  return QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

}  // namespace gemrush
