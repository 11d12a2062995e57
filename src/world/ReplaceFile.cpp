#include "world/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace gemrush {

namespace {

// Writes all of `text`; false with errno set when some of it could not be written.
bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(descriptor, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// For something that is not a plain file (a device, a pipe, /dev/stdout) there is no
// old content to keep, and renaming over it would replace the device itself.
bool WriteInPlace(const std::string& path, std::string_view text, std::string& reason) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (descriptor < 0) {
    reason = std::strerror(errno);
    return false;
  }
  bool done = WriteAll(descriptor, text);
  int error = done ? 0 : errno;
  if (::close(descriptor) != 0 && done) {
    done = false;
    error = errno;
  }
  if (!done) reason = std::strerror(error);
  return done;
}

constexpr mode_t PermissionBits = 07777;
// What a new file gets before the umask: read and write for everyone, as for a file
// the shell creates.
constexpr mode_t NewFilePermissions = 0666;

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return NewFilePermissions & ~mask;
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view text, std::string& reason) {
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) return WriteInPlace(path, text, reason);
  std::filesystem::path target = path;
  std::error_code unresolved;
  if (exists) target = std::filesystem::canonical(path, unresolved);
  if (unresolved) target = path;
  std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) {
    reason = std::strerror(errno);
    return false;
  }
  bool done = ::fchmod(descriptor, exists ? status.st_mode & PermissionBits : NewFileMode()) == 0 &&
              WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
  int error = done ? 0 : errno;
  if (::close(descriptor) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (done) return true;
  ::unlink(temporary.c_str());
  reason = std::strerror(error);
  return false;
}

}  // namespace gemrush
