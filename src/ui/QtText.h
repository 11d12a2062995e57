#pragma once

#include <QString>
#include <string_view>

namespace gemrush {

// The rules speak UTF-8 string views; the window speaks QString.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace gemrush
