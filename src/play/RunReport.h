#pragma once

#include <ostream>

#include "play/HeadlessGame.h"

namespace gemrush {

// The final state of a headless run as one JSON object.
void WriteJsonReport(const HeadlessGame& game, std::ostream& out);

// A short summary and the level area as text.
void WriteTextReport(const HeadlessGame& game, std::ostream& out);

}  // namespace gemrush
