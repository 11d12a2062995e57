/*
 * Fills a read-only table with one row per record, in the book's order, with a Watch button on
 * each row that is enabled only when WatchableSource finds the level the record was played on.
 * Pressing Watch closes the dialog and emits watchRequested with that row's record; Close rejects
 * the dialog.
 */
#include "ui/RecordsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "play/GameTexts.h"
#include "play/RecordBook.h"
#include "ui/QtText.h"

namespace gemrush {

namespace {

// The column order matches the header labels; ColumnCount is the number of columns.
enum Column { LevelColumn, TicksColumn, TimeColumn, LivesColumn, DateColumn, WatchColumn, ColumnCount };

}  // namespace

QString RecordLevelName(const Record& record) {
  if (const auto* builtin = std::get_if<NumberedLevel>(&record.Level)) {
    return RecordsDialog::tr("Level %1").arg(builtin->Number);
  }
  return ToQString(std::get<LevelFile>(record.Level).Name);
}

namespace {

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // The flags hold only ItemIsEnabled, so the cell can be neither selected nor edited.
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

std::optional<LevelSource> WatchableSource(const Record& record, QString& why) {
  if (const auto* builtin = std::get_if<NumberedLevel>(&record.Level))
    return LevelSource::BuiltinLevel(builtin->Number);
  const LevelSource source = LevelSource::File(record.LevelPath);
  std::string error;
  // The file is loaded afresh and its level compared with the record's; a file that fails to load,
  // whatever the error, counts as changed.
  const auto level = LevelOfSource(source, error);
  if (level && *level == record.Level) return source;
  why = RecordsDialog::tr("The level is no longer at %1 as it was played.").arg(ToQString(record.LevelPath));
  return std::nullopt;
}

RecordsDialog::RecordsDialog(const RecordBook& book, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("recordsDialog"));
  setWindowTitle(tr("Records"));
  const auto& records = book.All();
  table_ = new QTableWidget(static_cast<int>(records.size()), ColumnCount, this);
  table_->setObjectName(QStringLiteral("recordsTable"));
  table_->setHorizontalHeaderLabels({tr("Level"), tr("Ticks"), tr("Time"), tr("Lives lost"), tr("Date"), QString()});
  table_->verticalHeader()->hide();
  for (int row = 0; row < table_->rowCount(); ++row) {
    const Record& record = records[static_cast<std::size_t>(row)];
    table_->setItem(row, LevelColumn, Cell(RecordLevelName(record)));
    table_->setItem(row, TicksColumn, Cell(ToQString(WithThousands(record.Ticks))));
    table_->setItem(row, TimeColumn, Cell(ToQString(NormalSpeedTime(record.Ticks))));
    table_->setItem(row, LivesColumn, Cell(QString::number(record.LivesLost())));
    table_->setItem(row, DateColumn, Cell(ToQString(record.Date)));
    auto* watch = new QPushButton(tr("Watch"), table_);
    watch->setObjectName(QStringLiteral("watchRecord%1").arg(row));
    QString why;
    if (!WatchableSource(record, why)) {
      watch->setEnabled(false);
      watch->setToolTip(why);
    }
    // The record is captured by value, so the signal carries a copy after the dialog has closed;
    // accept runs first, so the dialog is shut before the signal is emitted.
    connect(watch, &QPushButton::clicked, this, [this, record] {
      accept();
      emit watchRequested(record);
    });
    table_->setCellWidget(row, WatchColumn, watch);
  }
  table_->resizeColumnsToContents();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  // With no records the table is hidden and only Close remains.
  if (records.empty()) table_->hide();
  layout->addWidget(table_);
  layout->addWidget(buttons);
  resize(560, 300);
}

}  // namespace gemrush
