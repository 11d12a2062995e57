/*
 * Opens a file without blocking, checks with fstat that it is a regular file within the size
 * limit, then reads it in 64 KiB chunks handed to `take`, checking the running total against the
 * limit again. Each failure leaves its words in `reason`, and ReadPlainFile reports Read only when
 * `reason` stays empty.
 */
#include "world/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace gemrush {

namespace {

constexpr std::size_t ReadChunkBytes = 64 * 1024;

// O_NONBLOCK keeps the open of a FIFO or a device from waiting; fstat then turns it away.
int OpenPlainFile(const std::string& path, std::size_t maxBytes, std::string_view tooLarge, std::string& reason) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    // No descriptor exists yet, so there is nothing to close.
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
  } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    reason = tooLarge;
  } else {
    return descriptor;
  }
  ::close(descriptor);
  return -1;
}

}  // namespace

PlainFileRead ReadPlainFile(const std::string& path, std::size_t maxBytes, std::string_view tooLarge,
                            const std::function<bool(std::string_view)>& take, std::string& reason) {
  reason.clear();
  const int descriptor = OpenPlainFile(path, maxBytes, tooLarge, reason);
  if (descriptor < 0) return PlainFileRead::NotOpened;
  std::array<char, ReadChunkBytes> chunk{};
  std::size_t total = 0;
  for (;;) {
    const ssize_t count = ::read(descriptor, chunk.data(), chunk.size());
    // A read broken by a signal is retried.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      reason = std::strerror(errno);
      break;
    }
    if (count == 0) break;
    total += static_cast<std::size_t>(count);
    // Catches a file that grew past the limit after fstat; chunks already handed to `take` stay
    // delivered.
    if (total > maxBytes) {
      reason = tooLarge;
      break;
    }
    // `take` declining the rest ends the read with no reason, so the result is still Read.
    if (!take(std::string_view(chunk.data(), static_cast<std::size_t>(count)))) break;
  }
  ::close(descriptor);
  // An empty reason means success, whether the file ended or `take` stopped early.
  return reason.empty() ? PlainFileRead::Read : PlainFileRead::NotRead;
}

}  // namespace gemrush
