/*
 * Reads the command line's words for the modes and reads key script files. ArgumentReader's Value,
 * Count and ReadSource build on Take and AtEnd. They report mistakes through Fail, which writes
 * one line ending "(see --help)" and returns nothing, so callers can return it directly.
 * ReadKeyScriptFile opens only regular files no larger than MaxKeyScriptBytes and reads them in 64
 * KiB chunks. On any failure it gives an error message naming the file.
 */
#include "cli/SourceArguments.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "play/TextEscapes.h"
#include "world/BuiltinLevels.h"

namespace gemrush {

std::nullopt_t ArgumentReader::Fail(const std::string& message) {
  err_ << "gemrush: " << message << " (see --help)\n";
  return std::nullopt;
}

std::optional<std::string> ArgumentReader::Value(const std::string& option) {
  if (AtEnd()) return Fail(option + " needs a value");
  return Take();
}

std::optional<std::int64_t> ArgumentReader::Count(const std::string& option) {
  const auto value = Value(option);
  if (!value) return std::nullopt;
  std::int64_t number = 0;
  // The whole word must parse and must not be negative: "12" gives 12, while "12x", "-3", an empty
  // word or a number beyond int64 are refused, quoting the word.
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
  if (error != std::errc() || end != value->data() + value->size() || number < 0) {
    return Fail(option + " needs a whole number, not \"" + *value + "\"");
  }
  return number;
}

bool ArgumentReader::ReadSource(LevelSource& source) {
  // The source must be the first word: a word not starting with "--" is a level file path, and
  // "--level" takes a count that must lie between FirstLevel and LastLevel.
  if (AtEnd()) return Fail("a level file or --level N is needed"), false;
  const std::string word = Take();
  if (word != "--level") {
    // Any other option in first place is refused rather than taken as a file name.
    if (word.starts_with("--")) return Fail("a level file or --level N must come first, not " + word), false;
    source.Path = word;
    return true;
  }
  const auto level = Count("--level");
  if (!level) return false;
  if (*level < FirstLevel || *level > LastLevel) return Fail("--level takes 1 to 8"), false;
  source.Level = static_cast<int>(*level);
  return true;
}

namespace {

constexpr std::size_t ReadChunkBytes = 64 * 1024;

// The path is passed through OneLine before it is quoted in the message.
std::string KeyFileFailure(const std::string& path, std::string_view reason) {
  return "cannot read key script file \"" + OneLine(path) + "\": " + std::string(reason);
}

std::string TooLarge() {
  return "larger than " + std::to_string(MaxKeyScriptBytes) + " bytes, too large for a key script";
}

// Opens a plain file, as the level files are opened: a FIFO or a device could block
// or never end, so O_NONBLOCK keeps the open from waiting and fstat turns them away.
int OpenPlainFile(const std::string& path, std::string& reason) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    reason = std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    reason = std::strerror(EISDIR);
  } else if (!S_ISREG(status.st_mode)) {
    reason = "Not a regular file";
  } else if (static_cast<std::uintmax_t>(status.st_size) > MaxKeyScriptBytes) {
    reason = TooLarge();
  } else {
    return descriptor;
  }
  ::close(descriptor);
  return -1;
}

}  // namespace

bool ReadKeyScriptFile(const std::string& path, std::string& text, std::string& error) {
  std::string reason;
  const int descriptor = OpenPlainFile(path, reason);
  if (descriptor < 0) {
    error = KeyFileFailure(path, reason);
    return false;
  }
  text.clear();
  std::array<char, ReadChunkBytes> chunk{};
  for (;;) {
    const ssize_t count = ::read(descriptor, chunk.data(), chunk.size());
    // A read interrupted by a signal is retried rather than treated as an error.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      reason = std::strerror(errno);
      break;
    }
    if (count == 0) break;
    // The file may have grown since it was measured.
    if (text.size() + static_cast<std::size_t>(count) > MaxKeyScriptBytes) {
      reason = TooLarge();
      break;
    }
    text.append(chunk.data(), static_cast<std::size_t>(count));
  }
  ::close(descriptor);
  // An empty reason means the read reached end of file; every path has already closed the
  // descriptor.
  if (reason.empty()) return true;
  error = KeyFileFailure(path, reason);
  return false;
}

}  // namespace gemrush
