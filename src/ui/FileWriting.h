#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace gemrush {

class Dialogs;

// Writes `bytes` to `path` whole or not at all: a failed write leaves an older file
// as it was. A failure is shown in an error box that names the file; false then.
bool WriteWholeFile(QWidget* owner, Dialogs& dialogs, const QString& path, std::string_view bytes);

}  // namespace gemrush
