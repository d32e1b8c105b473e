/*
 * Tests the store that keeps settings as sections of `settings.ini` in a `Tulimora` folder below a
 * root, and the choice of that root from XDG and home settings. Each test gets its own temporary
 * root, so no test sees another's files. Tests call `ReadSection` and `WriteSection`, which return
 * an optional map and a bool. They then check the bytes on disk, any other files left in the
 * folder (damaged copies, temporary files) and the lines caught by `LogCapture`. Some tests pass a
 * function that makes the rename step fail, or fork a child to get the pid of a process that has
 * ended.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fakes.h"
#include "platform/ini_store.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Values = std::map<std::string, std::string>;

struct IniStoreTest : ::testing::Test {
  // The pid and the test name keep runs in parallel, and successive tests, from meeting in one
  // folder.
  fs::path root = fs::temp_directory_path() / ("tulimora-ini-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path folder = root / "Tulimora";
  fs::path file = folder / "settings.ini";
  platform::IniStore store{root.string()};
  fakes::LogCapture log{false};
  // Clears what a killed earlier run left, so each test starts with no folder at all.
  void SetUp() override { fs::remove_all(root); }
  void TearDown() override {
    std::error_code ec;
    // Owner rights are added back so `remove_all` can enter the folder; the `error_code` overloads
    // keep TearDown from throwing when the folder is already gone.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  // Binary mode returns CR, NUL and other raw bytes exactly as the store wrote them.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Bytes go to disk unchanged, so damaged content reaches the store as given.
  void Write(const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // Every file in the settings folder but the settings file itself and the folder's lock.
  std::vector<fs::path> Others() {
    std::vector<fs::path> found;
    // Only the folder's direct entries are listed; the iterator does not descend.
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path() != file && e.path().filename() != "lock") found.push_back(e.path());
    return found;
  }
  int Warnings(const std::string& containing) {
    int n = 0;
    // Each line adds one at most, even if it holds the text twice.
    for (const auto& l : log.lines) n += l.find(containing) != std::string::npos;
    return n;
  }
};

// A missing folder and file read as an empty section, not as `nullopt`, which is kept for a file
// that is there but cannot be read.
TEST_F(IniStoreTest, NothingStoredYetIsAnEmptySection) {
  auto v = store.ReadSection("Tulimora", "1.1");
  ASSERT_TRUE(v.has_value());
  EXPECT_TRUE(v->empty());
}

TEST_F(IniStoreTest, RoundTripKeepsOrderEmptyValuesAndOtherSections) {
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.2", {{"t11", "1"}}));
  // Writing `1.1` again merges into it: `t11` changes in place while `t12` and `t101` keep their
  // order, and `1.2` stays first with a blank line between sections.
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t11", "1"}, {"t12", ""}, {"t101", "0"}}));
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t11", "0"}}));
  EXPECT_EQ(Read(file), "[1.2]\nt11=1\n\n[1.1]\nt11=0\nt12=\nt101=0\n");
  // A new store reads from disk, so the check covers the file and not memory.
  platform::IniStore fresh(root.string());
  EXPECT_EQ(*fresh.ReadSection("Tulimora", "1.1"), (Values{{"t11", "0"}, {"t12", ""}, {"t101", "0"}}));
  EXPECT_EQ(fresh.ReadSection("Tulimora", "1.2")->at("t11"), "1");
  EXPECT_TRUE(fresh.ReadSection("Tulimora", "2.0")->empty());
  // A normal save leaves neither a temporary file nor a damaged copy.
  EXPECT_TRUE(Others().empty());
}

// Every sound line is read wherever the damage lies; only a header that is itself damaged
// leaves out the lines up to the next header. A copy of a damaged file is kept beside it
// before the first save over it, and the log says so once.
TEST_F(IniStoreTest, DamagedFilesGiveEverySoundLineAndAreKeptBeforeTheFirstSave) {
  struct Case {
    const char* what;
    std::string bytes;
    Values read;
    bool damaged;
  };
  const std::string overlong(100000, 'x');
  // `damaged` marks the cases that must leave a copy. A byte-order mark, CR LF, blanks, `;`
  // comments and a last line without its newline are read as whole. In "a damaged header", `t12`
  // under `[1.\x01` is lost while `t13` under the repeated `[1.1]` is read.
  const std::vector<Case> cases = {
      {"byte-order mark", "\xEF\xBB\xBF[1.1]\nt11=1\nt12=0\n"s, {{"t11", "1"}, {"t12", "0"}}, false},
      {"CR LF and blanks", "[1.1]\r\n t11 = 1 \r\n\r\n; note\nt12=\n"s, {{"t11", "1"}, {"t12", ""}}, false},
      {"NUL in a line", "[1.1]\nt11=1\nt1\0002=1\nt13=0\nt14=1\n"s, {{"t11", "1"}, {"t13", "0"}, {"t14", "1"}}, true},
      {"control bytes", "[1.1]\nt11=1\n\x01\x02=1\nt14=1\n"s, {{"t11", "1"}, {"t14", "1"}}, true},
      {"not UTF-8", "[1.1]\nt11=\xff\xfe\nt12=1\n"s, {{"t12", "1"}}, true},
      {"a line without =", "[1.1]\ngarbage line\nt13=1\n"s, {{"t13", "1"}}, true},
      {"a value before any section", "t11=1\n[1.1]\nt12=1\n"s, {{"t12", "1"}}, true},
      {"a damaged header", "[1.1]\nt11=1\n[1.\x01\nt12=1\n[1.1]\nt13=1\n"s, {{"t11", "1"}, {"t13", "1"}}, true},
      {"an unfinished header", "[1.1]\nt11=1\n[1.2\nt12=1\n"s, {{"t11", "1"}}, true},
      {"an overlong line", "[1.1]\nt11=1\n" + overlong + "\nt12=1\n", {{"t11", "1"}, {"t12", "1"}}, true},
      {"no end of line", "[1.1]\nt11=1\nt12=0"s, {{"t11", "1"}, {"t12", "0"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder and the log are emptied for each case, so copies and warnings are counted per
    // case.
    fs::remove_all(folder);
    log.lines.clear();
    Write(c.bytes);
    platform::IniStore s(root.string());
    ASSERT_EQ(s.ReadSection("Tulimora", "1.1"), std::optional<Values>(c.read));
    ASSERT_TRUE(s.WriteSection("Tulimora", "1.1", {{"t104", "0"}}));
    // The second save must not add a second copy: the copy is made only before the first save over
    // the damaged bytes.
    ASSERT_TRUE(s.WriteSection("Tulimora", "1.1", {{"t104", "1"}}));
    Values after = c.read;
    after["t104"] = "1";
    EXPECT_EQ(platform::IniStore(root.string()).ReadSection("Tulimora", "1.1"), std::optional<Values>(after));
    const auto others = Others();
    if (c.damaged) {
      ASSERT_EQ(others.size(), 1u);
      EXPECT_NE(others[0].filename().string().find("settings.ini.damaged-"), std::string::npos);
      EXPECT_EQ(Read(others[0]), c.bytes);
      // The warning names the copy's own path, exactly once.
      EXPECT_EQ(Warnings(others[0].string()), 1);
    } else {
      EXPECT_TRUE(others.empty());
      EXPECT_TRUE(log.lines.empty());
    }
  }
}

TEST_F(IniStoreTest, ValuesCannotBreakTheFile) {
  // A value holding a newline and a header must not add a section or a key: on reading back, the
  // section has one key.
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t11", "1\n[evil]\nt12=1"}}));
  auto v = platform::IniStore(root.string()).ReadSection("Tulimora", "1.1");
  EXPECT_EQ(v->size(), 1u);
}

TEST_F(IniStoreTest, AFailedRenameIsLoggedWithItsOwnReasonAndLeavesTheOldFileWhole) {
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t11", "1"}}));
  const std::string before = Read(file);
  // The given function takes the place of the rename step and fails with `EXDEV`, as a rename
  // across file systems does.
  platform::IniStore failing(root.string(), [](const char*, const char*) {
    errno = EXDEV;
    return -1;
  });
  // The write fails, the old bytes stay, the temporary file is removed, and the one log line
  // carries the text of `EXDEV`.
  EXPECT_FALSE(failing.WriteSection("Tulimora", "1.1", {{"t11", "0"}}));
  EXPECT_EQ(Read(file), before);
  EXPECT_TRUE(Others().empty());  // the temporary file is gone
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(std::strerror(EXDEV)), std::string::npos) << log.lines[0];
  // What failed to reach the disk is not taken for what is on it.
  EXPECT_EQ(failing.ReadSection("Tulimora", "1.1")->at("t11"), "1");
}

// A file that is there but cannot be read is never written over: it may hold ratings.
TEST_F(IniStoreTest, WhatCannotBeReadIsNeverReplaced) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& file);
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
      {"a loop of links", [](const fs::path& f) {
         fs::create_symlink("other.ini", f);
         fs::create_symlink("settings.ini", f.parent_path() / "other.ini");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make(file);
    // `symlink_status` looks at the link itself, so the check after the write shows the store did
    // not put a regular file in its place.
    const auto type = fs::symlink_status(file).type();
    platform::IniStore s(root.string());
    EXPECT_FALSE(s.ReadSection("Tulimora", "1.1").has_value());
    EXPECT_FALSE(s.WriteSection("Tulimora", "1.1", {{"t11", "1"}}));
    EXPECT_EQ(fs::symlink_status(file).type(), type);
  }
  // Mode 000 stops only a user who is not root, so this part runs only for such a user.
  if (::geteuid() != 0) {  // root reads anything
    fs::remove_all(folder);
    Write("[1.1]\nt11=1\n");
    fs::permissions(file, fs::perms::none);
    EXPECT_FALSE(store.ReadSection("Tulimora", "1.1").has_value());
    EXPECT_FALSE(store.WriteSection("Tulimora", "1.1", {{"t11", "0"}}));
    // Read rights are given back so the test can show the bytes are unchanged.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(Read(file), "[1.1]\nt11=1\n");
  }
}

TEST_F(IniStoreTest, ALinkIsWrittenThroughToItsTarget) {
  fs::create_directories(root / "elsewhere");
  fs::create_directories(folder);
  // The relative target is resolved from the link's own folder, to `root/elsewhere/real.ini`.
  fs::create_symlink("../elsewhere/real.ini", file);
  std::ofstream(root / "elsewhere" / "real.ini") << "[1.1]\nt11=1\n";
  ASSERT_EQ(store.ReadSection("Tulimora", "1.1")->at("t11"), "1");
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t12", "0"}}));
  // The save writes through the link: the link stays and the target gets the merged section.
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(Read(root / "elsewhere" / "real.ini"), "[1.1]\nt11=1\nt12=0\n");
  // A link to a file not yet made makes it.
  fs::remove(root / "elsewhere" / "real.ini");
  platform::IniStore fresh(root.string());
  ASSERT_TRUE(fresh.WriteSection("Tulimora", "1.1", {{"t13", "1"}}));
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(Read(root / "elsewhere" / "real.ini"), "[1.1]\nt13=1\n");
}

// The file is not parsed again at every save, yet what another copy of the program saved in
// the meantime is seen and kept.
TEST_F(IniStoreTest, ChangesMadeByAnotherCopyAreSeenAndKept) {
  // Two stores on one root act as two copies of the program.
  platform::IniStore other(root.string());
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t11", "0"}, {"t12", "0"}}));
  ASSERT_TRUE(other.WriteSection("Tulimora", "1.1", {{"t11", "1"}}));
  EXPECT_EQ(store.ReadSection("Tulimora", "1.1")->at("t11"), "1");
  ASSERT_TRUE(other.WriteSection("Tulimora", "2.0", {{"x", "y"}}));
  // This save, from the store that did not write last, keeps `t11=1` and the `[2.0]` section
  // written by the other.
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t12", "1"}}));
  EXPECT_EQ(Read(file), "[1.1]\nt11=1\nt12=1\n\n[2.0]\nx=y\n");
  fs::remove(file);
  // Once the file is removed, the section reads as empty, with no earlier content kept.
  EXPECT_TRUE(store.ReadSection("Tulimora", "1.1")->empty());
}

TEST_F(IniStoreTest, ManyKeysAreReadWithTheLastOfEachWinning) {
  std::string text = "[1.1]\n";
  for (int i = 0; i < 50000; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i % 2) + "\n";
  // `t11` appears in the first `1.1`, in `[other]` and in a second `[1.1]`; the sections with one
  // name merge and the last value, `1`, wins, so there are 50000 `k` keys plus `t11`.
  text += "t11=0\n[other]\nt11=x\n[1.1]\nt11=1\n";
  Write(text);
  auto v = store.ReadSection("Tulimora", "1.1");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->size(), 50001u);
  EXPECT_EQ(v->at("t11"), "1");
  EXPECT_EQ(v->at("k49999"), "1");
}

// Temporary files of copies killed while saving are removed at the next save; those of a copy
// that may still be saving are left alone.
TEST_F(IniStoreTest, TemporaryFilesOfKilledCopiesAreRemoved) {
  pid_t dead = fork();
  // The child ends at once and is reaped, so its pid names a process that no longer runs.
  if (dead == 0) _exit(0);
  ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
  fs::create_directories(folder);
  const fs::path ofDead = folder / ("settings.ini.tmp-" + std::to_string(dead) + "-a1b2c3");
  // `getppid()` is a running process, though not this one, so its temporary file counts as one
  // still being written.
  const fs::path ofLive = folder / ("settings.ini.tmp-" + std::to_string(getppid()) + "-d4e5f6");
  const fs::path ofLiveLongAgo = folder / ("settings.ini.tmp-" + std::to_string(getppid()) + "-g7h8i9");
  // The name does not begin with `settings.ini.tmp-`, so the store must leave it alone.
  const fs::path notOurs = folder / "notes.tmp-1-x";
  for (const auto& p : {ofDead, ofLive, ofLiveLongAgo, notOurs}) std::ofstream(p) << "[1.1]\nt11=";
  // The same live pid, but the file is two hours old; the test expects it removed all the same.
  fs::last_write_time(ofLiveLongAgo, fs::file_time_type::clock::now() - std::chrono::hours(2));
  ASSERT_TRUE(store.WriteSection("Tulimora", "1.1", {{"t11", "1"}}));
  EXPECT_FALSE(fs::exists(ofDead));
  EXPECT_TRUE(fs::exists(ofLive));
  EXPECT_FALSE(fs::exists(ofLiveLongAgo));
  EXPECT_TRUE(fs::exists(notOurs));
}

TEST_F(IniStoreTest, WithoutAFolderNothingIsKeptAndTheLogSaysSoOnce) {
  // An empty root gives no file name. Reads are empty, and both writes fail with one log line
  // between them.
  platform::IniStore homeless("");
  EXPECT_EQ(homeless.FileOf("Tulimora"), "");
  EXPECT_TRUE(homeless.ReadSection("Tulimora", "1.1")->empty());
  EXPECT_FALSE(homeless.WriteSection("Tulimora", "1.1", {{"t11", "1"}}));
  EXPECT_FALSE(homeless.WriteSection("Tulimora", "1.1", {{"t11", "1"}}));
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(ConfigFolder, FollowsTheXdgRules) {
  struct Case {
    const char *xdg, *home, *userDatabase, *folder;
  };
  // An absolute `XDG_CONFIG_HOME` is taken as it is. Otherwise `HOME` plus `/.config` is used,
  // with a trailing slash not doubled. An unset, empty or relative `HOME` falls to the user
  // database. When that is empty or relative too, the result is empty rather than a folder below
  // the current one.
  const Case cases[] = {
      {"/x/conf", "/home/eva", "/home/db", "/x/conf"},
      {nullptr, "/home/eva", "/home/db", "/home/eva/.config"},
      {"", "/home/eva/", "/home/db", "/home/eva/.config"},
      {"relative/conf", "/home/eva", "/home/db", "/home/eva/.config"},  // relative: ignored
      {nullptr, nullptr, "/home/db", "/home/db/.config"},
      {nullptr, "", "/home/db", "/home/db/.config"},
      {nullptr, "eva", "/home/db", "/home/db/.config"},
      {nullptr, nullptr, "", ""},  // never the current folder
      {"conf", nullptr, "relative", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(platform::ConfigFolderFrom(c.xdg, c.home, [&] { return std::string(c.userDatabase); }), c.folder);
  }
}

}  // namespace
