/*
 * Writes the bytes through QSaveFile, so only a committed write replaces the file; otherwise the
 * user sees an error.
 */
#include "ui/FileWriting.h"

#include <QCoreApplication>
#include <QSaveFile>

#include "ui/Dialogs.h"

namespace gemrush {

bool WriteWholeFile(QWidget* owner, Dialogs& dialogs, const QString& path, std::string_view bytes) {
  QSaveFile file(path);
  // The checks stop at the first failure, so errorString names the step that failed.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), static_cast<qint64>(bytes.size())) >= 0 &&
      file.commit()) {
    return true;
  }
  dialogs.ShowError(
      owner,
      QCoreApplication::translate("gemrush::FileWriting", "Cannot write \"%1\": %2").arg(path, file.errorString()));
  return false;
}

}  // namespace gemrush
