/*
 * Checks which language the window speaks and that it speaks it fully. WindowLanguage picks from
 * the choice kept in the menu and the user's list of languages. The environment test starts this
 * same test program with --print-window-language, which main answers before any QApplication
 * exists, to see how LANGUAGE, LC_ALL and LANG are read at start. WindowInLanguage builds a window
 * per language, collects every shown text by the name of its part, and lists what German or French
 * leaves in English. The last tests check the English captions as written and the Options >
 * Language choice.
 */
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTranslator>
#include <map>
#include <set>

#include "WindowFixture.h"
#include "ui/DiedPanel.h"
#include "ui/InstructionsWindow.h"
#include "ui/Language.h"
#include "ui/MessagePanel.h"

using namespace gemrush;

namespace {

// --- Which language the window speaks ------------------------------------------

struct LanguageRow {
  const char* Name;
  // The code picked in Options > Language; empty means System.
  const char* Chosen;
  QStringList UiLanguages;
  const char* Expected;
};

// A codeset, a modifier or a region is dropped, so de_AT@euro gives de. The first language the
// game speaks wins, English is the fallback when none is spoken or the list is empty, and a choice
// the game does not know is ignored.
TEST(WindowLanguage, IsTheOneChosenElseTheFirstOfTheUsersThatTheGameSpeaks) {
  const LanguageRow rows[] = {
      {"German system", "", {"de-DE"}, "de"},
      {"French with its codeset", "", {"fr_FR.UTF-8"}, "fr"},
      {"Austrian German with a modifier", "", {"de_AT@euro"}, "de"},
      {"English system", "", {"en-US"}, "en"},
      {"the C locale", "", {"C"}, "en"},
      {"a language the game does not speak gives way to the next", "", {"es-ES", "fr-FR"}, "fr"},
      {"English before German", "", {"en-GB", "de-DE"}, "en"},
      {"no language the game speaks", "", {"es", "it"}, "en"},
      {"no language at all", "", {}, "en"},
      {"the choice over the system's", "de", {"fr-FR"}, "de"},
      {"English chosen on a German system", "en", {"de-DE"}, "en"},
      {"a choice the game does not know", "xx", {"fr"}, "fr"},
  };
  for (const LanguageRow& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(WindowLanguage(QString::fromLatin1(row.Chosen), row.UiLanguages), QString::fromLatin1(row.Expected));
  }
}

struct EnvironmentRow {
  const char* Name;
  QStringList Variables;
  const char* Expected;
};

// The program reads the environment once, as it starts: each row starts this test
// program afresh in it and asks which language the window would speak.
TEST(WindowLanguage, FollowsLanguageAndLcAllOverTheSystemsLocale) {
  // Each row lists NAME=value pairs set for one run of the probe.
  const EnvironmentRow rows[] = {
      {"LANG alone", {"LANG=fr_FR.UTF-8"}, "fr"},
      {"LC_ALL over LANG", {"LANG=fr_FR.UTF-8", "LC_ALL=de_DE.UTF-8"}, "de"},
      {"LANGUAGE over LANG", {"LANG=en_US.UTF-8", "LANGUAGE=de"}, "de"},
      {"LANGUAGE over LC_ALL", {"LC_ALL=de_DE.UTF-8", "LANGUAGE=fr"}, "fr"},
      {"LANGUAGE's list past a language not spoken", {"LANG=en_US.UTF-8", "LANGUAGE=es:fr"}, "fr"},
      {"an English system", {"LANG=en_US.UTF-8"}, "en"},
  };
  for (const EnvironmentRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // The host's own locale variables are removed first, so only the row's settings reach the
    // probe.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      environment.remove(QString::fromLatin1(variable));
    }
    for (const QString& variable : row.Variables) {
      // Split at the first '=': the name before it and the whole value after it.
      environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    }
    QProcess probe;
    probe.setProcessEnvironment(environment);
    // This test program itself; main sees the flag and prints the language instead of running the
    // tests.
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-window-language")});
    // Waits at most thirty seconds for the probe to exit.
    ASSERT_TRUE(probe.waitForFinished(30000));
    // trimmed drops the newline main writes after the code.
    EXPECT_EQ(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), QString::fromLatin1(row.Expected));
  }
}

// --- The window in each language -----------------------------------------------

// Every text a player reads in the menus, the panels and the instructions, by the
// part that shows it.
using ShownTexts = std::map<QString, QString>;

// Keyed by object name, so texts can be compared between languages. Submenus recurse and add their
// own title, and separators are skipped.
void AddMenuTexts(const QMenu& menu, ShownTexts& texts) {
  texts[menu.objectName()] = menu.title();
  for (const QAction* item : menu.actions()) {
    if (item->menu() != nullptr) {
      AddMenuTexts(*item->menu(), texts);
    } else if (!item->isSeparator()) {
      texts[item->objectName()] = item->text();
    }
  }
}

// The owner's window title goes under its own name, and each label and button, found at any depth,
// under owner/child.
void AddPartTexts(const QWidget& owner, ShownTexts& texts) {
  texts[owner.objectName()] = owner.windowTitle();
  for (const QLabel* label : owner.findChildren<QLabel*>()) {
    texts[owner.objectName() + '/' + label->objectName()] = label->text();
  }
  for (const QPushButton* button : owner.findChildren<QPushButton*>()) {
    texts[owner.objectName() + '/' + button->objectName()] = button->text();
  }
}

class WindowInLanguage : public WindowFixture {
 protected:
  void TearDown() override {
    // Removes and deletes every translator parented to the application, so the next test starts
    // untranslated.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    WindowFixture::TearDown();
  }

  // A window made anew in `code`, with every panel and the instructions shown.
  ShownTexts TextsIn(const QString& code) {
    // Set before the window is made, so its texts are built in that language.
    SpeakLanguage(*qApp, code);
    // Replaces the fixture's window.
    window = std::make_unique<MainWindow>(dialogs);
    window->show();
    StartNewGame();
    ShownTexts texts;
    texts[QStringLiteral("caption")] = window->windowTitle();
    for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
      AddMenuTexts(*menu, texts);
    }
    // The German and French tests read the first number as diamonds left and the second as lives
    // left.
    window->findChild<DiedPanel*>()->Show(3, 2);
    window->findChild<MessagePanel*>()->Show(Message::LevelComplete, {});
    Choose("mnuInstructions");
    // Read after the instructions window is opened, since frmInstructions is one of the parts
    // looked up.
    for (const char* part : {"pnlAbout", "pnlDied", "pnlComplete", "frmInstructions"}) {
      AddPartTexts(*Find(part), texts);
    }
    return texts;
  }

  // The texts of the English window that `code` shows as English does, less those
  // it writes the same.
  QStringList LeftInEnglish(const QString& code, const std::set<QString>& writtenAlike) {
    // English first, then the language checked; each call builds a new window and replaces the one
    // before.
    const ShownTexts english = TextsIn(QString::fromLatin1(English));
    const ShownTexts translated = TextsIn(code);
    QStringList left;
    for (const auto& [part, text] : english) {
      // Empty texts and those written alike in both languages are not counted.
      if (text.isEmpty() || writtenAlike.count(text) != 0) continue;
      const auto found = translated.find(part);
      // A part missing from the translated window counts as left in English, as does one whose
      // text did not change.
      if (found == translated.end() || found->second == text) left << part + QStringLiteral(": ") + text;
    }
    return left;
  }
};

// Names read alike in every language: the game's, its home page, the languages' own.
const std::set<QString> Names = {QStringLiteral("Gemrush"), QStringLiteral("http://www.example.org/gemrush/"),
                                 QStringLiteral("English"), QStringLiteral("Deutsch"), QString::fromUtf8("Français")};

// Adds the shared names to a language's own words written alike.
std::set<QString> With(std::set<QString> words) {
  words.insert(Names.begin(), Names.end());
  return words;
}

TEST_F(WindowInLanguage, GermanTranslatesEveryMenuAndPanelText) {
  // German writes these as English does; "Level" is the genre's word there too.
  const std::set<QString> alike = With(
      {QStringLiteral("OK"), QStringLiteral("Normal"), QStringLiteral("System"), QStringLiteral("Version 1.2"),
       QStringLiteral("Level &2"), QStringLiteral("Level &3"), QStringLiteral("Level &4"), QStringLiteral("Level &5"),
       QStringLiteral("Level &6"), QStringLiteral("Level &7"), QStringLiteral("Level &8")});
  const QStringList left = LeftInEnglish(QStringLiteral("de"), alike);
  // On failure it lists each part left in English as name: text, one per line.
  EXPECT_TRUE(left.isEmpty()) << "left in English:\n" << left.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Find<QMenu>("mnuFile")->title(), QStringLiteral("&Datei"));
  // The died panel shows the first number given to Show, 3.
  EXPECT_EQ(Text("lblDiamonds2"), QString::fromUtf8("Diamanten übrig: 3"));
}

TEST_F(WindowInLanguage, FrenchTranslatesEveryMenuAndPanelText) {
  const std::set<QString> alike =
      With({QStringLiteral("OK"), QStringLiteral("&Options"), QStringLiteral("Version 1.2"), QStringLiteral("Zoom &1x"),
            QStringLiteral("Zoom &2x"), QStringLiteral("Zoom &3x")});
  const QStringList left = LeftInEnglish(QStringLiteral("fr"), alike);
  EXPECT_TRUE(left.isEmpty()) << "left in English:\n" << left.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Find<QMenu>("mnuFile")->title(), QStringLiteral("&Fichier"));
  // French puts a space before the colon.
  EXPECT_EQ(Text("lblLives2"), QStringLiteral("Vies restantes : 2"));
}

// --- English as written ----------------------------------------------------------

struct CaptionRow {
  const char* Item;
  const char* Caption;
};

using EnglishMenus = WindowFixture;

TEST_F(EnglishMenus, ShowTheirCaptionsAsWritten) {
  const CaptionRow rows[] = {
      {"mnuFile", "&File"},
      {"mnuNewGame", "&New Game"},
      {"mnuJump", "&Jump To Level"},
      {"mnuLev2", "Level &2"},
      {"mnuLev8", "Level &8"},
      {"mnuOpen", "&Load User Level"},
      {"mnuOpenPack", "Open Level &Pack..."},
      {"mnuSaveReplay", "Save &Replay..."},
      {"mnuWatchReplay", "&Watch Replay..."},
      {"mnuStopWatching", "S&top Watching"},
      {"mnuNewLevel", "New Le&vel"},
      {"mnuEditLevel", "&Edit Level..."},
      {"mnuExit", "E&xit"},
      {"mnuOptions", "&Options"},
      {"mnuSound", "&Sound On"},
      {"mnuSpeed", "Speed"},
      {"mnuMax", "Maximum"},
      {"mnuFast", "Fast"},
      {"mnuNormal", "Normal"},
      {"mnuSlow", "Slow"},
      {"mnuLanguage", "&Language"},
      {"mnuLanguageSystem", "System"},
      {"mnuLanguage_de", "Deutsch"},
      {"mnuView", "&View"},
      {"mnuZoom2", "Zoom &2x"},
      {"mnuFullScreen", "&Full Screen"},
      {"mnuShowTimer", "Show &Timer"},
      {"mnuAbout", "&Help"},
      {"mnuInstructions", "&Instructions"},
      {"mnuWatchSolution", "Watch &Solution"},
      {"mnuRecords", "&Records..."},
      {"mnuAbout1", "&About"},
  };
  // Keyed by object name, so mnuAbout is looked up as the Help menu and mnuAbout1 as its About
  // item.
  ShownTexts texts;
  for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    AddMenuTexts(*menu, texts);
  }
  for (const CaptionRow& row : rows) {
    SCOPED_TRACE(row.Item);
    // A missing item reads as an empty string through operator[], so it fails rather than being
    // skipped.
    EXPECT_EQ(texts[QString::fromLatin1(row.Item)], QString::fromUtf8(row.Caption));
  }
}

// --- Options > Language ----------------------------------------------------------

using LanguageMenu = WindowFixture;

TEST_F(LanguageMenu, KeepsTheChoiceForTheNextStartAndSaysSo) {
  // With no choice kept, System is ticked at start.
  EXPECT_TRUE(Find<QAction>("mnuLanguageSystem")->isChecked());
  Choose("mnuLanguage_de");
  EXPECT_EQ(ChosenLanguage(), QStringLiteral("de"));
  EXPECT_TRUE(Find<QAction>("mnuLanguage_de")->isChecked());
  EXPECT_FALSE(Find<QAction>("mnuLanguageSystem")->isChecked());
  // The change is told in an information box and does not apply until the next start.
  EXPECT_EQ(dialogs.Informations, Texts{QStringLiteral("The game will speak Deutsch from its next start.")});
  // The next window starts with the choice ticked; System forgets it.
  window = std::make_unique<MainWindow>(dialogs);
  EXPECT_TRUE(Find<QAction>("mnuLanguage_de")->isChecked());
  Choose("mnuLanguageSystem");
  // Choosing System forgets the choice, and the kept value becomes empty.
  EXPECT_EQ(ChosenLanguage(), QString());
  EXPECT_EQ(dialogs.Informations.back(),
            QStringLiteral("The game will speak the system's language from its next start."));
}

}  // namespace
