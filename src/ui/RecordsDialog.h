#pragma once

#include <QDialog>

#include "play/Record.h"

class QTableWidget;

namespace gemrush {

class RecordBook;

// Help > Records...: each level played, built-in and user, with its record, the lives
// it lost, its date, and a button that watches its replay.
class RecordsDialog : public QDialog {
  Q_OBJECT

 public:
  RecordsDialog(const RecordBook& book, QWidget* parent);

 signals:
  // Watch was pressed on the record's row.
  void watchRequested(const gemrush::Record& record);

 private:
  QTableWidget* table_ = nullptr;
};

// How the records list and the status line name a record's level: "Level 3", or the
// level file's name.
QString RecordLevelName(const Record& record);

// The level a record can be watched on now: the built-in level, or the file it was
// played from while that still holds the same bytes; nothing otherwise, with `why`.
std::optional<LevelSource> WatchableSource(const Record& record, QString& why);

}  // namespace gemrush
