#include "ui/SolutionFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace gemrush {

QStringList SolutionFolders() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  return {QDir::cleanPath(programFolder.filePath(QStringLiteral(GEMRUSH_INSTALLED_SOLUTIONS))),
          QStringLiteral(GEMRUSH_SOURCE_SOLUTIONS)};
}

QString SolutionFile(int level) {
  const QString name = QStringLiteral("level%1.keys").arg(level);
  for (const QString& folder : SolutionFolders()) {
    const QFileInfo file(QDir(folder).filePath(name));
    if (file.isFile()) return file.filePath();
  }
  return {};
}

}  // namespace gemrush
