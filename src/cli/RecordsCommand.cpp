/*
 * Lists the stored records as an aligned text table or as a JSON array. RunRecordsCommand accepts
 * either no arguments or exactly "--json". It loads the record book from the folder given, and
 * load problems go to the error stream. The listing still follows and the status is ExitOk.
 */
#include <iomanip>

#include "cli/CommandLine.h"
#include "play/GameTexts.h"
#include "play/TextEscapes.h"

namespace gemrush {

namespace {

void WriteTable(const std::vector<Record>& records, std::ostream& out) {
  // The level column is as wide as the longest one-line level name and never narrower than its
  // heading; names of 5 and 12 characters give width 12, so the ticks column starts at the same
  // place on every row.
  std::size_t width = std::string("level").size();
  for (const Record& record : records) width = std::max(width, OneLine(LevelName(record.Level)).size());
  const auto row = [&](std::string_view level, std::string_view ticks, std::string_view time, std::string_view lives,
                       std::string_view date) {
    out << std::left << std::setw(static_cast<int>(width)) << level << "  " << std::right << std::setw(9) << ticks
        << "  " << std::setw(10) << time << "  " << std::setw(10) << lives << "  " << date << '\n';
  };
  row("level", "ticks", "time", "lives lost", "date");
  for (const Record& record : records) {
    row(OneLine(LevelName(record.Level)), WithThousands(record.Ticks), NormalSpeedTime(record.Ticks),
        std::to_string(record.LivesLost()), record.Date);
  }
}

void WriteJson(const std::vector<Record>& records, std::ostream& out) {
  out << '[';
  for (std::size_t index = 0; index < records.size(); ++index) {
    const Record& record = records[index];
    out << (index == 0 ? "" : ",") << "\n  {\"level\": ";
    // A record's level is a variant: a built-in level is written as its bare number, and a level
    // file as an object holding its name and digest.
    if (const auto* builtin = std::get_if<NumberedLevel>(&record.Level)) {
      out << builtin->Number;
    } else {
      const auto& file = std::get<LevelFile>(record.Level);
      out << "{\"file\": " << JsonString(file.Name) << ", \"sha256\": " << JsonString(file.Digest) << '}';
    }
    out << ", \"ticks\": " << record.Ticks << ", \"time\": " << JsonString(NormalSpeedTime(record.Ticks))
        << ", \"lives_lost\": " << record.LivesLost() << ", \"date\": " << JsonString(record.Date)
        << ", \"played_from\": " << JsonString(record.LevelPath) << '}';
  }
  // With no records the output is "[]" on one line; otherwise each object was written on its own
  // line after "[", so the closing bracket gets its own line too.
  out << (records.empty() ? "]\n" : "\n]\n");
}

}  // namespace

int RunRecordsCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                      const std::string& folder) {
  // Any other argument list, "--json" followed by more words included, is a usage error naming the
  // first argument.
  const bool json = args.size() == 1 && args.front() == "--json";
  if (!args.empty() && !json) {
    Complain(err, "unknown option for --records: " + args.front() + " (see --help)");
    return ExitUsage;
  }
  RecordBook book(folder);
  book.Load(err);
  if (json) {
    WriteJson(book.All(), out);
  } else {
    WriteTable(book.All(), out);
  }
  return ExitOk;
}

}  // namespace gemrush
