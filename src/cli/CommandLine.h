#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "play/RecordBook.h"

namespace gemrush {

// True when the arguments ask for a command-line mode rather than the window.
bool IsCommandLineMode(std::span<const std::string> args);

// Runs the mode the arguments name (args excludes the program name) and returns the
// process exit status. `out` is flushed at the end; when any of it could not be
// written the status is ExitFailure (ExitUsage stays for a bad command line).
int RunCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The individual modes; each returns the process exit status.
int RunCheckCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunRunCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunSolveCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunSolvePackCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);
// Lists the records kept in `folder` (RecordsFolder() unless a test names another).
int RunRecordsCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                      const std::string& folder = RecordsFolder());

// Writes "gemrush: MESSAGE" as one line to the error stream. Whatever the message
// echoes back (an option, a file name, a value) is escaped as file names are, so
// that no word typed or named can steer the terminal.
void Complain(std::ostream& err, std::string_view message);

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

}  // namespace gemrush
