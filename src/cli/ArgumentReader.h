#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "play/HeadlessGame.h"
#include "play/KeyScriptFile.h"

namespace gemrush {

// Reads a command line's words in order, reporting mistakes on the error stream.
class ArgumentReader {
 public:
  ArgumentReader(std::span<const std::string> args, std::ostream& err) : args_(args), err_(err) {}

  bool AtEnd() const { return next_ == args_.size(); }
  std::string Take() { return args_[next_++]; }
  // The word after an option that needs one.
  std::optional<std::string> Value(const std::string& option);
  // A whole number of at least zero after an option.
  std::optional<std::int64_t> Count(const std::string& option);
  // SOURCE: a level file, or --level N with N from 1 to 8.
  bool ReadSource(LevelSource& source);
  // Reports a mistake; always "nothing".
  std::nullopt_t Fail(const std::string& message);

 private:
  std::span<const std::string> args_;
  std::ostream& err_;
  std::size_t next_ = 0;
};

}  // namespace gemrush
