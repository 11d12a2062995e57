/*
 * Reads command-line words one by one for the command runners; every failure goes through Fail,
 * which reports on the error stream and yields nullopt.
 */
#include "cli/ArgumentReader.h"

#include "cli/CommandLine.h"

#include <charconv>

#include "play/TextEscapes.h"
#include "world/BuiltinLevels.h"

namespace gemrush {

std::nullopt_t ArgumentReader::Fail(const std::string& message) {
  Complain(err_, message + " (see --help)");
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
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
  // Rejects a parse error, trailing characters such as "12x", a value past int64 and negatives;
  // from_chars also refuses a leading '+' or spaces.
  if (error != std::errc() || end != value->data() + value->size() || number < 0) {
    return Fail(option + " needs a whole number, not \"" + *value + "\"");
  }
  return number;
}

bool ArgumentReader::ReadSource(LevelSource& source) {
  // The comma operator reports the failure and then returns false, so a bool function can reuse
  // Fail.
  if (AtEnd()) return Fail("a level file or --level N is needed"), false;
  const std::string word = Take();
  if (word != "--level") {
    // Any other word starting with -- is taken as a misplaced option rather than a file name.
    if (word.starts_with("--")) return Fail("a level file or --level N must come first, not " + word), false;
    source = LevelSource::File(word);
    return true;
  }
  const auto level = Count("--level");
  if (!level) return false;
  if (*level < FirstLevel || *level > LastLevel) return Fail("--level takes 1 to 8"), false;
  source = LevelSource::BuiltinLevel(static_cast<int>(*level));
  return true;
}

}  // namespace gemrush
