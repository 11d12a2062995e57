#pragma once

#include <QString>
#include <deque>
#include <ostream>
#include <vector>

#include "ui/Dialogs.h"

// Lets test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

using Texts = std::vector<QString>;

// Answers every box from a script and keeps what the boxes would have shown.
class FakeDialogs : public gemrush::Dialogs {
 public:
  // AskText takes the next answer; with none left it answers as Cancel does.
  std::deque<QString> TextAnswers;
  // AskOpenFile takes the next path; an empty one is a cancelled dialog.
  std::deque<QString> FileAnswers;
  // AskSaveFile takes the next path; an empty one is a cancelled dialog.
  std::deque<QString> SaveAnswers;
  // AskFolder takes the next path; an empty one is a cancelled dialog.
  std::deque<QString> FolderAnswers;
  // AskYesNo takes the next answer; with none left it answers No.
  std::deque<bool> YesNoAnswers;
  // AskChoice takes the next index; with none left it answers with the last choice.
  std::deque<int> ChoiceAnswers;

  Texts Prompts;
  Texts Questions;
  Texts Informations;
  Texts Errors;
  Texts Warnings;
  Texts FileFilters;
  // The file each save dialog offered.
  Texts SaveSuggestions;

  QString AskText(QWidget*, const QString&, const QString& prompt, const QString& initial) override {
    Prompts.push_back(prompt);
    return Next(TextAnswers, initial);
  }
  void ShowInformation(QWidget*, const QString& text) override { Informations.push_back(text); }
  void ShowError(QWidget*, const QString& text) override { Errors.push_back(text); }
  void ShowWarning(QWidget*, const QString&, const QString& text) override { Warnings.push_back(text); }
  QString AskOpenFile(QWidget*, const QString& filter, const QString&) override {
    FileFilters.push_back(filter);
    return Next(FileAnswers, QString());
  }
  QString AskSaveFile(QWidget*, const QString&, const QString&, const QString& suggested) override {
    SaveSuggestions.push_back(suggested);
    return Next(SaveAnswers, QString());
  }
  QString AskFolder(QWidget*, const QString&) override { return Next(FolderAnswers, QString()); }
  bool AskYesNo(QWidget*, const QString& text) override {
    Questions.push_back(text);
    return Next(YesNoAnswers, false);
  }
  int AskChoice(QWidget*, const QString& text, const QStringList& choices) override {
    Questions.push_back(text);
    return Next(ChoiceAnswers, static_cast<int>(choices.size()) - 1);
  }

 private:
  template <typename Answer>
  static Answer Next(std::deque<Answer>& answers, const Answer& otherwise) {
    if (answers.empty()) return otherwise;
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};
