/*
 * Reads a key file's text for the level in play. It strips a byte order mark, reads the optional
 * header, refuses a header that names another level, and then parses the key script, with each
 * refusal leaving its reason in `error`. KeyFileText writes the header line ahead of the formatted
 * script.
 */
#include "play/KeyFile.h"

#include "play/KeyScriptFile.h"

namespace gemrush {

namespace {

std::string OtherLevel(const KeyFileLevel& named, const KeyFileLevel& inPlay) {
  std::string text = "the keys are for " + LevelName(named) + ", not for " + LevelName(inPlay) + ", the level in play";
  const auto* namedFile = std::get_if<LevelFile>(&named);
  const auto* fileInPlay = std::get_if<LevelFile>(&inPlay);
  // The levels compared unequal, so a file name shared by both means the file in play is not the
  // one the keys were made on.
  if (namedFile != nullptr && fileInPlay != nullptr && namedFile->Name == fileInPlay->Name) {
    text += " (the file has been changed since)";
  }
  return text;
}

}  // namespace

std::optional<KeyFile> ReadKeyFile(std::string_view text, const KeyFileLevel& inPlay, std::string& error) {
  text = WithoutByteOrderMark(text);
  HeaderReading reading = ReadKeyFileHeader(text);
  if (!reading.Error.empty()) {
    error = std::move(reading.Error);
    return std::nullopt;
  }
  // A plain script, with no header, is played on whatever level is in play.
  if (reading.Header && reading.Header->Level != inPlay) {
    error = OtherLevel(reading.Header->Level, inPlay);
    return std::nullopt;
  }
  auto script = ParseKeyScript(text, error);
  if (!script) return std::nullopt;
  return KeyFile{std::move(reading.Header), std::move(*script)};
}

std::optional<KeyFile> OpenKeyFile(const std::string& path, const KeyFileLevel& inPlay, std::string& error) {
  std::string text;
  if (!ReadKeyScriptFile(path, text, error)) return std::nullopt;
  return ReadKeyFile(text, inPlay, error);
}

std::string KeyFileText(const KeyFileHeader& header, const KeyScript& script) {
  return KeyFileHeaderLine(header) + FormatKeyScript(script);
}

}  // namespace gemrush
