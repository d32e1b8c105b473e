// The settings file under saves that overlap or are cut short: other copies of the program
// saving at the same moment, and copies killed in the middle of a save.
#include "faults/program_run.h"
#include "fakes.h"
#include "platform/ini_store.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, std::string>> AllCells(const std::string& value) {
  std::vector<std::pair<std::string, std::string>> cells;
  for (int theme = 1; theme <= shell::kThemeCount; ++theme)
    for (int game = 1; game <= shell::kGamesPerTheme; ++game)
      cells.emplace_back("t" + std::to_string(theme) + std::to_string(game), value);
  return cells;
}

struct SettingsFaults : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("tulimora-saves-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path folder = root / "Tulimora";
  fs::path file = folder / "settings.ini";
  // Two sets of every cell, of different lengths, so that a mix of them shows.
  const std::string won = faults::SettingsWithAll("1"), none = faults::SettingsWithAll("");
  fakes::LogCapture quiet{false};

  void SetUp() override { fs::remove_all(root); }
  void TearDown() override { fs::remove_all(root); }
  size_t OtherFiles() {
    size_t n = 0;
    // The folder's lock file stays, empty, beside the files it guards.
    for (const auto& e : fs::directory_iterator(folder)) n += e.path() != file && e.path().filename() != "lock";
    return n;
  }
  // A copy of the program that saves one set of values over and over; it reports each save it
  // begins by a byte on `beginning`, and ends after `saves` of them.
  pid_t Saver(const std::string& value, int saves, int beginning = -1) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    platform::IniStore store(root.string());
    for (int i = 0; i < saves; ++i) {
      if (beginning >= 0 && write(beginning, "s", 1) != 1) _exit(3);
      if (!store.WriteSection("Tulimora", "1.1", AllCells(value))) _exit(2);
    }
    _exit(0);
  }
};

// Two copies ended at the same moment by a logout both save: the file is always one whole
// save of one of them, while they save and after.
TEST_F(SettingsFaults, TwoCopiesSavingAtOnceNeverMixTheirFiles) {
  ASSERT_TRUE(platform::IniStore(root.string()).WriteSection("Tulimora", "1.1", AllCells("0")));
  const std::string zero = faults::SettingsWithAll("0");
  const pid_t a = Saver("1", 150), b = Saver("", 150);
  int running = 2, reads = 0;
  while (running > 0) {
    for (pid_t pid : {a, b}) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        --running;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
      }
    }
    const std::string text = faults::ReadAll(file);
    ++reads;
    ASSERT_TRUE(text == won || text == none || text == zero) << "after " << reads << " reads:\n" << text;
  }
  const std::string last = faults::ReadAll(file);
  EXPECT_TRUE(last == won || last == none) << last;
  EXPECT_EQ(OtherFiles(), 0u);
}

// A copy killed at any moment of a save leaves the old values or the new ones, never a mix;
// what it left half written is cleared away by the next save.
TEST_F(SettingsFaults, KilledInTheMiddleOfSavingLeavesTheOldOrTheNewValues) {
  ASSERT_TRUE(platform::IniStore(root.string()).WriteSection("Tulimora", "1.1", AllCells("")));
  int leftBehind = 0;
  for (int round = 0; round < 120; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t saver = Saver(round % 2 ? "1" : "", 1000, pipeFds[1]);
    close(pipeFds[1]);
    // Kills it as one of its saves begins: the kill lands somewhere inside that save.
    char seen;
    for (int saves = 0; saves <= round % 3; ++saves) ASSERT_EQ(read(pipeFds[0], &seen, 1), 1);
    kill(saver, SIGKILL);
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string text = faults::ReadAll(file);
    ASSERT_TRUE(text == won || text == none) << "round " << round << ":\n" << text;
    // At most the one temporary file of the save just killed: older ones were cleared.
    const size_t others = OtherFiles();
    ASSERT_LE(others, 1u) << "round " << round;
    leftBehind += static_cast<int>(others);
  }
  ASSERT_TRUE(platform::IniStore(root.string()).WriteSection("Tulimora", "1.1", AllCells("0")));
  EXPECT_EQ(faults::ReadAll(file), faults::SettingsWithAll("0"));
  EXPECT_EQ(OtherFiles(), 0u);
  std::printf("killed during a save's temporary file in %d of 120 rounds\n", leftBehind);
}

}  // namespace
