/*
 * Tests KeyBindingSet, which gives each Control two key places and at most one pad button. A fresh
 * set matches the KeyBindings and PadBindings tables, with a repeated key kept once. BindKey and
 * BindButton refuse a key or button held elsewhere, returning the holder and changing nothing.
 * ToText writes entries of control, keys and an optional "pad" button joined by "; ", and FromText
 * reads them back, refusing text that breaks these rules. Controls are named by their LettersOf
 * letter so results print as strings.
 */
#include "play/KeyBindingSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "play/ScriptLetters.h"

namespace gemrush {
namespace {

// Codes that the starting bindings leave free; the tests bind them as new keys.
constexpr std::uint8_t KeyA = 0x1E;
constexpr std::uint8_t KeyQ = 0x10;

// The keys bound to a control, NoKey left out, in their places.
std::vector<std::uint8_t> BoundKeys(const KeyBindingSet& bindings, Control control) {
  std::vector<std::uint8_t> keys;
  for (const std::uint8_t code : bindings.KeysOf(control)) {
    // NoKey marks an empty place. Skipping it lets a control with one key compare equal to a
    // one-element vector.
    if (code != NoKey) keys.push_back(code);
  }
  return keys;
}

// Gives "none" when there is no control, so refusals and holders print and compare as plain
// strings.
std::string Letter(std::optional<Control> control) { return control ? LettersOf({*control}) : "none"; }

TEST(KeyBindingSet, StartsAsTheTableWithEachKeyOnce) {
  const KeyBindingSet bindings;
  for (const KeyBinding& row : KeyBindings) {
    SCOPED_TRACE(Letter(row.Action));
    std::vector<std::uint8_t> expected(row.Codes.begin(), row.Codes.end());
    // std::unique drops only repeats next to each other, so a row naming the same key in both
    // places is expected to hold it once.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(BoundKeys(bindings, row.Action), expected);
  }
  for (const PadBinding& row : PadBindings) EXPECT_EQ(bindings.ButtonOf(row.Action), row.Button);
}

// Every key alone: the bindings as they start hold what the table holds.
TEST(KeyBindingSet, StartingBindingsHoldWhatTheTableHolds) {
  const KeyBindingSet bindings;
  // Presses each key code alone and compares the controls read through the bindings with those
  // read by the one-argument ControlsOf.
  for (int code = 0; code < KeyCodes; ++code) {
    KeySnapshot keys{};
    keys[static_cast<std::size_t>(code)] = KeyDownBit;
    EXPECT_EQ(LettersOf(ControlsOf(keys, bindings)), LettersOf(ControlsOf(keys))) << "key " << code;
  }
}

struct BindRow {
  const char* Name;
  Control Action;
  int Place;
  std::uint8_t Code;
  std::optional<Control> RefusedFor;
};

TEST(KeyBindingSet, AKeyHoldsOneControlAtMost) {
  // Refusals name the holder, even when the key is the same control's own key at its other place.
  // The same key at the place it already holds is accepted, and so is a free key as GiveUp's
  // second.
  const BindRow rows[] = {
      {"a free key", Control::Left, 1, KeyA, std::nullopt},
      {"a key of another control", Control::Left, 1, KeyX, Control::Right},
      {"Escape, give up's key", Control::Down, 0, KeyEscape, Control::GiveUp},
      {"the control's other key", Control::Left, 1, KeyLeftArrow, Control::Left},
      {"the key already in that place", Control::Left, 0, KeyLeftArrow, std::nullopt},
      {"a second key for giving up", Control::GiveUp, 1, KeyQ, std::nullopt},
  };
  for (const BindRow& row : rows) {
    SCOPED_TRACE(row.Name);
    KeyBindingSet bindings;
    const KeyBindingSet before = bindings;
    const std::optional<Control> refused = bindings.BindKey(row.Action, row.Place, row.Code);
    EXPECT_EQ(Letter(refused), Letter(row.RefusedFor));
    // A refusal leaves the whole set equal to its copy. An acceptance puts the code in that place
    // and makes the control its holder.
    if (refused) {
      EXPECT_EQ(bindings, before) << "a refused key changes nothing";
    } else {
      EXPECT_EQ(bindings.KeysOf(row.Action)[static_cast<std::size_t>(row.Place)], row.Code);
      EXPECT_EQ(Letter(bindings.HolderOfKey(row.Code)), Letter(row.Action));
    }
  }
}

// Binding A into Left's place 1 displaces KeyZ, which then triggers nothing and has no holder.
TEST(KeyBindingSet, AKeyBoundAnewLetsTheOldOneGo) {
  KeyBindingSet bindings;
  ASSERT_FALSE(bindings.BindKey(Control::Left, 1, KeyA));
  KeySnapshot keys{};
  keys[KeyA] = KeyDownBit;
  EXPECT_EQ(LettersOf(ControlsOf(keys, bindings)), "L");
  keys = {};
  keys[KeyZ] = KeyDownBit;
  EXPECT_EQ(LettersOf(ControlsOf(keys, bindings)), "");
  EXPECT_FALSE(bindings.HolderOfKey(KeyZ));
}

TEST(KeyBindingSet, APadButtonHoldsOneControlAtMost) {
  KeyBindingSet bindings;
  // DPadRight is Right's button, so Left is refused and keeps DPadLeft. Binding a control's own
  // button again is accepted. GiveUp moves from Back to Start, after which Back has no holder.
  EXPECT_EQ(Letter(bindings.BindButton(Control::Left, PadButton::DPadRight)), "R");
  EXPECT_EQ(bindings.ButtonOf(Control::Left), PadButton::DPadLeft);
  EXPECT_FALSE(bindings.BindButton(Control::Left, PadButton::DPadLeft)) << "its own button again";
  EXPECT_FALSE(bindings.BindButton(Control::GiveUp, PadButton::Start));
  EXPECT_EQ(bindings.ButtonOf(Control::GiveUp), PadButton::Start);
  EXPECT_FALSE(bindings.HolderOfButton(PadButton::Back));
}

TEST(KeyBindingSet, TheStartingBindingsReadAsText) {
  // Entries follow the order left, up, right, down, giveup. Keys are two lowercase hex digits, and
  // "--" is an empty place.
  EXPECT_EQ(KeyBindingSet().ToText(),
            "left cb 2c pad dpleft; up c8 27 pad dpup; right cd 2d pad dpright; down d0 34 pad dpdown; "
            "giveup 01 -- pad back");
}

TEST(KeyBindingSet, BindingsComeBackFromTheirText) {
  // The set changed here has a new key, a second GiveUp key, an emptied place and a moved button.
  // Both it and the starting set must come back equal from their own text.
  KeyBindingSet bindings;
  ASSERT_FALSE(bindings.BindKey(Control::Left, 1, KeyA));
  ASSERT_FALSE(bindings.BindKey(Control::GiveUp, 1, KeyQ));
  ASSERT_FALSE(bindings.BindKey(Control::Up, 0, NoKey));
  ASSERT_FALSE(bindings.BindButton(Control::GiveUp, PadButton::Start));
  for (const KeyBindingSet& shown : {KeyBindingSet(), bindings}) {
    SCOPED_TRACE(shown.ToText());
    const std::optional<KeyBindingSet> read = KeyBindingSet::FromText(shown.ToText());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, shown);
  }
}

// The pad part may be left out. FromText still needs all five controls once each, exactly two
// places each, two hex digits other than 00 per key, each key and button used once, and no empty
// entry, not even after a trailing ";".
TEST(KeyBindingSet, TextThatIsNoBindingsIsRefused) {
  const struct {
    const char* Name;
    const char* Text;
    bool Read;
  } rows[] = {
      {"the text it is taken against", "left cb 2c; up c8 27; right cd 2d; down d0 34; giveup 01 --", true},
      {"empty", "", false},
      {"a control left out", "left cb 2c pad dpleft; up c8 27; right cd 2d; down d0 34", false},
      {"a control twice", "left cb --; left 2c --; up c8 27; right cd 2d; down d0 34", false},
      {"an unknown control", "left cb 2c; up c8 27; right cd 2d; down d0 34; jump 39 --", false},
      {"a key twice", "left cb 2c; up cb 27; right cd 2d; down d0 34; giveup 01 --", false},
      {"a key twice in one control", "left cb cb; up c8 27; right cd 2d; down d0 34; giveup 01 --", false},
      {"a button twice", "left cb 2c pad a; up c8 27 pad a; right cd 2d; down d0 34; giveup 01 --", false},
      {"a place left out", "left cb; up c8 27; right cd 2d; down d0 34; giveup 01 --", false},
      {"three keys", "left cb 2c 1e; up c8 27; right cd 2d; down d0 34; giveup 01 --", false},
      {"a key of three digits", "left 0cb 2c; up c8 27; right cd 2d; down d0 34; giveup 01 --", false},
      {"no key written as 00", "left 00 2c; up c8 27; right cd 2d; down d0 34; giveup 01 --", false},
      {"a digit that is not hex", "left cg 2c; up c8 27; right cd 2d; down d0 34; giveup 01 --", false},
      {"an unknown button", "left cb 2c pad trigger; up c8 27; right cd 2d; down d0 34; giveup 01 --", false},
      {"pad without a button", "left cb 2c pad; up c8 27; right cd 2d; down d0 34; giveup 01 --", false},
      {"a word after the button", "left cb 2c pad a b; up c8 27; right cd 2d; down d0 34; giveup 01 --", false},
      {"an empty entry", "left cb 2c; up c8 27; right cd 2d; down d0 34; giveup 01 --;", false},
  };
  for (const auto& row : rows) EXPECT_EQ(KeyBindingSet::FromText(row.Text).has_value(), row.Read) << row.Name;
}

TEST(KeyBindingSet, AControlMayHaveNoKeyOrButton) {
  // "--" in both places leaves Left with no keys, and an entry without "pad" has no button. Up's
  // emptied place 0 leaves its key in place 1.
  const auto read = KeyBindingSet::FromText("left -- --; up -- 27; right cd -- pad x; down d0 34; giveup 01 --");
  ASSERT_TRUE(read);
  EXPECT_TRUE(BoundKeys(*read, Control::Left).empty());
  EXPECT_FALSE(read->ButtonOf(Control::Left));
  EXPECT_EQ(read->ButtonOf(Control::Right), PadButton::X);
  EXPECT_EQ(BoundKeys(*read, Control::Down), (std::vector<std::uint8_t>{KeyDownArrow, KeyFullStop}));
  EXPECT_EQ(read->KeysOf(Control::Up), (ControlKeys{NoKey, KeySemicolon})) << "a key keeps its place";
}

}  // namespace
}  // namespace gemrush
