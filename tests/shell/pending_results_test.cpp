#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fakes.h"
#include "menu/frm_uvod.h"
#include "pupils/sign_in.h"
#include "platform/class_files.h"
#include "shell/pending_results.h"
#include "pupils/pupil_class.h"

// A class on a share that goes away mid-game, turns read-only or fills up: the child's results
// wait on the PC and reach the class when it is back, and the class's folder is never made again.
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One run of the program on one PC: the class in its folder, this user's own files in `config`.
struct Pc {
  Pc(const fs::path& classDir, const fs::path& config)
      : files(platform::ClassFiles::InFolder(classDir.string(), config.string())), session({.pupils = &files}) {
    session.Load();
    desktop.Show(*menu);
  }
  // The sign-in screen as the program starts on it; nothing when the class cannot be read.
  pupils::SignIn* Start() {
    menu->SignInAtStart();
    return static_cast<pupils::SignIn*>(desktop.Find("frmSignIn"));
  }
  void SignIn(int pupil) {
    module.CurrentPupil = pupil;
    module.LoadRatings();
  }

  platform::ClassFiles files;
  fakes::Session session;
  ui::Desktop& desktop = session.w.desktop;
  fakes::Store& store = session.w.store;
  fakes::Random& random = session.w.random;
  shell::Module1& module = session.w.module;
  menu::FrmUvod*& menu = session.menu;
};

struct PendingTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("tulimora-pending-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path classDir = root / "share" / "trida";
  fs::path config = root / "config";
  fakes::LogCapture log{false};

  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(classDir);
    auto files = platform::ClassFiles::InFolder(classDir.string(), config.string());
    ASSERT_TRUE(pupils::ClassList(files).Add("Anna", "fox"));
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(classDir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root);
  }
  fs::path PendingFile() {
    return config / "Tulimora" /
           platform::ClassFiles::PendingFileName(platform::ClassFiles::InFolder(classDir.string()).ListFile());
  }
  std::string Cells() { return Read(classDir / "pupil-1.ini"); }
  bool Warned(const std::string& text) {
    for (const auto& l : log.lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

// How a share goes away under a running program, and how it comes back.
struct Away {
  const char* name;
  void (*leave)(const fs::path& classDir);
  void (*back)(const fs::path& classDir);
};

void RenameAway(const fs::path& d) { fs::rename(d, fs::path(d) += ".away"); }
void RenameBack(const fs::path& d) { fs::rename(fs::path(d) += ".away", d); }
// Unmounted: the bare mount point stays, empty.
void Unmount(const fs::path& d) {
  RenameAway(d);
  fs::create_directory(d);
}
void Mount(const fs::path& d) {
  fs::remove(d);
  RenameBack(d);
}

TEST_F(PendingTest, AResultPlayedWhileTheShareIsAwayWaitsOnThePcAndReachesTheClassWhenItIsBack) {
  const Away ways[] = {{"renamed", RenameAway, RenameBack}, {"unmounted", Unmount, Mount}};
  for (const Away& way : ways) {
    SCOPED_TRACE(way.name);
    SetUp();
    {
      Pc pc(classDir, config);
      ASSERT_NE(pc.Start(), nullptr);
      pc.SignIn(1);
      pc.module.RecordResult(1, 1, true);
      way.leave(classDir);
      pc.module.RecordResult(2, 1, true);
      EXPECT_FALSE(pc.module.SaveRatings());
      pc.module.LoadRatings();
      EXPECT_EQ(pc.module.ratings.Get(2, 1), "1") << "the child's board shows the game won";
      EXPECT_EQ(pc.module.ratings.Get(1, 1), "1") << "and the games saved before";
      EXPECT_EQ(fs::exists(classDir), way.leave == Unmount) << "the class's folder is never made again";
      EXPECT_TRUE(!fs::exists(classDir) || fs::is_empty(classDir)) << "nothing lands in a bare mount point";
      EXPECT_TRUE(Warned("cannot be saved to the class now: the class folder cannot be reached"));
      pc.module.QuitProgram();
    }
    EXPECT_NE(Read(PendingFile()).find("1.t21=1 "), std::string::npos) << Read(PendingFile());
    {
      // Started again while the share is still away: the teacher reads what waits at sign-in.
      Pc pc(classDir, config);
      EXPECT_EQ(pc.Start(), nullptr) << "no class list, no sign-in";
      EXPECT_EQ(pc.module.Pending().Of(1).size(), 1u);
    }
    way.back(classDir);
    EXPECT_EQ(Cells().find("t21"), std::string::npos);
    {
      Pc pc(classDir, config);
      pupils::SignIn* signIn = pc.Start();
      ASSERT_NE(signIn, nullptr);
      EXPECT_FALSE(signIn->lWaiting->visible);
      EXPECT_TRUE(pc.module.Pending().empty());
    }
    auto cells = platform::ClassFiles::InFolder(classDir.string(), config.string()).Ratings(1).ReadSection("Tulimora", "1.1");
    ASSERT_TRUE(cells.has_value());
    EXPECT_EQ(*cells, (std::map<std::string, std::string>{{"t11", "1"}, {"t21", "1"}}));
    EXPECT_EQ(Read(PendingFile()).find("=1 "), std::string::npos) << "nothing waits any more";
    TearDown();
  }
}

// The sign-in says whose results wait while the class cannot take them.
TEST_F(PendingTest, TheNextSignInSaysWhichResultsWait) {
  fs::create_directory(classDir / "pupil-1.ini");  // a pupil's file that cannot be read
  {
    Pc pc(classDir, config);
    ASSERT_NE(pc.Start(), nullptr);
    pc.SignIn(1);
    pc.module.RecordResult(3, 2, true);
    pc.module.QuitProgram();
  }
  Pc pc(classDir, config);
  pupils::SignIn* signIn = pc.Start();
  ASSERT_NE(signIn, nullptr);
  EXPECT_TRUE(signIn->lWaiting->visible);
  EXPECT_EQ(signIn->lWaiting->caption, "Čeká na uložení do třídy: Anna (3.2)");
  EXPECT_TRUE(fs::is_directory(classDir / "pupil-1.ini")) << "what cannot be read is never written over";
}

// Cell by cell, the later of a waiting result and what the class's file holds stands.
TEST_F(PendingTest, TheLaterResultOfACellWins) {
  struct Case {
    const char* file;  // pupil-1.ini before the delivery
    shell::Result waiting;
    std::string after;  // t21 then
  } cases[] = {
      {"[1.1]\nt21=0\n[saved]\nt21=2000\n", {"1", 1000}, "0"},  // the teacher's reset came later
      {"[1.1]\nt21=0\n[saved]\nt21=1000\n", {"1", 2000}, "1"},
      {"[1.1]\nt21=0\n", {"1", 1000}, "1"},  // a cell saved without its time counts as old
      {"", {"0", 1000}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::ofstream(classDir / "pupil-1.ini", std::ios::binary) << c.file;
    auto files = platform::ClassFiles::InFolder(classDir.string(), config.string());
    shell::PendingResults pending(&files);
    pending.Add(1, "t21", c.waiting);
    EXPECT_TRUE(pending.Deliver(1));
    EXPECT_TRUE(pending.Of(1).empty());
    auto cells = files.Ratings(1).ReadSection("Tulimora", "1.1");
    ASSERT_TRUE(cells.has_value());
    EXPECT_EQ((*cells)["t21"], c.after);
  }
}

// The share turned read-only, or full, as a lab's server does it: in a mount namespace of the
// test's own, a read-only bind mount of the class's folder, or a small tmpfs over it filled to
// the last byte. Without the right to make one (not root), the disk is full by a file size limit.
bool OwnMountNamespace() {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
bool ReadOnlyMount(const fs::path& d) {
  return OwnMountNamespace() && ::mount(d.c_str(), d.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, d.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
bool FullTmpfs(const fs::path& d) {
  std::vector<std::pair<fs::path, std::string>> kept;
  for (const auto& e : fs::directory_iterator(d))
    if (e.is_regular_file()) kept.emplace_back(e.path().filename(), Read(e.path()));
  if (!OwnMountNamespace() || ::mount("tmpfs", d.c_str(), "tmpfs", 0, "size=64k") != 0) return false;
  for (const auto& [name, text] : kept) std::ofstream(d / name, std::ios::binary) << text;
  // Filled to the last block: no new file, and no file grows.
  std::ofstream filler(d / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), block.size())) filler.flush();
  std::ofstream last(d / "filler2", std::ios::binary);
  while (last.put('x')) last.flush();
  return true;
}
bool FileSizeLimit(const fs::path&) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{200, 200};
  return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// A save that fails on a read-only share or a full disk: the child's board still shows the game
// won, the log says it, the class's file stays whole, and ending the program keeps the result
// on the PC until the class can take it.
TEST_F(PendingTest, AFailedSaveKeepsTheResultOnThePcUntilTheClassCanTakeIt) {
  std::string text = "[1.1]\n";
  for (int t = 1; t <= shell::kThemeCount; ++t)
    for (int g = 1; g <= shell::kGamesPerTheme; ++g) text += shell::RatingKey(t, g) + "=" + (t == 1 ? "1" : "0") + "\n";
  std::ofstream(classDir / "pupil-1.ini", std::ios::binary) << text;
  fs::create_directories(config / "Tulimora");

  struct Way {
    const char* name;
    bool (*make)(const fs::path& classDir);
  } ways[] = {{"read-only mount", ReadOnlyMount}, {"full tmpfs", FullTmpfs}, {"file size limit", FileSizeLimit}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    fs::remove(PendingFile());
    // The run in a process of its own, which alone sees the mount or the limit.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!way.make(classDir)) _exit(99);
      int failed = 0;
      {
        Pc pc(classDir, config);
        pc.Start();
        pc.SignIn(1);
        pc.module.RecordResult(2, 1, true);
        if (pc.module.SaveRatings()) failed |= 1;
        if (pc.module.ratings.Get(2, 1) != "1" || pc.menu->form12->Circle(2, 1).fillColor != ui::colors::kGreen)
          failed |= 2;
        if (!Warned("cannot be saved to the class now")) failed |= 4;
        pc.module.QuitProgram();
      }
      // Whole as the share holds it, before the mount goes away with the process.
      if (Read(classDir / "pupil-1.ini") != text) failed |= 8;
      _exit(failed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 99) {
      std::cout << "[  SKIPPED ] " << way.name << ": this process may not make a mount namespace\n";
      continue;
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save said it succeeded, 2: the board lost the game, 4: no warning, 8: the class's file damaged";
    EXPECT_EQ(Read(classDir / "pupil-1.ini"), text) << "the class's file is whole";
    EXPECT_NE(Read(PendingFile()).find("1.t21=1 "), std::string::npos) << Read(PendingFile());

    // The share is writable again: the next sign-in saves the result to the class.
    Pc pc(classDir, config);
    ASSERT_NE(pc.Start(), nullptr);
    EXPECT_TRUE(pc.module.Pending().empty());
    auto cells = pc.files.Ratings(1).ReadSection("Tulimora", "1.1");
    ASSERT_TRUE(cells.has_value());
    EXPECT_EQ((*cells)["t21"], "1");
    EXPECT_EQ((*cells)["t11"], "1");
    EXPECT_EQ((*cells)["t22"], "0");
    std::ofstream(classDir / "pupil-1.ini", std::ios::binary | std::ios::trunc) << text;
  }
}

}  // namespace
