#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "play/KeyFileHeader.h"
#include "play/KeyFileLevel.h"
#include "play/KeyScript.h"

namespace gemrush {

// A key file as read for the level in play.
struct KeyFile {
  // Nothing for a plain key script, which names no level.
  std::optional<KeyFileHeader> Header;
  KeyScript Script;
};

// The keys of a key file's text, to be played on `inPlay`. Refused, with `error`
// saying why, for a header not understood, a header that names another level than
// `inPlay` (or the same file with other bytes), or a bad token.
std::optional<KeyFile> ReadKeyFile(std::string_view text, const KeyFileLevel& inPlay, std::string& error);

// The same for the key file at `path`; refused also when it cannot be read.
std::optional<KeyFile> OpenKeyFile(const std::string& path, const KeyFileLevel& inPlay, std::string& error);

// A key file's text: the header line, then one step a line.
std::string KeyFileText(const KeyFileHeader& header, const KeyScript& script);

}  // namespace gemrush
