/*
 * Walks every cell of the raw file in order, line by line, and records each refusal through an
 * ErrorList that builds only the first texts and counts the rest.
 */
#include "checks/DraftErrors.h"

#include <string>

#include "world/CellCodes.h"
#include "world/CharacterNames.h"
#include "world/Geometry.h"
#include "world/World.h"

namespace gemrush {

namespace {

// Keeps the first `listed` errors and counts the others, so that a file of a million
// illegal characters costs no million texts.
class ErrorList {
 public:
  // Resets the caller's counter at once, so a reused variable starts at zero even when no error is
  // ever added.
  ErrorList(std::size_t listed, std::size_t& unlisted) : listed_(listed), unlisted_(unlisted) { unlisted_ = 0; }

  template <typename MakeText>
  void Add(FileCell cell, MakeText makeText) {
    // makeText runs only for a listed error; past the limit its text is never built.
    if (errors_.size() < listed_) {
      errors_.push_back({ProblemKind::Error, makeText(), cell});
    } else {
      ++unlisted_;
    }
  }

  std::vector<LevelProblem> Take() { return std::move(errors_); }

 private:
  std::size_t listed_;
  std::size_t& unlisted_;
  std::vector<LevelProblem> errors_;
};

}  // namespace

std::vector<LevelProblem> DraftErrors(const LevelDraft& draft, std::size_t listed, std::size_t& unlisted) {
  ErrorList errors(listed, unlisted);
  int spirits = 0;
  for (int line = 1; line <= draft.Lines(); ++line) {
    // The test matches one line number exactly, so only the first line past the limit is flagged;
    // the column test likewise flags one cell on each overlong line.
    if (line == MaxFileLines + 1) errors.Add({line, 1}, [] { return "Map too tall"; });
    const int length = draft.LineLength(line);
    for (int column = 1; column <= length; ++column) {
      if (column == MaxFileLineLength + 1) errors.Add({line, column}, [] { return "Map too wide"; });
      const char code = draft.At({line, column});
      if (!LevelAlphabet.Contains(code)) {
        errors.Add({line, column}, [code] { return "Illegal character " + ReadableCharacter(code); });
      } else if ((code == SpiritLeft || code == SpiritRight) && ++spirits > SpiritSlots) {
        errors.Add({line, column}, [] { return "Too many spirits (more than 50)"; });
      }
    }
  }
  return errors.Take();
}

}  // namespace gemrush
