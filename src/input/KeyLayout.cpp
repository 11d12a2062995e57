/*
 * Reads the X server's keyboard description and reports what each main-block key is labelled on
 * its first layout. PlatformKeyLayout checks that Qt runs on xcb, fetches the five rules names
 * from the root window over a connection of its own, and passes them to XkbKeyLayoutNamed. That
 * function compiles an XKB keymap from the names and wraps it in XkbKeyLayout, whose Label turns a
 * DirectInput code back into an XKB keycode and looks up that key's symbols. Any step that fails
 * yields nothing, and the US labels stand instead.
 */
#include "input/KeyLayout.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>
#include <QGuiApplication>

#include <algorithm>
#include <string>

#include "input/KeyCodes.h"

namespace gemrush {

namespace {

// The root window property in which the X server keeps the names of its keyboard
// rules, model, layouts, variants and options, each ended by a zero byte.
constexpr const char* RulesNamesProperty = "_XKB_RULES_NAMES";
// Reads at most this many bytes of the property; the request counts in 32-bit units, hence the
// division by 4 where it is sent.
constexpr std::uint32_t LongestRulesNames = 1024;
// The level a symbol has with Shift held.
constexpr xkb_level_index_t ShiftLevel = 1;
// Tried after ShiftLevel, for keys whose Shift symbol prints nothing.
constexpr xkb_level_index_t PlainLevel = 0;

// Deleter that passes an owned pointer to the C library's own release function, so each handle
// below is released on every return path.
template <typename Object, void (*Free)(Object*)>
struct Freed {
  void operator()(Object* object) const { Free(object); }
};
using Connection = std::unique_ptr<xcb_connection_t, Freed<xcb_connection_t, xcb_disconnect>>;
using Context = std::unique_ptr<xkb_context, Freed<xkb_context, xkb_context_unref>>;
using Keymap = std::unique_ptr<xkb_keymap, Freed<xkb_keymap, xkb_keymap_unref>>;
// xcb replies are allocated with malloc and released with free, whatever the reply type.
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, Freed<void, free>>;

// The five names of the server's keyboard, as XKB's rules take them; nothing when
// the server keeps none.
std::optional<std::array<std::string, 5>> ServerRulesNames() {
  int screenNumber = 0;
  // The DISPLAY environment variable names the server and sets screenNumber; this connection is
  // separate from Qt's and closes when the function returns.
  const Connection connection(xcb_connect(nullptr, &screenNumber));
  if (xcb_connection_has_error(connection.get()) != 0) return std::nullopt;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  // Walks to the default screen; if the server lists fewer screens than that number, there is
  // nothing to read.
  for (int skip = 0; skip < screenNumber && screens.rem > 0; ++skip) xcb_screen_next(&screens);
  if (screens.rem == 0) return std::nullopt;
  const std::string name = RulesNamesProperty;
  // only_if_exists is 1, so the atom is not created, and it comes back as none when the server has
  // no such property name.
  const ReplyOf<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection.get(), xcb_intern_atom(connection.get(), 1, static_cast<std::uint16_t>(name.size()), name.c_str()),
      nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return std::nullopt;
  const ReplyOf<xcb_get_property_reply_t> property(xcb_get_property_reply(
      connection.get(),
      xcb_get_property(connection.get(), 0, screens.data->root, atom->atom, XCB_ATOM_STRING, 0, LongestRulesNames / 4),
      nullptr));
  if (!property) return std::nullopt;
  const auto* bytes = static_cast<const char*>(xcb_get_property_value(property.get()));
  const std::string value(bytes, static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
  std::array<std::string, 5> names;
  std::size_t start = 0;
  // Splits at each zero byte; for "a\0b\0c" the names are "a", "b" and "c", then start is 6, past
  // the size of 5, so the last two stay empty and XKB takes its defaults for them.
  for (std::string& name : names) {
    if (start > value.size()) break;
    const std::size_t end = std::min(value.find('\0', start), value.size());
    name = value.substr(start, end - start);
    start = end + 1;
  }
  return names;
}

std::optional<QString> Printable(xkb_keysym_t symbol) {
  const char32_t character = xkb_keysym_to_utf32(symbol);
  // xkb_keysym_to_utf32 returns 0 for a symbol with no character.
  if (character == 0) return std::nullopt;  // a dead key, or no character
  const QString text = QString::fromUcs4(&character, 1);
  // Whitespace is refused as well, so a key whose symbol is a space gets no label here.
  if (!text.at(0).isPrint() || text.at(0).isSpace()) return std::nullopt;
  return text;
}

// The keymap XKB compiles from the server's names: the first of its layouts.
class XkbKeyLayout : public KeyLayout {
 public:
  explicit XkbKeyLayout(Keymap keymap) : keymap_(std::move(keymap)) {}

  std::optional<QString> Label(std::uint8_t code) const override {
    // For main-block keys the code is taken as the evdev code, so adding the offset gives the XKB
    // keycode; layout index 0 below means the first layout.
    const xkb_keycode_t keycode = code + EvdevScanCodeOffset;
    for (const xkb_level_index_t level : {ShiftLevel, PlainLevel}) {
      const xkb_keysym_t* symbols = nullptr;
      const int count = xkb_keymap_key_get_syms_by_level(keymap_.get(), keycode, 0, level, &symbols);
      // A key with no symbol at this level, or with several, is skipped rather than guessed at.
      if (count != 1) continue;
      // The plain symbol is upper-cased to match key caps: a key whose only symbol is "q" is
      // labelled "Q".
      if (auto text = Printable(symbols[0])) return level == PlainLevel ? text->toUpper() : *text;
    }
    return std::nullopt;
  }

 private:
  Keymap keymap_;
};

}  // namespace

std::unique_ptr<KeyLayout> XkbKeyLayoutNamed(const std::array<std::string, 5>& names) {
  const Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
  if (!context) return nullptr;
  const xkb_rule_names rules{names[0].c_str(), names[1].c_str(), names[2].c_str(), names[3].c_str(), names[4].c_str()};
  Keymap keymap(xkb_keymap_new_from_names(context.get(), &rules, XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (!keymap) return nullptr;
  return std::make_unique<XkbKeyLayout>(std::move(keymap));
}

std::unique_ptr<KeyLayout> PlatformKeyLayout() {
  // On any other Qt platform there is no layout, and the caller uses the US labels.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto names = ServerRulesNames();
  return names ? XkbKeyLayoutNamed(*names) : nullptr;
}

}  // namespace gemrush
