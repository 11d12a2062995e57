#pragma once

#include <QString>
#include <QStringList>

#include "play/LevelSource.h"

namespace gemrush {

// The suffix of key files: solutions, replays, the editor's proofs.
inline constexpr const char* KeysFileSuffix = "keys";

// The key file named after a level: levelN.keys for built-in level N, as in the
// solutions folder; NAME.keys beside a level file NAME.glv, where the level editor
// saves its proofs and Watch Solution looks.
QString KeysFileOf(const LevelSource& level);

// Where the winning key scripts of the built-in levels are looked for, in order:
// installed with the game (share/gemrush/levels/solutions beside the program's
// games folder), then the source tree the program was built from, for a build that
// is run where it was built.
QStringList SolutionFolders();

// The winning key script of built-in level `level` (levelN.keys) in the first
// folder that holds it; empty when none does.
QString SolutionFile(int level);

}  // namespace gemrush
