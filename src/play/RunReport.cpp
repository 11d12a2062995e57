/*
 * Writes a finished headless run's final state in one of two forms. The first is a single JSON
 * object whose keys always come in the same order. The second is a short text summary followed by
 * the level's rows, with the player drawn as R. Both read the World, the recording host and the
 * session title through the HeadlessGame, and both trim trailing spaces from each row.
 */
#include "play/RunReport.h"

#include <algorithm>
#include <string>

#include "play/GameTexts.h"
#include "play/TextEscapes.h"

namespace gemrush {

namespace {

std::string Pair(int x, int y) { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

std::string RowText(const World& world, int y) {
  std::string row(world.Map[y].begin() + FirstColumn, world.Map[y].end());
  // A row of only spaces has no last non-space; npos plus one wraps to zero and the row becomes
  // empty.
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

const char* Bool(bool value) { return value ? "true" : "false"; }

}  // namespace

void WriteJsonReport(const HeadlessGame& game, std::ostream& out) {
  const World& world = game.State();
  const RecordingHost& host = game.Host();
  out << "{\n";
  out << "  \"ticks\": " << game.TicksRun() << ",\n";
  out << "  \"outcome\": \"" << OutcomeName(game.Outcome()) << "\",\n";
  out << "  \"levelReady\": " << Bool(world.LevelReady) << ",\n";
  out << "  \"currentLevel\": " << world.CurrentLevel << ",\n";
  out << "  \"mapWidth\": " << world.MapWidth << ",\n";
  out << "  \"mapHeight\": " << world.MapHeight << ",\n";
  out << "  \"title\": " << JsonString(game.Flow().Title()) << ",\n";
  // Only the first message shown is reported, and JSON null when there was none.
  out << "  \"message\": " << (host.Messages.empty() ? "null" : JsonString(host.Messages.front())) << ",\n";
  out << "  \"player\": " << Pair(world.PlayerX, world.PlayerY) << ",\n";
  out << "  \"start\": " << Pair(world.StartX, world.StartY) << ",\n";
  out << "  \"diamondsLeft\": " << world.DiamondsLeft << ",\n";
  out << "  \"playerKilled\": " << Bool(world.PlayerKilled) << ",\n";
  out << "  \"moveDir\": " << Code(world.MoveDir) << ",\n";
  out << "  \"lives\": " << world.Lives << ",\n";
  out << "  \"spirits\": [";
  // Spirit slots are numbered from 1, so slot 0 is not reported; the same holds for transporter
  // targets below.
  for (int slot = 1; slot <= world.SpiritCount; ++slot) {
    out << (slot > 1 ? ", " : "") << "{\"x\": " << world.SpiritX[slot] << ", \"y\": " << world.SpiritY[slot]
        << ", \"dir\": " << Code(world.SpiritDir[slot]) << ", \"active\": " << Bool(world.SpiritActive[slot]) << "}";
  }
  out << "],\n";
  out << "  \"targets\": [";
  for (int target = 1; target <= TransporterCount; ++target) {
    out << (target > 1 ? ", " : "") << Pair(world.TargetX[target], world.TargetY[target]);
  }
  out << "],\n";
  out << "  \"cues\": [";
  for (std::size_t i = 0; i < host.Cues.size(); ++i)
    out << (i > 0 ? ", " : "") << '"' << CueSoundName(host.Cues[i]) << '"';
  out << "],\n";
  out << "  \"rows\": [\n";
  // Rows run from FirstRow to MapHeight + 2, capped at LastRow; the last one written takes no
  // comma, so the array stays valid JSON.
  const int lastRow = std::min(LastRow, world.MapHeight + 2);
  for (int y = FirstRow; y <= lastRow; ++y) {
    out << "    " << JsonString(RowText(world, y)) << (y < lastRow ? ",\n" : "\n");
  }
  out << "  ]\n}\n";
}

void WriteTextReport(const HeadlessGame& game, std::ostream& out) {
  const World& world = game.State();
  out << "outcome: " << OutcomeName(game.Outcome()) << " after " << game.TicksRun() << " ticks\n";
  out << "title: " << OneLine(game.Flow().Title()) << '\n';
  if (!game.Host().Messages.empty()) out << "message: " << OneLine(game.Host().Messages.front()) << '\n';
  out << "player: (" << world.PlayerX << ", " << world.PlayerY << ")  diamonds left: " << world.DiamondsLeft
      << "  spirits active: "
      << std::count(world.SpiritActive.begin() + 1,
                    world.SpiritActive.begin() + 1 + std::min(world.SpiritCount, SpiritSlots), true)
      << '\n';
  const int lastRow = std::min(world.MapHeight - LevelBottomMargin, LastRow);
  const int lastColumn = std::min(world.MapWidth, LastColumn);
  for (int y = LevelTop; y <= lastRow; ++y) {
    // std::max keeps the range from running backwards when the last column falls left of
    // LevelLeft; such a row comes out empty.
    std::string row(world.Map[y].begin() + LevelLeft, world.Map[y].begin() + std::max(LevelLeft, lastColumn + 1));
    // R marks the player only when it stands in a shown column, so the index stays inside the row.
    if (y == world.PlayerY && world.PlayerX >= LevelLeft && world.PlayerX <= lastColumn)
      row[world.PlayerX - LevelLeft] = 'R';
    row.erase(row.find_last_not_of(' ') + 1);
    out << row << '\n';
  }
}

}  // namespace gemrush
