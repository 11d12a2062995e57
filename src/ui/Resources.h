#pragma once

#include <QString>
#include <string_view>

#include "ui/QtText.h"

namespace gemrush {

// Where assets/gemrush.qrc puts the pictures and sounds, by the names the game uses.
inline QString SpriteResource(std::string_view name) {
  return QStringLiteral(":/sprites/") + ToQString(name) + QStringLiteral(".png");
}

inline QString CueResource(std::string_view name) {
  return QStringLiteral(":/sounds/") + ToQString(name) + QStringLiteral(".wav");
}

inline QString IconResource() { return QStringLiteral(":/icon.png"); }

}  // namespace gemrush
