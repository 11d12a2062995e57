/*
 * Reads a key script file whole through ReadPlainFile, appending each chunk to `text`. Any outcome
 * but a full read becomes an error that names the path, on one line, and the reason given.
 */
#include "play/KeyScriptFile.h"

#include "play/TextEscapes.h"
#include "world/PlainFile.h"

namespace gemrush {

bool ReadKeyScriptFile(const std::string& path, std::string& text, std::string& error) {
  const std::string tooLarge =
      "larger than " + std::to_string(MaxKeyScriptBytes) + " bytes, too large for a key script";
  text.clear();
  std::string reason;
  const auto take = [&text](std::string_view chunk) {
    text += chunk;
    return true;
  };
  if (ReadPlainFile(path, MaxKeyScriptBytes, tooLarge, take, reason) == PlainFileRead::Read) {
    return true;
  }
  error = "cannot read key script file \"" + OneLine(path) + "\": " + reason;
  return false;
}

}  // namespace gemrush
