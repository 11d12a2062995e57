#include "play/KeyScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "play/TextEscapes.h"

namespace gemrush {

namespace {

constexpr std::size_t ReadChunkBytes = 64 * 1024;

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
  if (reason.empty()) return true;
  error = KeyFileFailure(path, reason);
  return false;
}

}  // namespace gemrush
