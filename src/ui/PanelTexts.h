#pragma once

#include <QString>

namespace gemrush {

// "Diamonds Left: n" and "Lives Left: n" on the about and died panels; a count of
// nothing leaves the label empty rather than showing 0 (or the -1 of no game yet).
QString DiamondsLeftText(int diamondsLeft);
QString LivesLeftText(int lives);

}  // namespace gemrush
