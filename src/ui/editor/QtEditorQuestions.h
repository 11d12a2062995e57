#pragma once

#include "ui/editor/EditorHost.h"

namespace gemrush {

// The editor's questions as message boxes.
class QtEditorQuestions : public EditorQuestions {
 public:
  Unsaved AskUnsaved(QWidget* owner, const QString& levelName) override;
  bool AskYesNo(QWidget* owner, const QString& caption, const QString& text) override;
};

}  // namespace gemrush
