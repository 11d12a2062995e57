/*
 * Stands in for the editor's question boxes: each Ask call pops the front of its scripted queue,
 * falls back to Cancel or false once the queue is empty, and records how often, or with what text,
 * it was asked.
 */
#pragma once

#include <deque>

#include "FakeDialogs.h"
#include "ui/editor/EditorHost.h"

// Answers the level editor's questions from a script and counts them.
class FakeQuestions : public gemrush::EditorQuestions {
 public:
  std::deque<Unsaved> UnsavedAnswers;
  std::deque<bool> YesNoAnswers;
  int UnsavedAsked = 0;
  Texts YesNoAsked;

  Unsaved AskUnsaved(QWidget*, const QString&) override {
    ++UnsavedAsked;
    if (UnsavedAnswers.empty()) return Unsaved::Cancel;
    const Unsaved answer = UnsavedAnswers.front();
    UnsavedAnswers.pop_front();
    return answer;
  }
  bool AskYesNo(QWidget*, const QString&, const QString& text) override {
    YesNoAsked.push_back(text);
    if (YesNoAnswers.empty()) return false;
    const bool answer = YesNoAnswers.front();
    YesNoAnswers.pop_front();
    return answer;
  }
};
