/*
 * Finds the key files that hold level solutions. SolutionFolders lists two places to search in
 * order: the installed folder, resolved against the program's own folder, then the source folder
 * the build came from. KeysFileOf gives the name a level's key file should have. SolutionFile
 * builds the name for a built-in level and returns it from the first folder that holds it.
 */
#include "ui/SolutionFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gemrush {

QStringList SolutionFolders() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  // cleanPath folds any ".." segments left after joining the installed path onto the program's
  // folder, so the result is a plain path.
  return {QDir::cleanPath(programFolder.filePath(QStringLiteral(GEMRUSH_INSTALLED_SOLUTIONS))),
          QStringLiteral(GEMRUSH_SOURCE_SOLUTIONS)};
}

QString KeysFileOf(const LevelSource& level) {
  const QString suffix = QStringLiteral(".") + QString::fromLatin1(KeysFileSuffix);
  // A built-in level has a bare file name, with no folder: level 3 gives "level3.keys", and
  // SolutionFile puts each search folder in front of it.
  if (level.IsBuiltin()) return QStringLiteral("level%1").arg(*level.Builtin()) + suffix;
  const QFileInfo file(QFile::decodeName(level.NameShown().c_str()));
  // completeBaseName drops only the last suffix, so "/maps/cave.v2.glv" gives "/maps/cave.v2.keys"
  // in the same folder.
  return file.absoluteDir().filePath(file.completeBaseName() + suffix);
}

QString SolutionFile(int level) {
  const QString name = KeysFileOf(LevelSource::BuiltinLevel(level));
  for (const QString& folder : SolutionFolders()) {
    const QFileInfo file(QDir(folder).filePath(name));
    // isFile turns down a folder of that name; a missing file moves the search on to the next
    // folder.
    if (file.isFile()) return file.filePath();
  }
  return {};
}

}  // namespace gemrush
