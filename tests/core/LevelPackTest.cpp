/*
 * Tests how a folder becomes a level pack, how completed levels are remembered on disk, and how a
 * session plays a pack one level after another. ReadLevelPack turns a folder into a PackReading,
 * and the tests inspect its Pack, Failure and Problems. PackProgress keeps completions under a
 * data folder and finds them again by the pack's folder path. Session.PlayPack starts at a given
 * index, and each acknowledged completion loads the next level with the lives carried over.
 */
#include "play/LevelPack.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "play/GameTexts.h"
#include "play/RecordingHost.h"
#include "play/Session.h"
#include "support/ControlLetters.h"
#include "support/TempFolder.h"

namespace gemrush {
namespace {

// Smallest winnable level: the player R stands directly left of the only diamond d, so one step
// right completes it. Its lines end in CR LF.
constexpr std::string_view OneStep = "#####\r\n#Rd #\r\n#####\r\n";

// Lists the pack's level file names in play order, so one comparison checks both which files were
// taken and in what order.
std::vector<std::string> NamesOf(const LevelPack& pack) {
  std::vector<std::string> names;
  for (const PackLevel& level : pack.Levels) names.push_back(level.FileName);
  return names;
}

TEST(LevelPack, PlaysItsFilesInNameOrderWithoutAPackFile) {
  TempFolder folder;
  // The files are written out of name order so the sort shows, and notes.txt must be left out of
  // the pack.
  for (const char* name : {"b.glv", "a.glv", "c.glv"}) folder.Write(name, OneStep);
  folder.Write("notes.txt", "not a level");
  const PackReading reading = ReadLevelPack(folder.Path());
  ASSERT_TRUE(reading.Pack) << reading.Failure;
  EXPECT_EQ(NamesOf(*reading.Pack), (std::vector<std::string>{"a.glv", "b.glv", "c.glv"}));
  // With no pack file, the title falls back to the folder's own name.
  EXPECT_EQ(reading.Pack->Title, std::filesystem::path(folder.Path()).filename().string());
  EXPECT_TRUE(reading.Problems.empty());
}

TEST(LevelPack, FollowsItsPackFileAndNamesItsProblemsAtTheirLines) {
  TempFolder folder;
  for (const char* name : {"b.glv", "a.glv", "c.glv"}) folder.Write(name, OneStep);
  folder.Write("pack.txt", "First Steps\r\nc.glv\r\n\r\n# the easy one last\r\na.glv\r\nc.glv\r\nmissing.glv\r\n../a.glv\r\n");
  const PackReading reading = ReadLevelPack(folder.Path());
  ASSERT_TRUE(reading.Pack) << reading.Failure;
  EXPECT_EQ(reading.Pack->Title, "First Steps");
  // Faulty lines are dropped but reading goes on, so the pack still holds the two good entries in
  // the listed order.
  EXPECT_EQ(NamesOf(*reading.Pack), (std::vector<std::string>{"c.glv", "a.glv"}));
  EXPECT_EQ(reading.Problems,
            (std::vector<LevelProblem>{
                {ProblemKind::Error, "Listed again: c.glv (first on line 2)", FileCell{6, 1}},
                {ProblemKind::Error, "No level file of this name in the pack's folder: missing.glv", FileCell{7, 1}},
                {ProblemKind::Error, "Not a file of the pack's folder: ../a.glv", FileCell{8, 1}},
            }));
}

TEST(PackProgress, RemembersTheLevelsCompletedAndWhereToGoOn) {
  TempFolder folder;
  for (const char* name : {"a.glv", "b.glv"}) folder.Write(name, OneStep);
  const LevelPack pack = *ReadLevelPack(folder.Path()).Pack;
  const std::string data = folder.Join("data");
  // Progress is kept under data for the pack at this folder path. Nothing has been saved yet, so
  // Load finds no completions.
  PackProgress progress(data, folder.Path());
  progress.Load();
  EXPECT_FALSE(progress.HasAny());
  // NextLevel gives the index of the first level not yet completed, here 0 for a.glv.
  EXPECT_EQ(progress.NextLevel(pack), 0u);
  std::string error;
  ASSERT_TRUE(progress.Complete("a.glv", error)) << error;

  // The trailing slash checks that the same folder written differently still finds the saved
  // progress.
  PackProgress again(data, folder.Path() + "/");
  again.Load();
  EXPECT_TRUE(again.IsCompleted("a.glv"));
  EXPECT_EQ(again.NextLevel(pack), 1u);
  ASSERT_TRUE(again.Complete("b.glv", error));
  // Once every level is completed, there is no next level.
  EXPECT_EQ(again.NextLevel(pack), std::nullopt);
}

// A write cut off half-way (here by a file size limit) leaves the progress as it was.
TEST(PackProgress, AnInterruptedWriteLeavesTheOldProgress) {
  TempFolder folder;
  const std::string data = folder.Join("data");
  PackProgress progress(data, folder.Path());
  std::string error;
  // Complete saves straight away, so the file exists and its content becomes the baseline to
  // compare against.
  ASSERT_TRUE(progress.Complete("first.glv", error)) << error;
  std::ifstream file(progress.Path());
  const std::string before((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

  // The file size limit is set in a child process, so it never affects the test runner's own
  // writes.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Ignoring SIGXFSZ makes an over-limit write fail with an error instead of killing the child.
    // The limit allows only 4 bytes more than the current file, far too few for a 200-character
    // name.
    const rlimit limit{static_cast<rlim_t>(before.size() + 4), static_cast<rlim_t>(before.size() + 4)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // A fresh PackProgress loads the saved completion, so its rewrite has to hold both names.
    PackProgress cut(data, folder.Path());
    cut.Load();
    std::string reason;
    ::_exit(cut.Complete(std::string(200, 'x') + ".glv", reason) ? 0 : 3);
  }
  // Exit status 3 means Complete reported the cut-off write as a failure, while 0 would mean the
  // limit was never reached. _exit leaves the child without running the test framework's exit
  // handlers.
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 3) << "the write was not cut off";
  std::ifstream after(progress.Path());
  // The parent has no limit and must find the file byte for byte as it was before.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), before);
}

TEST(PackPlay, CompletionGoesOnToTheNextLevelWithTheLivesCarriedOn) {
  TempFolder folder;
  folder.Write("pack.txt", "Two Steps\r\nfirst.glv\r\nsecond.glv\r\n");
  folder.Write("first.glv", OneStep);
  folder.Write("second.glv", "######\r\n#R d #\r\n######\r\n");
  // Session takes the pack through a shared pointer, so the pack that was read is copied into one.
  const auto pack = std::make_shared<const LevelPack>(*ReadLevelPack(folder.Path()).Pack);
  Session session;
  RecordingHost host;
  // Play begins at index 0, the first listed level.
  ASSERT_TRUE(session.PlayPack(host, pack, 0));
  EXPECT_EQ(session.Title(), "Gemrush - Two Steps: Level 1 of 2 (first.glv)");
  EXPECT_EQ(session.State().Lives, 2);
  session.State().Lives = 1;  // a life spent on the first level
  PlayOutcome outcome = PlayOutcome::Running;
  // Right is held for at most 100 ticks, stopping at the first outcome other than Running. A step
  // takes four ticks, so the first level ends well within that.
  for (int tick = 0; tick < 100 && outcome == PlayOutcome::Running; ++tick) {
    outcome = session.Tick(host, ControlsOfLetters("R"));
  }
  ASSERT_EQ(outcome, PlayOutcome::LevelComplete);
  // Acknowledging the completion message loads the next level and returns true while one remains.
  ASSERT_TRUE(session.AcknowledgeMessage(host));
  EXPECT_EQ(session.PackPlace(), 1u);
  EXPECT_EQ(session.LevelInPlay()->Path(), folder.Join("second.glv"));
  EXPECT_EQ(session.Title(), "Gemrush - Two Steps: Level 2 of 2 (second.glv)");
  EXPECT_EQ(session.State().Lives, 1);
  // The next level starts with the lives left at completion, not with the count the pack began
  // with.
  EXPECT_EQ(session.State().LivesAtLevelStart, 1);

  // The last level's completion ends the pack.
  session.Resume();
  outcome = PlayOutcome::Running;
  for (int tick = 0; tick < 100 && outcome == PlayOutcome::Running; ++tick) {
    outcome = session.Tick(host, ControlsOfLetters("R"));
  }
  ASSERT_EQ(outcome, PlayOutcome::LevelComplete);
  // After the last level there is nothing to go on to, so acknowledging returns false.
  EXPECT_FALSE(session.AcknowledgeMessage(host));
}

}  // namespace
}  // namespace gemrush
