/*
 * Answers each Dialogs question with a modal Qt box over `owner`, titled with the application's
 * name where no caption is passed. File and folder boxes are QFileDialog objects run with exec,
 * and each returns an empty string when it is cancelled or nothing is selected.
 */
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace gemrush {

QString QtDialogs::AskText(QWidget* owner, const QString& caption, const QString& prompt, const QString& initial) {
  bool accepted = false;
  const QString text = QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, initial, &accepted);
  // A cancelled box gives back `initial`, not what was typed.
  return accepted ? text : initial;
}

void QtDialogs::ShowInformation(QWidget* owner, const QString& text) {
  QMessageBox::information(owner, QApplication::applicationName(), text);
}

void QtDialogs::ShowError(QWidget* owner, const QString& text) {
  QMessageBox::critical(owner, QApplication::applicationName(), text);
}

void QtDialogs::ShowWarning(QWidget* owner, const QString& caption, const QString& text) {
  QMessageBox::warning(owner, caption, text);
}

QString QtDialogs::AskOpenFile(QWidget* owner, const QString& filter, const QString& defaultSuffix) {
  QFileDialog dialog(owner);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(defaultSuffix);
  // ExistingFile accepts only a file that is already there.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtDialogs::AskSaveFile(QWidget* owner, const QString& filter, const QString& defaultSuffix,
                               const QString& suggested) {
  QFileDialog dialog(owner);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(defaultSuffix);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The suggested name goes into the box's name field when there is one.
  if (!suggested.isEmpty()) dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtDialogs::AskFolder(QWidget* owner, const QString& caption) {
  QFileDialog dialog(owner, caption);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool QtDialogs::AskYesNo(QWidget* owner, const QString& text) {
  // No is the default button, so pressing Enter without a choice answers no.
  return QMessageBox::question(owner, QApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

int QtDialogs::AskChoice(QWidget* owner, const QString& text, const QStringList& choices) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton, owner);
  QList<QAbstractButton*> buttons;
  // Every choice is an accept button; the first is the default and the last answers Escape.
  for (const QString& choice : choices) buttons.append(box.addButton(choice, QMessageBox::AcceptRole));
  if (!buttons.isEmpty()) {
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.constFirst()));
    box.setEscapeButton(buttons.constLast());
  }
  box.exec();
  const qsizetype pressed = buttons.indexOf(box.clickedButton());
  // A box closed without any of these buttons counts as the last choice: with {"Save", "Discard",
  // "Cancel"} that is 2. With no choices the result is -1.
  return pressed < 0 ? static_cast<int>(choices.size()) - 1 : static_cast<int>(pressed);
}

}  // namespace gemrush
