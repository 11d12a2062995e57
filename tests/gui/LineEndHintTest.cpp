#include "WindowFixture.h"
#include "support/TempLevelFile.h"

using namespace gemrush;

namespace {

using LineEndHint = WindowFixture;

// The game's message stays as it is; a file with LF line ends is told why it was
// refused on the line under it.
TEST_F(LineEndHint, ARefusedFileWithLfLineEndsIsToldWhyUnderTheGamesMessage) {
  struct Row {
    const char* Name;
    const char* Bytes;
    QString Shown;
  };
  const QString hint = QStringLiteral("The file's lines end with LF alone; the game reads CR or CR LF line ends.");
  const Row rows[] = {
      {"LF line ends", "#####\n#Rd #\n#####\n", QStringLiteral("Error.  Illegal character \n\n") + hint},
      {"CR LF line ends", "#####\r\n#Rx #\r\n#####\r\n", QStringLiteral("Error.  Illegal character x")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TempLevelFile file(row.Bytes);
    dialogs.Informations.clear();
    dialogs.FileAnswers.push_back(QString::fromStdString(file.Path()));
    Choose("mnuOpen");
    EXPECT_EQ(dialogs.Informations, Texts{row.Shown});
    EXPECT_FALSE(World().LevelReady);
    Silence();
  }
}

}  // namespace
