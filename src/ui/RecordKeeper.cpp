/*
 * Keeps one RecordBook in the records folder under the application data folder, loads it once on
 * construction, and turns each completed run into the lines the Level Complete panel shows.
 */
#include "ui/RecordKeeper.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <iostream>

#include "play/GameTexts.h"
#include "play/Session.h"
#include "ui/QtText.h"

namespace gemrush {

namespace {

std::string RecordsFolderPath() {
  return QFile::encodeName(QDir(ApplicationDataFolder()).filePath(QStringLiteral("records"))).toStdString();
}

}  // namespace

QString ApplicationDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

RecordKeeper::RecordKeeper() : book_(RecordsFolderPath()) { book_.Load(std::cerr); }

QStringList RecordKeeper::OfferCompletedRun(const Session& session) {
  // The run is dated today in ISO form; when no run comes back, there are no notes.
  const auto run = CompletedRun(session, QDate::currentDate().toString(Qt::ISODate).toStdString());
  if (!run) return {};
  QStringList notes{ToQString(ThisRunText(run->Ticks, TranslatedGameText))};
  std::string error;
  const RecordVerdict verdict = book_.Offer(*run, *session.LevelInPlay(), error);
  // A failed write is only reported, and the notes still come back.
  if (!error.empty()) std::cerr << "gemrush: the record was not kept: " << error << '\n';
  if (verdict.Best) {
    notes << ToQString(verdict.NewRecord ? NewRecordText(verdict.Best->Ticks, TranslatedGameText)
                                         : KeptRecordText(verdict.Best->Ticks, TranslatedGameText));
  }
  return notes;
}

}  // namespace gemrush
