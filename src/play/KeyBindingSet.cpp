/*
 * Keeps each control's key places and optional pad button in arrays indexed by the control's
 * value. The constructor fills them from the fixed tables, and BindKey and BindButton keep the
 * rule that no key or button holds two controls. ToText writes the set as the settings line.
 * FromText rebuilds a set from such a line, starting from a cleared set and going through the same
 * Bind calls, so a line that binds anything twice is refused. ControlsOf maps a keyboard snapshot
 * through the set.
 */
#include "play/KeyBindingSet.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace gemrush {

namespace {

// The words the settings use, fixed: they are read back by later versions.
struct ControlWord {
  Control Action;
  std::string_view Word;
};

// Their order is the order of ToText's entries; FromText takes entries in any order, each by its
// word.
constexpr std::array<ControlWord, 5> ControlWords = {{
    {Control::Left, "left"},
    {Control::Up, "up"},
    {Control::Right, "right"},
    {Control::Down, "down"},
    {Control::GiveUp, "giveup"},
}};

// SDL's own names of the standard layout's buttons, in PadButton's order.
constexpr std::array<std::string_view, PadButtonCount> PadButtonWords = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpup",
    "dpdown",
    "dpleft",
    "dpright",
};

constexpr std::string_view PadWord = "pad";
// An empty place among a control's keys.
constexpr std::string_view NoKeyWord = "--";
constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr int HexDigitBits = 4;
constexpr char EntrySeparator = ';';

std::optional<Control> ControlOfWord(std::string_view word) {
  for (const ControlWord& entry : ControlWords) {
    if (entry.Word == word) return entry.Action;
  }
  return std::nullopt;
}

std::optional<PadButton> ButtonOfWord(std::string_view word) {
  const auto found = std::find(PadButtonWords.begin(), PadButtonWords.end(), word);
  if (found == PadButtonWords.end()) return std::nullopt;
  // A word's position in PadButtonWords is the button's value, since the list follows PadButton's
  // order.
  return static_cast<PadButton>(found - PadButtonWords.begin());
}

std::string HexOf(std::uint8_t code) {
  // High four bits, then low four: 0xCB gives digit 12 then 11, so "cb".
  return {HexDigits[code >> HexDigitBits], HexDigits[code & ((1U << HexDigitBits) - 1)]};
}

// A key's code written as two hex digits, or NoKey for NoKeyWord; nothing for any
// other word.
std::optional<std::uint8_t> KeyOfWord(std::string_view word) {
  if (word == NoKeyWord) return NoKey;
  if (word.size() != 2) return std::nullopt;
  const std::size_t high = HexDigits.find(word[0]);
  const std::size_t low = HexDigits.find(word[1]);
  if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
  const auto code = static_cast<std::uint8_t>((high << HexDigitBits) | low);
  // NoKey is written as NoKeyWord only.
  return code == NoKey ? std::nullopt : std::optional<std::uint8_t>(code);
}

std::vector<std::string_view> Split(std::string_view text, bool (*isSeparator)(char)) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one past the end so the last part is pushed too: "a;b" gives "a" and "b", an empty text
  // gives one empty part, and two separators in a row give an empty part between them.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && !isSeparator(text[at])) continue;
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  return parts;
}

std::vector<std::string_view> Words(std::string_view entry) {
  std::vector<std::string_view> words =
      Split(entry, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
  std::erase_if(words, [](std::string_view word) { return word.empty(); });
  return words;
}

}  // namespace

KeyBindingSet::KeyBindingSet() {
  for (const KeyBinding& binding : KeyBindings) {
    // Place advances only when a key is placed. For the table's Escape, Escape, GiveUp gets Escape
    // in place 0; the second Escape is already held by GiveUp, so place 1 keeps NoKey from the
    // zeroed array.
    int place = 0;
    for (const std::uint8_t code : binding.Codes) {
      if (!HolderOfKey(code)) BindKey(binding.Action, place++, code);
    }
  }
  for (const PadBinding& binding : PadBindings) BindButton(binding.Action, binding.Button);
}

void KeyBindingSet::Clear() {
  keys_ = {};
  buttons_ = {};
}

std::optional<Control> KeyBindingSet::HolderOfKey(std::uint8_t code) const {
  if (code == NoKey) return std::nullopt;
  for (const Control control : AllControls) {
    const ControlKeys& keys = KeysOf(control);
    if (std::find(keys.begin(), keys.end(), code) != keys.end()) return control;
  }
  return std::nullopt;
}

std::optional<Control> KeyBindingSet::HolderOfButton(PadButton button) const {
  for (const Control control : AllControls) {
    if (ButtonOf(control) == button) return control;
  }
  return std::nullopt;
}

std::optional<Control> KeyBindingSet::BindKey(Control control, int place, std::uint8_t code) {
  std::uint8_t& slot = keys_[IndexOf(control)][static_cast<std::size_t>(place)];
  // Rebinding a place to the key it already holds changes nothing, and must not reach HolderOfKey,
  // which would find this very control holding it.
  if (slot == code) return std::nullopt;
  // NoKey has no holder, so emptying a place always succeeds; a key this control holds in its
  // other place is refused too.
  if (const auto holder = HolderOfKey(code)) return holder;
  slot = code;
  return std::nullopt;
}

std::optional<Control> KeyBindingSet::BindButton(Control control, PadButton button) {
  // Unlike keys, a button the control already holds is no refusal: the assignment then changes
  // nothing.
  if (const auto holder = HolderOfButton(button); holder && *holder != control) return holder;
  buttons_[IndexOf(control)] = button;
  return std::nullopt;
}

std::string KeyBindingSet::ToText() const {
  std::string text;
  for (const ControlWord& entry : ControlWords) {
    if (!text.empty()) text += std::string(1, EntrySeparator) + ' ';
    text += entry.Word;
    for (const std::uint8_t code : KeysOf(entry.Action))
      text += ' ' + (code == NoKey ? std::string(NoKeyWord) : HexOf(code));
    if (const auto button = ButtonOf(entry.Action)) {
      text += ' ' + std::string(PadWord) + ' ' + std::string(PadButtonWords[static_cast<std::size_t>(*button)]);
    }
  }
  return text;
}

std::optional<KeyBindingSet> KeyBindingSet::FromText(std::string_view text) {
  KeyBindingSet bindings;
  // A default set holds the table's bindings, which would refuse the line's keys as taken;
  // clearing first leaves every place at NoKey and every button unset.
  bindings.Clear();
  ControlSet named;
  const std::vector<std::string_view> entries = Split(text, [](char c) { return c == EntrySeparator; });
  // Together with the check that no control is named twice, this makes the entries name as many
  // distinct controls as there are controls. A trailing ';' adds an empty entry and so fails the
  // line.
  if (entries.size() != AllControls.size()) return std::nullopt;
  for (const std::string_view entry : entries) {
    const std::vector<std::string_view> words = Words(entry);
    if (words.empty()) return std::nullopt;
    const auto control = ControlOfWord(words.front());
    if (!control || named.Has(*control)) return std::nullopt;
    named.Add(*control);
    // Every place is written, an empty one too: a key keeps its place.
    if (words.size() < 1 + KeysPerControl) return std::nullopt;
    for (int place = 0; place < KeysPerControl; ++place) {
      const auto code = KeyOfWord(words[1 + static_cast<std::size_t>(place)]);
      // A refused BindKey returns the holder, which reads as true here, so a key named twice, in
      // this entry or an earlier one, fails the line.
      if (!code || bindings.BindKey(*control, place, *code)) return std::nullopt;
    }
    std::size_t at = 1 + KeysPerControl;
    // The pad part is optional, but it must be exactly the last two words; any other leftover
    // fails the check below.
    if (at + 2 == words.size() && words[at] == PadWord) {
      const auto button = ButtonOfWord(words[at + 1]);
      if (!button || bindings.BindButton(*control, *button)) return std::nullopt;
      at += 2;
    }
    if (at != words.size()) return std::nullopt;
  }
  return bindings;
}

ControlSet ControlsOf(const KeySnapshot& keys, const KeyBindingSet& bindings) {
  ControlSet held;
  for (const Control control : AllControls) {
    const ControlKeys& codes = bindings.KeysOf(control);
    if (std::any_of(codes.begin(), codes.end(),
                    [&](std::uint8_t code) { return code != NoKey && IsKeyDown(keys, code); }))
      held.Add(control);
  }
  return held;
}

}  // namespace gemrush
