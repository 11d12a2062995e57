/*
 * Lets the user rebind each control's two keys and its one gamepad button, working on a copy of
 * the bindings that the owner reads back through Bindings() after the dialog closes. A click,
 * Enter, or a click on a row's name calls WaitFor, which records the place in waiting_. While
 * waiting_ is set, eventFilter turns the next key press on the table into a code for TakeKey, and
 * padTimer_ polls the reader so ReadPads can pass newly pressed buttons to TakeButton. Each take
 * asks the binding set to bind. A refusal names the holder and leaves the wait running. A success
 * refills the table with Fill and ends the wait with StopWaiting.
 */
#include "ui/KeysDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "input/KeyCodes.h"
#include "input/KeyNames.h"

namespace gemrush {

namespace {

// The rows, in the order the instructions list the controls.
struct ControlRow {
  Control Action;
  const char* Name;
};

// The row index is shared by the table, TakeKey and TakeButton, which all read this array. The
// names are marked with QT_TRANSLATE_NOOP in the KeysDialog context, so tr(row.Name) finds their
// translations later.
const std::array<ControlRow, 5> ControlRows = {{
    {Control::Left, QT_TRANSLATE_NOOP("gemrush::KeysDialog", "Move Left")},
    {Control::Right, QT_TRANSLATE_NOOP("gemrush::KeysDialog", "Move Right")},
    {Control::Up, QT_TRANSLATE_NOOP("gemrush::KeysDialog", "Move Up")},
    {Control::Down, QT_TRANSLATE_NOOP("gemrush::KeysDialog", "Move Down")},
    {Control::GiveUp, QT_TRANSLATE_NOOP("gemrush::KeysDialog", "Give Up a Life")},
}};

// The key places come first, then the pad button.
constexpr int PadColumn = KeysPerControl;
// Columns 0 to KeysPerControl-1 are key places and the last is the pad button. The three header
// labels set below fit only when KeysPerControl is 2.
constexpr int ColumnCount = KeysPerControl + 1;

// Room for the longest names the keys and buttons go by, "Right Shoulder", at least.
constexpr int PlaceWidth = 110;

// Often enough that a quick press is not missed, seldom enough to cost nothing.
constexpr int PadReadInterval = 20;

}  // namespace

KeysDialog::KeysDialog(const KeyBindingSet& bindings, const KeyLayout* layout, GamepadReader* pads, QWidget* owner)
    : QDialog(owner), bindings_(bindings), layout_(layout), pads_(pads), evdevCodes_(PlatformGivesEvdevCodes()) {
  setObjectName(QStringLiteral("frmKeys"));
  setWindowTitle(tr("Keys"));
  table_ = new QTableWidget(static_cast<int>(ControlRows.size()), ColumnCount, this);
  table_->setObjectName(QStringLiteral("tblKeys"));
  table_->setHorizontalHeaderLabels({tr("Key"), tr("Other Key"), tr("Pad Button")});
  QStringList rowNames;
  for (const ControlRow& row : ControlRows) rowNames << tr(row.Name);
  table_->setVerticalHeaderLabels(rowNames);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Each name on one line, and the table as large as its rows: nothing to scroll.
  table_->setWordWrap(false);
  // Sections never shrink below PlaceWidth but grow to their text. With both scroll bars off,
  // AdjustToContents, and the layout's SetFixedSize, the dialog takes the whole table's size.
  table_->horizontalHeader()->setMinimumSectionSize(PlaceWidth);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // The filter sees the table's key events before the table does, which is what lets a wait
  // capture Escape, the arrows and Enter.
  table_->installEventFilter(this);
  connect(table_, &QTableWidget::cellClicked, this, &KeysDialog::WaitFor);
  // cellActivated covers Enter on the current cell, and cellClicked covers the mouse. Both start a
  // wait at that cell.
  connect(table_, &QTableWidget::cellActivated, this, &KeysDialog::WaitFor);
  // A click on a control's name waits for its first key.
  connect(table_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) { WaitFor(row, 0); });

  status_ = new QLabel(tr("Click a key or a pad button to change it."), this);
  status_->setObjectName(QStringLiteral("lblKeysStatus"));
  status_->setWordWrap(true);

  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
  QPushButton* restore = buttons->button(QDialogButtonBox::RestoreDefaults);
  restore->setObjectName(QStringLiteral("cmdRestoreDefaults"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(restore, &QPushButton::clicked, this, &KeysDialog::RestoreDefaults);

  // The timer is parented to the dialog and not started here. WaitFor starts it only when a pad
  // reader is present and available.
  padTimer_ = new QTimer(this);
  padTimer_->setObjectName(QStringLiteral("padTimer"));
  padTimer_->setInterval(PadReadInterval);
  connect(padTimer_, &QTimer::timeout, this, &KeysDialog::ReadPads);

  auto* layoutBox = new QVBoxLayout(this);
  layoutBox->addWidget(table_);
  layoutBox->addWidget(status_);
  layoutBox->addWidget(buttons);
  layoutBox->setSizeConstraint(QLayout::SetFixedSize);
  // This must come after table_ exists, because Fill creates every cell's item.
  Fill();
}

// Builds a new item for every cell, and the table replaces and deletes the old one. A key place
// holding NoKey, or a control with no pad button, shows an empty cell.
void KeysDialog::Fill() {
  for (int row = 0; row < table_->rowCount(); ++row) {
    const Control control = ControlRows[static_cast<std::size_t>(row)].Action;
    const ControlKeys& keys = bindings_.KeysOf(control);
    for (int place = 0; place < KeysPerControl; ++place) {
      const std::uint8_t code = keys[static_cast<std::size_t>(place)];
      table_->setItem(row, place, new QTableWidgetItem(code == NoKey ? QString() : KeyName(code, layout_)));
    }
    const auto button = bindings_.ButtonOf(control);
    table_->setItem(row, PadColumn, new QTableWidgetItem(button ? PadButtonName(*button) : QString()));
  }
}

// Calling this during a wait just moves the wait to the new place.
void KeysDialog::WaitFor(int row, int column) {
  waiting_ = Place{row, column};
  table_->setCurrentCell(row, column);
  // The keys pressed next must reach the table, wherever the focus was.
  table_->setFocus();
  status_->setText(tr("Press a key or a pad button for %1.").arg(tr(ControlRows[static_cast<std::size_t>(row)].Name)));
  if (pads_ != nullptr && pads_->IsAvailable()) {
    // The buttons held now are recorded so that ReadPads binds only those pressed afterwards.
    // Without a reader, only keys can bind.
    buttonsDown_ = pads_->ReadButtons();
    padTimer_->start();
  }
}

void KeysDialog::StopWaiting() {
  // Clearing waiting_ makes eventFilter pass events through again.
  waiting_.reset();
  padTimer_->stop();
  status_->setText(tr("Click a key or a pad button to change it."));
}

// waiting_ stays set, so the next key or button tries the same place again.
void KeysDialog::Refuse(const QString& what, Control holder) {
  for (const ControlRow& row : ControlRows) {
    if (row.Action == holder) status_->setText(tr("%1 is already bound to %2.").arg(what, tr(row.Name)));
  }
}

void KeysDialog::TakeKey(std::uint8_t code) {
  const Control control = ControlRows[static_cast<std::size_t>(waiting_->Row)].Action;
  // The pad button's column has no key place of its own.
  const int place = waiting_->Column == PadColumn ? 0 : waiting_->Column;
  // A non-empty result is the control already holding the key. In that case the table is not
  // refilled and the wait goes on.
  if (const auto holder = bindings_.BindKey(control, place, code)) return Refuse(KeyName(code, layout_), *holder);
  Fill();
  StopWaiting();
}

void KeysDialog::TakeButton(PadButton button) {
  const Control control = ControlRows[static_cast<std::size_t>(waiting_->Row)].Action;
  if (const auto holder = bindings_.BindButton(control, button)) return Refuse(PadButtonName(button), *holder);
  Fill();
  StopWaiting();
}

// pressed keeps only the buttons down now that were up at the last poll. For example, if {A} was
// held at WaitFor and {A, B} is down now, only B is taken. The loop stops once a take ends the
// wait. A refused button leaves waiting_ set, so a later button in the same poll can still bind.
void KeysDialog::ReadPads() {
  const GamepadReader::Buttons down = pads_->ReadButtons();
  const GamepadReader::Buttons pressed = down & ~buttonsDown_;
  buttonsDown_ = down;
  for (int index = 0; index < PadButtonCount && waiting_; ++index) {
    if (pressed.test(static_cast<std::size_t>(index))) TakeButton(static_cast<PadButton>(index));
  }
}

// The default-constructed set supplies the game's own keys. Any wait in progress ends.
void KeysDialog::RestoreDefaults() {
  bindings_ = KeyBindingSet();
  Fill();
  StopWaiting();
}

bool KeysDialog::eventFilter(QObject* watched, QEvent* event) {
  // While waiting, every key is the one to bind: the table's own keys (the arrows,
  // Enter) and the dialog's (Escape) must not act on it.
  if (watched != table_ || !waiting_) return QDialog::eventFilter(watched, event);
  // Accepting ShortcutOverride makes Qt deliver the key as a KeyPress to the table instead of
  // firing a shortcut.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Auto-repeats are swallowed, so a held key is offered once and a refusal is not repeated for
  // it.
  if (key->isAutoRepeat()) return true;
  if (const auto code = DirectInputCodeOf(key->key(), key->nativeScanCode(), evdevCodes_)) {
    TakeKey(*code);
  } else {
    // The wait continues at the same place.
    status_->setText(tr("The game cannot read that key: press another."));
  }
  // Returning true stops the press from reaching the table, or the dialog's Escape handling.
  return true;
}

}  // namespace gemrush
