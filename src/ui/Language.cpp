#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <algorithm>

namespace gemrush {

namespace {

constexpr const char* LanguageKey = "language";
// The translations are carried inside the program (translations/CMakeLists.txt).
constexpr const char* TranslationsFolder = ":/i18n";

bool IsSpoken(const QString& code) {
  return std::any_of(Languages.begin(), Languages.end(),
                     [&code](const Language& language) { return code == QLatin1String(language.Code); });
}

// "de_DE.UTF-8", "de-DE", "de_AT@euro" and "de" all name German; "C" and "POSIX"
// the words as written.
QString LanguageOf(const QString& locale) {
  if (locale == QLatin1String("C") || locale == QLatin1String("POSIX")) return QString::fromLatin1(English);
  QString code = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
  return code.toLower();
}

void Install(QCoreApplication& application, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&application);
  if (translator->load(name, folder)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

QString LanguageName(const QString& code) {
  for (const Language& language : Languages) {
    if (code == QLatin1String(language.Code)) return QString::fromUtf8(language.Name);
  }
  return {};
}

QString ChosenLanguage() {
  const QString code = QSettings().value(QString::fromLatin1(LanguageKey)).toString();
  return IsSpoken(code) ? code : QString();
}

void ChooseLanguage(const QString& code) {
  QSettings settings;
  if (IsSpoken(code)) {
    settings.setValue(QString::fromLatin1(LanguageKey), code);
  } else {
    settings.remove(QString::fromLatin1(LanguageKey));
  }
}

QString WindowLanguage(const QString& chosen, const QStringList& uiLanguages) {
  if (IsSpoken(chosen)) return chosen;
  // As gettext reads LANGUAGE: a language the game does not speak gives way to the next.
  for (const QString& locale : uiLanguages) {
    const QString code = LanguageOf(locale);
    if (IsSpoken(code)) return code;
  }
  return QString::fromLatin1(English);
}

QString StartingLanguage() { return WindowLanguage(ChosenLanguage(), QLocale::system().uiLanguages()); }

void SpeakLanguage(QCoreApplication& application, const QString& code) {
  if (code == QLatin1String(English) || !IsSpoken(code)) return;
  Install(application, QStringLiteral("gemrush_") + code, QString::fromLatin1(TranslationsFolder));
  // Qt's own words: the buttons of the message boxes, the file dialogs.
  Install(application, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace gemrush
