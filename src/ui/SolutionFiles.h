#pragma once

#include <QString>
#include <QStringList>

namespace gemrush {

// Where the winning key scripts of the built-in levels are looked for, in order:
// installed with the game (share/gemrush/levels/solutions beside the program's
// bin folder), then the source tree the program was built from, for a build that
// is run where it was built.
QStringList SolutionFolders();

// The winning key script of built-in level `level` (levelN.keys) in the first
// folder that holds it; empty when none does.
QString SolutionFile(int level);

}  // namespace gemrush
