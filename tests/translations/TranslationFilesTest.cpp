#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <vector>

// The .ts files against the code: every text marked in src/ has a German and a
// French translation, finished and not empty, that keeps what the program fills in
// and what the menus' access keys need. The texts are taken afresh from the sources
// by lupdate, so a text added to the code without a translation fails here, not only
// one left unfinished in the files.

namespace {

struct Message {
  QString Context;
  QString Source;
  QString Translation;
  bool Finished = true;
};

std::vector<Message> ReadTs(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      message = Message{context, {}, {}, true};
    } else if (name == QLatin1String("source")) {
      message.Source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      message.Finished = type.isEmpty();
      message.Translation = xml.readElementText();
      messages.push_back(message);
    }
  }
  return messages;
}

// The translations of the repository brought up to date with the sources, in a
// scratch folder; the repository's own files are left as they are.
std::vector<Message> UpdatedTranslations(const QTemporaryDir& scratch, const QString& language) {
  const QString name = QStringLiteral("gemrush_%1.ts").arg(language);
  const QString copy = scratch.filePath(name);
  QFile::copy(QDir(QStringLiteral(GEMRUSH_SOURCE_DIR "/translations")).filePath(name), copy);
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  QProcess lupdate;
  lupdate.setWorkingDirectory(QStringLiteral(GEMRUSH_SOURCE_DIR));
  lupdate.start(QStringLiteral(GEMRUSH_LUPDATE),
                {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                 QStringLiteral("-no-obsolete"), QStringLiteral("src"), QStringLiteral("-ts"), copy});
  if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) {
    ADD_FAILURE() << "lupdate failed: " << lupdate.readAllStandardError().toStdString();
    return {};
  }
  return ReadTs(copy);
}

QString Where(const Message& message) { return message.Context + QStringLiteral(": ") + message.Source; }

// The places a text fills in (%1 to %9), each counted.
std::map<QString, int> Places(const QString& text) {
  static const QRegularExpression place(QStringLiteral("%[1-9]"));
  std::map<QString, int> places;
  for (const auto& match : place.globalMatch(text)) ++places[match.captured()];
  return places;
}

// "&&" is an ampersand shown; a single "&" marks the access key.
int AccessKeys(const QString& text) {
  QString marks = text;
  marks.remove(QStringLiteral("&&"));
  return static_cast<int>(marks.count(QLatin1Char('&')));
}

class TranslationFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFiles, TranslateEveryTextOfTheCode) {
  const QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const std::vector<Message> messages = UpdatedTranslations(scratch, QString::fromLatin1(GetParam()));
  ASSERT_FALSE(messages.empty());
  QStringList untranslated;
  for (const Message& message : messages) {
    if (!message.Finished || message.Translation.trimmed().isEmpty()) untranslated << Where(message);
  }
  EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QLatin1Char('\n')).toStdString();
}

TEST_P(TranslationFiles, KeepWhatTheProgramFillsInAndTheAccessKeys) {
  const std::vector<Message> messages =
      ReadTs(QStringLiteral(GEMRUSH_SOURCE_DIR "/translations/gemrush_%1.ts").arg(QString::fromLatin1(GetParam())));
  ASSERT_FALSE(messages.empty());
  QStringList broken;
  for (const Message& message : messages) {
    if (Places(message.Translation) != Places(message.Source)) broken << QStringLiteral("places of ") + Where(message);
    if (AccessKeys(message.Translation) != AccessKeys(message.Source)) {
      broken << QStringLiteral("access keys of ") + Where(message);
    }
  }
  EXPECT_TRUE(broken.isEmpty()) << broken.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, TranslationFiles, ::testing::Values("de", "fr"));

}  // namespace
