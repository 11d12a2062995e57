/*
 * Turns DirectInput key codes and pad buttons into the names the player reads, and joins a
 * control's keys into one legend. KeyName tries three sources in turn: the fixed names of keys
 * that print nothing and of the keypad, then the label the given KeyLayout reports, then the US
 * labels; a code that none of them knows is shown by its number. Fixed names and pad button names
 * are marked for translation and are translated when asked for, while layout and US labels are
 * symbols and are returned unchanged. KeyLegend calls KeyName for each bound key.
 */
#include "input/KeyNames.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "input/KeyLayout.h"

namespace gemrush {

namespace {

// The translations' context of every name here; lupdate reads it only where it is
// written out.
constexpr const char* Context = "KeyNames";

// One row of a lookup table: a DirectInput code and its text, which is a translation source in
// NamedKeys and a literal label in UsLabels.
struct CodeText {
  std::uint8_t Code;
  const char* Text;
};

// The keys that print nothing, and the keypad's, which prints what the typing keys
// print and must not be taken for them.
constexpr std::array<CodeText, 54> NamedKeys = {{
    {0x01, QT_TRANSLATE_NOOP("KeyNames", "ESCAPE")},       {0x0E, QT_TRANSLATE_NOOP("KeyNames", "Backspace")},
    {0x0F, QT_TRANSLATE_NOOP("KeyNames", "Tab")},          {0x1C, QT_TRANSLATE_NOOP("KeyNames", "Enter")},
    {0x1D, QT_TRANSLATE_NOOP("KeyNames", "Left Ctrl")},    {0x2A, QT_TRANSLATE_NOOP("KeyNames", "Left Shift")},
    {0x36, QT_TRANSLATE_NOOP("KeyNames", "Right Shift")},  {0x37, QT_TRANSLATE_NOOP("KeyNames", "Keypad *")},
    {0x38, QT_TRANSLATE_NOOP("KeyNames", "Left Alt")},     {0x39, QT_TRANSLATE_NOOP("KeyNames", "Space")},
    {0x3A, QT_TRANSLATE_NOOP("KeyNames", "Caps Lock")},    {0x3B, QT_TRANSLATE_NOOP("KeyNames", "F1")},
    {0x3C, QT_TRANSLATE_NOOP("KeyNames", "F2")},           {0x3D, QT_TRANSLATE_NOOP("KeyNames", "F3")},
    {0x3E, QT_TRANSLATE_NOOP("KeyNames", "F4")},           {0x3F, QT_TRANSLATE_NOOP("KeyNames", "F5")},
    {0x40, QT_TRANSLATE_NOOP("KeyNames", "F6")},           {0x41, QT_TRANSLATE_NOOP("KeyNames", "F7")},
    {0x42, QT_TRANSLATE_NOOP("KeyNames", "F8")},           {0x43, QT_TRANSLATE_NOOP("KeyNames", "F9")},
    {0x44, QT_TRANSLATE_NOOP("KeyNames", "F10")},          {0x45, QT_TRANSLATE_NOOP("KeyNames", "Num Lock")},
    {0x46, QT_TRANSLATE_NOOP("KeyNames", "Scroll Lock")},  {0x47, QT_TRANSLATE_NOOP("KeyNames", "Keypad 7")},
    {0x48, QT_TRANSLATE_NOOP("KeyNames", "Keypad 8")},     {0x49, QT_TRANSLATE_NOOP("KeyNames", "Keypad 9")},
    {0x4A, QT_TRANSLATE_NOOP("KeyNames", "Keypad -")},     {0x4B, QT_TRANSLATE_NOOP("KeyNames", "Keypad 4")},
    {0x4C, QT_TRANSLATE_NOOP("KeyNames", "Keypad 5")},     {0x4D, QT_TRANSLATE_NOOP("KeyNames", "Keypad 6")},
    {0x4E, QT_TRANSLATE_NOOP("KeyNames", "Keypad +")},     {0x4F, QT_TRANSLATE_NOOP("KeyNames", "Keypad 1")},
    {0x50, QT_TRANSLATE_NOOP("KeyNames", "Keypad 2")},     {0x51, QT_TRANSLATE_NOOP("KeyNames", "Keypad 3")},
    {0x52, QT_TRANSLATE_NOOP("KeyNames", "Keypad 0")},     {0x53, QT_TRANSLATE_NOOP("KeyNames", "Keypad .")},
    {0x57, QT_TRANSLATE_NOOP("KeyNames", "F11")},          {0x58, QT_TRANSLATE_NOOP("KeyNames", "F12")},
    {0x9C, QT_TRANSLATE_NOOP("KeyNames", "Keypad Enter")}, {0x9D, QT_TRANSLATE_NOOP("KeyNames", "Right Ctrl")},
    {0xB5, QT_TRANSLATE_NOOP("KeyNames", "Keypad /")},     {0xB8, QT_TRANSLATE_NOOP("KeyNames", "Right Alt")},
    {0xC7, QT_TRANSLATE_NOOP("KeyNames", "Home")},         {0xC8, QT_TRANSLATE_NOOP("KeyNames", "Up Arrow")},
    {0xC9, QT_TRANSLATE_NOOP("KeyNames", "Page Up")},      {0xCB, QT_TRANSLATE_NOOP("KeyNames", "Left Arrow")},
    {0xCD, QT_TRANSLATE_NOOP("KeyNames", "Right Arrow")},  {0xCF, QT_TRANSLATE_NOOP("KeyNames", "End")},
    {0xD0, QT_TRANSLATE_NOOP("KeyNames", "Down Arrow")},   {0xD1, QT_TRANSLATE_NOOP("KeyNames", "Page Down")},
    {0xD2, QT_TRANSLATE_NOOP("KeyNames", "Insert")},       {0xD3, QT_TRANSLATE_NOOP("KeyNames", "Delete")},
    {0xDB, QT_TRANSLATE_NOOP("KeyNames", "Left Windows")}, {0xDC, QT_TRANSLATE_NOOP("KeyNames", "Right Windows")},
}};

// A US layout's labels, as XKB gives them: each key's symbol with Shift.
constexpr std::array<CodeText, 48> UsLabels = {{
    {0x02, "!"}, {0x03, "@"}, {0x04, "#"},  {0x05, "$"}, {0x06, "%"}, {0x07, "^"}, {0x08, "&"}, {0x09, "*"},
    {0x0A, "("}, {0x0B, ")"}, {0x0C, "_"},  {0x0D, "+"}, {0x10, "Q"}, {0x11, "W"}, {0x12, "E"}, {0x13, "R"},
    {0x14, "T"}, {0x15, "Y"}, {0x16, "U"},  {0x17, "I"}, {0x18, "O"}, {0x19, "P"}, {0x1A, "{"}, {0x1B, "}"},
    {0x1E, "A"}, {0x1F, "S"}, {0x20, "D"},  {0x21, "F"}, {0x22, "G"}, {0x23, "H"}, {0x24, "J"}, {0x25, "K"},
    {0x26, "L"}, {0x27, ":"}, {0x28, "\""}, {0x29, "~"}, {0x2B, "|"}, {0x2C, "Z"}, {0x2D, "X"}, {0x2E, "C"},
    {0x2F, "V"}, {0x30, "B"}, {0x31, "N"},  {0x32, "M"}, {0x33, "<"}, {0x34, ">"}, {0x35, "?"}, {0x56, ">"},
}};

// Returns the text of the first row whose code matches, or nullptr when no row does.
template <std::size_t Size>
const char* Look(const std::array<CodeText, Size>& table, std::uint8_t code) {
  const auto found = std::find_if(table.begin(), table.end(), [code](const CodeText& row) { return row.Code == code; });
  return found == table.end() ? nullptr : found->Text;
}

// Their names in the standard layout, in PadButton's order.
constexpr std::array<const char*, PadButtonCount> PadButtonNames = {
    QT_TRANSLATE_NOOP("KeyNames", "A"),
    QT_TRANSLATE_NOOP("KeyNames", "B"),
    QT_TRANSLATE_NOOP("KeyNames", "X"),
    QT_TRANSLATE_NOOP("KeyNames", "Y"),
    QT_TRANSLATE_NOOP("KeyNames", "Back"),
    QT_TRANSLATE_NOOP("KeyNames", "Guide"),
    QT_TRANSLATE_NOOP("KeyNames", "Start"),
    QT_TRANSLATE_NOOP("KeyNames", "Left Stick"),
    QT_TRANSLATE_NOOP("KeyNames", "Right Stick"),
    QT_TRANSLATE_NOOP("KeyNames", "Left Shoulder"),
    QT_TRANSLATE_NOOP("KeyNames", "Right Shoulder"),
    QT_TRANSLATE_NOOP("KeyNames", "D-pad Up"),
    QT_TRANSLATE_NOOP("KeyNames", "D-pad Down"),
    QT_TRANSLATE_NOOP("KeyNames", "D-pad Left"),
    QT_TRANSLATE_NOOP("KeyNames", "D-pad Right"),
};

}  // namespace

// Latin-1 is enough, as every US label is a single ASCII character.
std::optional<QString> UsLabel(std::uint8_t code) {
  const char* label = Look(UsLabels, code);
  return label != nullptr ? std::optional<QString>(QString::fromLatin1(label)) : std::nullopt;
}

QString KeyName(std::uint8_t code, const KeyLayout* layout) {
  // Named keys are checked first, so a keypad key, which a layout may label with a digit or a
  // sign, keeps its keypad name instead.
  if (const char* name = Look(NamedKeys, code)) return QCoreApplication::translate(Context, name);
  // With a null layout this step is skipped and the US labels decide.
  if (const auto label = layout != nullptr ? layout->Label(code) : std::nullopt) return *label;
  if (const auto label = UsLabel(code)) return *label;
  // The context is written out rather than given as Context so that lupdate finds it; with no
  // layout, code 0x5A, which neither table holds, gives "Key 5a".
  return QCoreApplication::translate("KeyNames", "Key %1").arg(code, 2, 16, QLatin1Char('0'));
}

QString PadButtonName(PadButton button) {
  // The button's enumerator value indexes PadButtonNames, so the array must list names in
  // PadButton's order.
  return QCoreApplication::translate(Context, PadButtonNames[static_cast<std::size_t>(button)]);
}

QString KeyLegend(const ControlKeys& keys, const KeyLayout* layout) {
  QString legend;
  // Walks the keys from last to first, so for keys {Z, Left Arrow} the legend starts with Left
  // Arrow.
  for (auto code = keys.rbegin(); code != keys.rend(); ++code) {
    // NoKey slots are unbound and skipped; if every slot is NoKey the legend stays empty.
    if (*code == NoKey) continue;
    const QString name = KeyName(*code, layout);
    // Each join is translated on its own and nests: keys c, b and a met in that order give "c or
    // b", then "c or b or a".
    legend = legend.isEmpty() ? name : QCoreApplication::translate("KeyNames", "%1 or %2").arg(legend, name);
  }
  return legend;
}

}  // namespace gemrush
