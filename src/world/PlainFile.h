#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace gemrush {

// How reading a plain file ended.
enum class PlainFileRead { Read, NotOpened, NotRead };

// Any size of file is read.
inline constexpr std::size_t AnySize = static_cast<std::size_t>(-1);

// Reads a plain file in pieces, each handed to `take` as it comes; `take` returns
// false when the rest of the file is not wanted. Level files, key files and the
// digests of levels are all read through here. A directory, a device or a pipe is
// refused before anything is read from it: one could block or never end. A file of
// more than `maxBytes` is refused with `tooLarge` as the reason, also one that grows
// past it while being read. Anything but Read comes with `reason`, the system's
// words for the failure (or `tooLarge`).
PlainFileRead ReadPlainFile(const std::string& path, std::size_t maxBytes, std::string_view tooLarge,
                            const std::function<bool(std::string_view)>& take, std::string& reason);

}  // namespace gemrush
