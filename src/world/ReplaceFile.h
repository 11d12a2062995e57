#pragma once

#include <string>
#include <string_view>

namespace gemrush {

// Writes a whole file so that it is either the old one or the new one, never half of
// each: the text goes to a temporary file beside the old one and is renamed over it
// only when it is whole and on the disk, so a disk that fills or a file size limit
// leaves the old file as it was. A symbolic link is followed, so the link stays a link,
// and a replaced file keeps its permissions. Something that is not a plain file (a
// device, a pipe) is written in place. False with `reason` on failure.
bool ReplaceFile(const std::string& path, std::string_view text, std::string& reason);

}  // namespace gemrush
