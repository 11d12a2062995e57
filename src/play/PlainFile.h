#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace gemrush {

// Reads a plain file in pieces, each handed to `take` as it comes. A directory, a
// device or a pipe is refused before anything is read from it: one could block or
// never end. A file of more than `maxBytes` is refused with `tooLarge` as the reason,
// also one that grows past it while being read. False, with `reason` (the system's
// words for the failure), when the file cannot be read whole.
bool ReadPlainFile(const std::string& path, std::size_t maxBytes, std::string_view tooLarge,
                   const std::function<void(std::string_view)>& take, std::string& reason);

}  // namespace gemrush
