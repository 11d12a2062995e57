#include "ui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace gemrush {

QString QtDialogs::AskText(QWidget* owner, const QString& caption, const QString& prompt, const QString& initial) {
  bool accepted = false;
  const QString text = QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, initial, &accepted);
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
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtDialogs::AskSaveFile(QWidget* owner, const QString& filter, const QString& defaultSuffix) {
  QFileDialog dialog(owner);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(defaultSuffix);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace gemrush
