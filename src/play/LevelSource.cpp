/*
 * Names a level for the command line: a built-in one by number, a file by its shown name, escaped
 * to one line.
 */
#include "play/LevelSource.h"

#include "play/TextEscapes.h"

namespace gemrush {

std::string BuiltinLevelName(int level) { return "level " + std::to_string(level); }

std::string SourceName(const LevelSource& source) {
  return source.IsBuiltin() ? BuiltinLevelName(*source.Builtin()) : OneLine(source.NameShown());
}

}  // namespace gemrush
