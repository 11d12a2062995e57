/*
 * Builds the message panel from fixed layouts and, on each Show, resizes it to the notes it
 * carries before showing it. The two note labels are made once and then hidden or shown on each
 * call; OK emits okClicked for the window to answer.
 */
#include "ui/MessagePanel.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "play/GameTexts.h"
#include "ui/FormParts.h"
#include "ui/QtText.h"

namespace gemrush {

namespace {

constexpr QSize PanelSize(185, 89);

const LabelLayout Text{"labInfo", {8, 16, 169, 17}, Colours::White,  MessageText(Message::LevelComplete).data(),
                       Plain,     PartFontPixels,   Qt::AlignHCenter};
const ButtonLayout OkButton{"cmdOK2", {64, 56, 57, 25}, texts::Ok.data()};

// With the run's time and the record under the message, the panel grows wide enough
// for them and a line taller each.
constexpr int WideWidth = 300;
constexpr int NoteHeight = 17;
constexpr int NotesTop = 36;
const LabelLayout Note{"labNote",       {8, 0, WideWidth - 16, NoteHeight}, Colours::White, "", Plain, PartFontPixels,
                       Qt::AlignHCenter};

}  // namespace

MessagePanel::MessagePanel(QWidget* parent) : QWidget(parent) {
  StylePanel(this, "pnlComplete", PanelSize);
  text_ = MakeLabel(this, Text);
  okButton_ = MakeButton(this, OkButton);
  for (const char* name : {"labRun", "labRecord"}) {
    LabelLayout layout = Note;
    layout.Name = name;
    notes_.push_back(MakeLabel(this, layout));
  }
  connect(okButton_, &QPushButton::clicked, this, &MessagePanel::okClicked);
}

void MessagePanel::Show(Message message, const QStringList& notes) {
  text_->setText(GameText(MessageText(message)));
  // Notes beyond the two labels are dropped. With two notes the panel is 300 wide and 89 + 34 =
  // 123 high, with OK at x (300 - 57) / 2 = 121 and y 56 + 34 = 90; with none it keeps 185 x 89.
  const int shown = static_cast<int>(std::min<qsizetype>(notes.size(), static_cast<qsizetype>(notes_.size())));
  const int width = shown == 0 ? PanelSize.width() : WideWidth;
  const int grown = shown * NoteHeight;
  setFixedSize(width, PanelSize.height() + grown);
  // The message label spans the width less an 8-pixel margin on each side: 169 at the narrow
  // width, 284 at the wide one.
  text_->setGeometry(Text.Place.x(), Text.Place.y(), width - 2 * Text.Place.x(), Text.Place.height());
  for (int index = 0; index < static_cast<int>(notes_.size()); ++index) {
    QLabel* note = notes_[static_cast<std::size_t>(index)];
    note->setVisible(index < shown);
    if (index < shown) note->setText(notes[index]);
    // Notes stack from y 36, 17 pixels apart, between the message and OK.
    note->move(Note.Place.x(), NotesTop + index * NoteHeight);
  }
  okButton_->move((width - OkButton.Place.width()) / 2, OkButton.Place.y() + grown);
  show();
  okButton_->setFocus();
}

}  // namespace gemrush
