/*
 * Reads a whole level file through ReadPlainFile under the 1 MiB limit, gathering its chunks into
 * one string, and turns a failure into the message the game shows.
 */
#include "world/LevelFile.h"

#include "world/PlainFile.h"

namespace gemrush {

std::optional<std::string> ReadLevelFileBytes(const std::string& path, std::string& failure) {
  constexpr std::string_view TooLarge = "larger than 1 MiB, too large for a level file";
  std::string bytes;
  std::string reason;
  // Returning true asks for every chunk up to the end of the file.
  const auto take = [&bytes](std::string_view chunk) {
    bytes += chunk;
    return true;
  };
  switch (ReadPlainFile(path, MaxLevelFileBytes, TooLarge, take, reason)) {
    case PlainFileRead::Read: return bytes;
    // `failure` is written only on a failure and stays untouched on success.
    case PlainFileRead::NotOpened: failure = "Cannot open \"" + path + "\": " + reason; break;
    case PlainFileRead::NotRead: failure = "Cannot read \"" + path + "\": " + reason; break;
  }
  return std::nullopt;
}

}  // namespace gemrush
