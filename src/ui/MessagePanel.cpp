#include "ui/MessagePanel.h"

#include <QLabel>
#include <QPushButton>

#include "play/GameTexts.h"
#include "ui/FormParts.h"
#include "ui/QtText.h"

namespace gemrush {

namespace {

constexpr QSize PanelSize(185, 89);

const LabelLayout Text{"labInfo", {8, 16, 169, 17}, Colours::White,  MessageText(Message::LevelComplete).data(),
                       Plain,     PartFontPixels,   Qt::AlignHCenter};
const ButtonLayout OkButton{"cmdOK2", {64, 56, 57, 25}, texts::Ok.data()};

}  // namespace

MessagePanel::MessagePanel(QWidget* parent) : QWidget(parent) {
  StylePanel(this, "pnlComplete", PanelSize);
  text_ = MakeLabel(this, Text);
  okButton_ = MakeButton(this, OkButton);
  connect(okButton_, &QPushButton::clicked, this, &MessagePanel::okClicked);
}

void MessagePanel::Show(Message message) {
  text_->setText(ToQString(MessageText(message)));
  show();
  okButton_->setFocus();
}

}  // namespace gemrush
