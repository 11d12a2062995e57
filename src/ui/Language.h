#pragma once

#include <QString>
#include <QStringList>
#include <array>

class QCoreApplication;

namespace gemrush {

// The languages the window speaks, each named in itself; English is the words as
// written, and needs no translation.
struct Language {
  const char* Code;
  const char* Name;
};
inline constexpr const char* English = "en";
inline constexpr std::array<Language, 3> Languages = {{{"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}}};

// A language's name in itself: "Deutsch" for "de".
QString LanguageName(const QString& code);

// The language chosen in Options > Language, kept in the settings; empty for the
// system's.
QString ChosenLanguage();
void ChooseLanguage(const QString& code);

// The language the window speaks: the one chosen, or else the first of the user's
// languages that the game speaks (`uiLanguages` as the system's locale lists them:
// LANGUAGE, else LC_ALL, LC_MESSAGES or LANG); English when none is.
QString WindowLanguage(const QString& chosen, const QStringList& uiLanguages);

// The language the window starts in: WindowLanguage of the choice kept and the
// system's locale.
QString StartingLanguage();

// Makes the application speak `code`: the game's translation and Qt's own for its
// standard dialogs and buttons. English installs nothing.
void SpeakLanguage(QCoreApplication& application, const QString& code);

}  // namespace gemrush
