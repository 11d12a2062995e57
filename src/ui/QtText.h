#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace gemrush {

// The rules speak UTF-8 string views; the window speaks QString.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The game's words (play/GameTexts.h, and the forms' own texts marked with the same
// context), in the player's language.
inline constexpr const char* GameTextsContext = "GameTexts";

inline QString GameText(std::string_view text) {
  return QCoreApplication::translate(GameTextsContext, std::string(text).c_str());
}

// What GameTexts' composed texts take to be filled in the player's language.
inline std::string TranslatedGameText(std::string_view text) { return GameText(text).toStdString(); }

}  // namespace gemrush
