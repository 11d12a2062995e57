// The command line's files and streams: key script files that are not what they
// seem, output that cannot be written, and names and messages with bytes that would
// break a line or a JSON string.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ArgumentReader.h"
#include "cli/CommandLine.h"
#include "support/CommandLineRun.h"
#include "world/Sha256.h"

namespace gemrush {
namespace {

// A level won by stepping right twice: R at (7, 7), the diamond at (9, 7).
const std::string TwoStepLevel = "#####\r\n#R d#\r\n#####\r\n";

// A directory of its own for each test, removed with everything in it.
class TempDirectory {
 public:
  // mkdtemp fills in the XXXXXX in place, which is why the pattern is a mutable string; its result
  // becomes the path.
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gemrush-io-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  // remove_all deletes the directory together with whatever the test left in it, a FIFO included.
  ~TempDirectory() { std::filesystem::remove_all(path_); }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::string& Path() const { return path_; }
  std::string Join(const std::string& name) const { return path_ + "/" + name; }
  // Binary mode keeps CR, LF and NUL bytes unchanged. The temporary stream is flushed and closed
  // at the end of the statement, before the path is returned.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = Join(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Gives only file names, in the order the directory yields them; the tests compare the result
  // with a single expected name.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    return names;
  }

 private:
  std::string path_;
};

using Result = CommandLineResult;

// Runs the program itself through the shell, `redirect` after its arguments; the
// time limit turns a regression that blocks into a failure rather than a hang.
Result RunProgram(const std::vector<std::string>& args, const std::string& redirect = "2>&1") {
  // Each argument is wrapped in single quotes for the shell. The redirect is appended unquoted so
  // the shell acts on it. With the default 2>&1, Out and Err hold the same merged text.
  std::string command = std::string("timeout 60 '") + GEMRUSH_EXECUTABLE + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " " + redirect;
  FILE* pipe = ::popen(command.c_str(), "r");
  // -1 marks that no process could be started.
  if (pipe == nullptr) return {-1, {}, {}};
  std::string output;
  char chunk[4096];
  for (std::size_t count; (count = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, count);
  const int status = ::pclose(pipe);
  // A process that did not exit normally reports -1, and the one captured text fills both Out and
  // Err.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, output};
}

// Status is the expected exit code. OutputPart is text that must appear somewhere in the merged
// output.
struct KeyFileCase {
  const char* Name;
  // Makes the file to pass to --keys-file in the directory and returns its path.
  std::string (*Make)(const TempDirectory& directory);
  int Status;
  std::string OutputPart;
};

// Nobody writes to this FIFO, so opening it for reading would block; the case expects the program
// to refuse it as not a regular file instead.
std::string MakeFifo(const TempDirectory& directory) {
  const std::string path = directory.Join("keys.fifo");
  ::mkfifo(path.c_str(), 0600);
  return path;
}

// The first script ends lines with CR alone: R4 gives 4 ticks, as the case at the limit shows, and
// the final . one more, 5 in all. The two size cases sit either side of MaxKeyScriptBytes: "R4"
// plus MaxKeyScriptBytes - 2 spaces is exactly the limit and is read, while one byte more is
// refused. /dev/zero and the FIFO never end and must be refused before reading.
const KeyFileCase KeyFileCases[] = {
    {"PlainScriptWithCrLineEnds",
     [](const TempDirectory& d) { return d.Write("crlf.keys", "# saved on another system\rR4\r# then wait\r.\r"); },
     ExitOk, "after 5 ticks"},
    {"ScriptAtTheSizeLimit",
     [](const TempDirectory& d) { return d.Write("full.keys", "R4" + std::string(MaxKeyScriptBytes - 2, ' ')); },
     ExitOk, "after 4 ticks"},
    {"ScriptPastTheSizeLimit",
     [](const TempDirectory& d) { return d.Write("huge.keys", std::string(MaxKeyScriptBytes + 1, ' ')); }, ExitUsage,
     "too large for a key script"},
    {"Directory", [](const TempDirectory& d) { return d.Path(); }, ExitUsage, "Is a directory"},
    {"EndlessDevice", [](const TempDirectory&) { return std::string("/dev/zero"); }, ExitUsage, "Not a regular file"},
    {"FifoThatNobodyWrites", MakeFifo, ExitUsage, "Not a regular file"},
    {"MissingFile", [](const TempDirectory& d) { return d.Join("missing.keys"); }, ExitUsage,
     "No such file or directory"},
};

// Names each case by its Name in failure messages.
void PrintTo(const KeyFileCase& test, std::ostream* out) { *out << test.Name; }

class KeyFile : public testing::TestWithParam<KeyFileCase> {};

TEST_P(KeyFile, IsReadOnlyWhenItIsAPlainFileOfAScriptsSize) {
  const KeyFileCase& test = GetParam();
  TempDirectory directory;
  const std::string keys = test.Make(directory);
  const Result result = RunProgram({"--run", "--level", "1", "--keys-file", keys});
  EXPECT_EQ(result.Status, test.Status) << result.Out;
  EXPECT_NE(result.Out.find(test.OutputPart), std::string::npos) << result.Out;
}

// Each instance takes its case's Name as its test name.
INSTANTIATE_TEST_SUITE_P(Files, KeyFile, testing::ValuesIn(KeyFileCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every mode that writes to standard output must exit with ExitFailure when that write fails, but
// a bad command line still exits with ExitUsage.
TEST(CommandLineOutput, AFullDiskIsAFailureInEveryMode) {
  TempDirectory directory;
  const std::string level = directory.Write("two-step.glv", TwoStepLevel);
  struct Case {
    std::vector<std::string> Args;
    int Status;
  };
  const Case cases[] = {
      {{"--check", level}, ExitFailure},
      {{"--run", level, "--keys", "R4", "--json"}, ExitFailure},
      {{"--solve", level}, ExitFailure},
      {{"--help"}, ExitFailure},
      // A bad command line stays a bad command line.
      {{"--run"}, ExitUsage},
  };
  for (const Case& test : cases) {
    // 2>&1 comes first, so stderr stays on the pipe while stdout then goes to /dev/full, where
    // every write fails. In the other order, the error message would be lost on /dev/full too.
    const Result result = RunProgram(test.Args, "2>&1 >/dev/full");
    EXPECT_EQ(result.Status, test.Status) << testing::PrintToString(test.Args) << "\n" << result.Err;
    // Only the cases expected to fail on the write are checked for the message.
    if (test.Status == ExitFailure) {
      EXPECT_NE(result.Err.find("cannot write to standard output: No space left on device"), std::string::npos)
          << result.Err;
    }
  }
}

// A line feed, NUL or escape byte in a level is named as \n, \0 or \x1b, and a newline in a file
// name is written as \n. Each file therefore still takes exactly one output line.
TEST(CommandLineOutput, CheckWritesOneLinePerFileWhateverBytesItMeets) {
  TempDirectory directory;
  const std::string lineFeed = directory.Write("line-feed.glv", "#\n#\r\n");
  const std::string nul = directory.Write("nul.glv", std::string("#\0#\r\n", 5));
  const std::string escape = directory.Write("escape.glv", "#\x1b#\r\n");
  const std::string newlineInName = directory.Write("two\nlines.glv", TwoStepLevel);
  const Result result = RunCli({"--check", lineFeed, nul, escape, newlineInName});
  EXPECT_EQ(result.Status, ExitFailure);
  EXPECT_EQ(result.Out, lineFeed + ": Error.  Illegal character \\n\n" +  //
                            nul + ": Error.  Illegal character \\0\n" +   //
                            escape + ": Error.  Illegal character \\x1b\n" + directory.Join("two\\nlines.glv") +
                            ": OK (5 x 3, 1 diamond, 0 spirits)\n");
}

// The level's name holds a newline and a CR. The saved script's first line must quote it escaped,
// give the level's digest, and the script must still replay to the same outcome.
TEST(CommandLineOutput, ASolvedScriptReplaysWhateverTheLevelIsCalled) {
  TempDirectory directory;
  const std::string level = directory.Write("two\nlines\r.glv", TwoStepLevel);
  const std::string keys = directory.Join("two-lines.keys");
  const Result solved = RunCli({"--solve", level, "--out", keys});
  ASSERT_EQ(solved.Status, ExitOk) << solved.Err;
  std::ifstream saved(keys, std::ios::binary);
  std::string header;
  std::getline(saved, header);
  EXPECT_EQ(header, "# Gemrush keys of file \"two\\nlines\\r.glv\" sha256 " + LevelDigest(TwoStepLevel) +
                        ": level-complete after 8 ticks");
  const Result replayed = RunCli({"--run", level, "--keys-file", keys});
  EXPECT_EQ(replayed.Status, ExitOk) << replayed.Err;
  EXPECT_EQ(replayed.Out.rfind("outcome: level-complete after 8 ticks\n", 0), 0u) << replayed.Out;
}

TEST(CommandLineOutput, JsonTitlesKeepUtf8Names) {
  TempDirectory directory;
  struct Case {
    std::string Name;
    std::string JsonName;
  };
  const Case cases[] = {
      {"caf\xc3\xa9.glv", "caf\xc3\xa9.glv"},
      {"\xe5\xae\x9d\xe7\x9f\xb3.glv", "\xe5\xae\x9d\xe7\x9f\xb3.glv"},
      // Not UTF-8: the byte is taken as Latin-1.
      {"caf\xe9.glv", "caf\\u00e9.glv"},
      {"tab\there.glv", "tab\\u0009here.glv"},
  };
  for (const Case& test : cases) {
    const std::string level = directory.Write(test.Name, TwoStepLevel);
    const Result result = RunCli({"--run", level, "--json"});
    ASSERT_EQ(result.Status, ExitOk) << result.Err;
    // The whole title line is matched, from the key to the comma and newline.
    const std::string title = "\"title\": \"Gemrush - " + directory.Path() + "/" + test.JsonName + "\",\n";
    EXPECT_NE(result.Out.find(title), std::string::npos) << result.Out.substr(0, 300);
  }
}

// Runs the program with a limit on the size of any file it writes, as `ulimit -f`
// sets one, with the signal that would end it ignored so that the write fails.
Result RunWithFileSizeLimit(const std::vector<std::string>& args, rlim_t limitBytes) {
  // argv is built before fork, so the child only redirects, sets the limit and execs. words owns
  // the strings argv points into and must outlive execv.
  std::vector<std::string> words{GEMRUSH_EXECUTABLE};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {-1, {}, {}};
  const pid_t child = ::fork();
  // The child points stdout and stderr at the pipe and sets both soft and hard RLIMIT_FSIZE. It
  // ignores SIGXFSZ so that a write past the limit fails with an error instead of ending the
  // process. 127 is its status if execv fails.
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    const rlimit limit{limitBytes, limitBytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  std::string output;
  char chunk[4096];
  // The parent closes its own write end first; otherwise read would never see end of file, because
  // that copy would keep the pipe open.
  for (ssize_t count; (count = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) output.append(chunk, count);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, output};
}

// The old script is 20 bytes, under the 24-byte limit, but the new one cannot be written in full.
// The old file must survive unchanged with no temporary file beside it. A second run without a
// limit then writes a script that replays to completion.
TEST(SolveOut, AFailedWriteKeepsTheOldScript) {
  TempDirectory level;
  const std::string levelPath = level.Write("two-step.glv", TwoStepLevel);
  TempDirectory scripts;
  const std::string oldScript = "# the old script\nR4\n";
  const std::string keys = scripts.Write("two-step.keys", oldScript);
  // The new script is longer than this, the old one shorter.
  constexpr rlim_t Limit = 24;
  ASSERT_LT(oldScript.size(), Limit);

  const Result result = RunWithFileSizeLimit({"--solve", levelPath, "--out", keys}, Limit);
  EXPECT_EQ(result.Status, ExitFailure) << result.Err;
  EXPECT_NE(result.Err.find("cannot write \"" + keys + "\": File too large"), std::string::npos) << result.Err;
  std::ifstream saved(keys, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), oldScript);
  // Names lists the whole directory, so a leftover temporary file would appear as a second name.
  EXPECT_EQ(scripts.Names(), std::vector<std::string>{"two-step.keys"}) << "no temporary file is left behind";

  const Result unlimited = RunWithFileSizeLimit({"--solve", levelPath, "--out", keys}, RLIM_INFINITY);
  EXPECT_EQ(unlimited.Status, ExitOk) << unlimited.Err;
  const Result replayed = RunCli({"--run", levelPath, "--keys-file", keys});
  EXPECT_EQ(replayed.Out.rfind("outcome: level-complete", 0), 0u) << replayed.Out;
  EXPECT_EQ(scripts.Names(), std::vector<std::string>{"two-step.keys"});
}

}  // namespace
}  // namespace gemrush
