// The instructions name the letter and punctuation keys, which the game reads by
// their place, as the user's keyboard labels them: from a layout put in by the
// test, from layouts XKB compiles, and in US labels where the platform cannot tell.
#include <map>

#include "WindowFixture.h"
#include "input/KeyLayout.h"
#include "input/KeyNames.h"
#include "play/KeyBindingSet.h"
#include "ui/InstructionsWindow.h"

using namespace gemrush;

// Lets failures show the legends as text; found through QString's namespace.
inline void PrintTo(const std::array<QString, 4>& legends, std::ostream* out) {
  for (const QString& legend : legends) *out << '"' << legend.toStdString() << "\" ";
}

namespace {

// A layout that labels only the keys it is given.
class FakeLayout : public KeyLayout {
 public:
  explicit FakeLayout(std::map<std::uint8_t, QString> labels) : labels_(std::move(labels)) {}
  std::optional<QString> Label(std::uint8_t code) const override {
    const auto found = labels_.find(code);
    return found == labels_.end() ? std::nullopt : std::optional<QString>(found->second);
  }

 private:
  std::map<std::uint8_t, QString> labels_;
};

using Legends = std::array<QString, 4>;

Legends LegendsShown(const InstructionsWindow& window) {
  Legends shown;
  const char* names[] = {"Label14", "Label15", "Label16", "Label17"};
  for (std::size_t index = 0; index < shown.size(); ++index) {
    const auto* label = FindPart<QLabel>(window, names[index]);
    shown[index] = label->text();
    EXPECT_GE(label->width(), label->sizeHint().width()) << names[index] << " is cut short";
  }
  return shown;
}

const Legends UsLegends = {QStringLiteral("Z or Left Arrow"), QStringLiteral("X or Right Arrow"),
                           QStringLiteral(": or Up Arrow"), QStringLiteral("> or Down Arrow")};

TEST(KeyLegends, ALayoutsLabelsNameTheKeysAndUsLabelsStandForTheRest) {
  InstructionsWindow window(nullptr);
  const FakeLayout german({{KeyZ, QStringLiteral("Y")}, {KeySemicolon, QStringLiteral("Ö")}});
  window.ShowKeys(&german, KeyBindingSet());
  EXPECT_EQ(LegendsShown(window), (Legends{QStringLiteral("Y or Left Arrow"), QStringLiteral("X or Right Arrow"),
                                           QStringLiteral("Ö or Up Arrow"), QStringLiteral("> or Down Arrow")}));
  window.ShowKeys(nullptr, KeyBindingSet());
  EXPECT_EQ(LegendsShown(window), UsLegends) << "the labels of the last layout do not stay";
}

struct XkbRow {
  const char* Layout;
  Legends Shown;
};

TEST(KeyLegends, XkbLayoutsLabelTheKeysAtTheirPlaces) {
  const XkbRow rows[] = {
      {"us", UsLegends},
      {"de",
       {QStringLiteral("Y or Left Arrow"), QStringLiteral("X or Right Arrow"), QStringLiteral("Ö or Up Arrow"),
        QStringLiteral(": or Down Arrow")}},
      {"fr",
       {QStringLiteral("W or Left Arrow"), QStringLiteral("X or Right Arrow"), QStringLiteral("M or Up Arrow"),
        QStringLiteral("/ or Down Arrow")}},
  };
  InstructionsWindow window(nullptr);
  for (const XkbRow& row : rows) {
    SCOPED_TRACE(row.Layout);
    const auto layout = XkbKeyLayoutNamed({"evdev", "pc105", row.Layout, "", ""});
    ASSERT_NE(layout, nullptr);
    window.ShowKeys(layout.get(), KeyBindingSet());
    EXPECT_EQ(LegendsShown(window), row.Shown);
  }
}

// The labels that stand where the platform cannot tell are a US keyboard's, as XKB
// labels it.
TEST(KeyLegends, TheUsLabelsAreXkbsUsLayouts) {
  const auto us = XkbKeyLayoutNamed({"evdev", "pc105", "us", "", ""});
  ASSERT_NE(us, nullptr);
  int labelled = 0;
  for (int code = 0; code < KeyCodes; ++code) {
    const auto key = static_cast<std::uint8_t>(code);
    if (const auto label = UsLabel(key)) {
      EXPECT_EQ(us->Label(key), label) << "key " << code;
      ++labelled;
    }
  }
  EXPECT_EQ(labelled, 48) << "the typing keys of a 105-key board";
}

// Keys bound by the player are named by their place's label too, each control's two
// the other first, and a control with one key by that key alone.
TEST(KeyLegends, TheKeysBoundAreNamedAsTheLayoutLabelsThem) {
  constexpr std::uint8_t KeyAtUsY = 0x15;
  constexpr std::uint8_t KeyAtUsQ = 0x10;
  constexpr std::uint8_t Space = 0x39;
  constexpr std::uint8_t Keypad4 = 0x4B;
  KeyBindingSet bindings;
  ASSERT_FALSE(bindings.BindKey(Control::Left, 1, KeyAtUsY));
  ASSERT_FALSE(bindings.BindKey(Control::Right, 0, Keypad4));
  ASSERT_FALSE(bindings.BindKey(Control::Down, 1, Space));
  ASSERT_FALSE(bindings.BindKey(Control::GiveUp, 1, KeyAtUsQ));
  ASSERT_FALSE(bindings.BindKey(Control::Up, 0, NoKey));
  const struct {
    const char* Layout;
    std::array<QString, 5> Shown;
  } rows[] = {
      {"us",
       {QStringLiteral("Y or Left Arrow"), QStringLiteral("X or Keypad 4"), QStringLiteral(":"),
        QStringLiteral("Space or Down Arrow"), QStringLiteral("Q or ESCAPE")}},
      {"de",
       {QStringLiteral("Z or Left Arrow"), QStringLiteral("X or Keypad 4"), QStringLiteral("Ö"),
        QStringLiteral("Space or Down Arrow"), QStringLiteral("Q or ESCAPE")}},
      {"fr",
       {QStringLiteral("Y or Left Arrow"), QStringLiteral("X or Keypad 4"), QStringLiteral("M"),
        QStringLiteral("Space or Down Arrow"), QStringLiteral("A or ESCAPE")}},
  };
  InstructionsWindow window(nullptr);
  const char* names[] = {"Label14", "Label15", "Label16", "Label17", "Label18"};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Layout);
    const auto layout = XkbKeyLayoutNamed({"evdev", "pc105", row.Layout, "", ""});
    ASSERT_NE(layout, nullptr);
    window.ShowKeys(layout.get(), bindings);
    for (std::size_t index = 0; index < row.Shown.size(); ++index) {
      EXPECT_EQ(FindPart<QLabel>(window, names[index])->text(), row.Shown[index]) << names[index];
    }
  }
}

using Instructions = WindowFixture;

TEST_F(Instructions, WithoutALayoutFromThePlatformTheUsLabelsAreShown) {
  Choose("mnuInstructions");
  EXPECT_EQ(LegendsShown(*Find<InstructionsWindow>("frmInstructions")), UsLegends);
}

}  // namespace
