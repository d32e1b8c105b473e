// The class's folder and the files around it as a school's lab finds them: a share not mounted,
// a typo, a file in the folder's place, a folder nobody may write, a damaged class list read by
// every PC at every start, and an export named over a file the program lives on.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "faults/program_run.h"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using faults::ReadAll;

constexpr uid_t kNobody = 65534;

struct ClassFolderFaults : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("tulimora-folder-" + std::to_string(::getpid()));
  fs::path config = dir / "config", own = config / "Tulimora";
  std::string output;

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(own);
  }
  void TearDown() override {
    std::error_code ec;
    // Never through a link: the test's links name the program's own files.
    for (auto& p : fs::recursive_directory_iterator(dir, ec))
      if (!p.is_symlink()) fs::permissions(p.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir);
  }

  // The real program with the class options, as a script runs it; as `uid` where given.
  int Run(const Args& args, uid_t uid = static_cast<uid_t>(-1)) {
    const fs::path outFile = dir / "out";
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("XDG_CONFIG_HOME", config.c_str(), 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      unsetenv("DISPLAY");
      int fd = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      dup2(fd, 1);
      dup2(fd, 2);
      if (uid != static_cast<uid_t>(-1) && (setgid(uid) != 0 || setuid(uid) != 0)) _exit(126);
      std::vector<char*> argv{const_cast<char*>(TULIMORA_BINARY)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(TULIMORA_BINARY, argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    output = ReadAll(outFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> DamagedCopies(const fs::path& folder) const {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(e.path().filename());
    return found;
  }
};

// An export never replaces what the program reads or runs from, named directly or through a
// link, whatever class is in use; another file only when it is an earlier export, or forced.
TEST_F(ClassFolderFaults, AnExportNeverReplacesTheProgramsOwnFiles) {
  const fs::path share = dir / "share";
  fs::create_directories(share);
  ASSERT_EQ(Run({"--class-dir", share.string(), "--add-pupil", "Ema", "--picture", "fox"}), 0) << output;
  ASSERT_EQ(Run({"--add-pupil", "Ota", "--picture", "cat"}), 0) << output;
  std::ofstream(own / "settings.ini") << "[1.1]\nt11=1\n";
  std::ofstream(own / "pupil-1.ini") << "[1.1]\nt12=1\n";
  // Links stand in for the executable and a clip: were the guard to fail, the link is replaced
  // and the real file stays whole.
  fs::create_symlink(TULIMORA_BINARY, dir / "program");
  fs::create_symlink(fs::path(TULIMORA_BINARY).parent_path() / "media/sound/vstup.mp3", dir / "clip.mp3");
  const fs::path targets[] = {own / "settings.ini", own / "class.ini", own / "pupil-1.ini", share / "class.ini",
                              share / "new.csv", dir / "program", dir / "clip.mp3"};
  for (const fs::path& target : targets) {
    const bool link = fs::is_symlink(target);
    const std::string before = link ? "" : ReadAll(target);
    for (const char* force : {"", "--force"}) {
      Args args{"--class-dir", share.string(), "--export-ratings", target.string()};
      if (*force) args.push_back(force);
      EXPECT_EQ(Run(args), 13) << target << " " << force << "\n" << output;
      EXPECT_NE(output.find("will not write " + target.string() + ": "), std::string::npos) << output;
      EXPECT_EQ(output.find("--force replaces it"), std::string::npos) << output;
    }
    EXPECT_EQ(fs::is_symlink(target), link) << target;
    if (!link) {
      EXPECT_EQ(ReadAll(target), before) << target;
    }
  }

  // A file of the teacher's is replaced only when asked; an earlier export is replaced as it was.
  const fs::path notes = dir / "notes.csv", csv = dir / "class.csv";
  std::ofstream(notes) << "my notes";
  EXPECT_EQ(Run({"--class-dir", share.string(), "--export-ratings", notes.string()}), 13);
  EXPECT_NE(output.find("a file is there that is not a ratings export of this program (--force replaces it)"),
            std::string::npos) << output;
  EXPECT_EQ(ReadAll(notes), "my notes");
  EXPECT_EQ(Run({"--class-dir", share.string(), "--export-ratings", notes.string(), "--force"}), 0) << output;
  EXPECT_EQ(ReadAll(notes).rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_EQ(Run({"--class-dir", share.string(), "--export-ratings", csv.string()}), 0) << output;
  EXPECT_EQ(Run({"--class-dir", share.string(), "--export-ratings", csv.string()}), 0) << output;
  EXPECT_EQ(Run({"--export-ratings", csv.string(), "--force", "--list-pupils"}), 2);
  EXPECT_EQ(Run({"--list-pupils", "--force"}), 2);
  EXPECT_NE(output.find("--force belongs to --export-ratings"), std::string::npos) << output;
}

// A class folder that is not there is never taken for an empty class, nor made but when the
// teacher asks; a file in its place and a folder that cannot be written each have their code.
TEST_F(ClassFolderFaults, AMissingOrUnusableClassFolderIsSaidWithItsOwnExitCode) {
  const fs::path gone = dir / "mnt/skola/1a", file = dir / "file";
  std::ofstream(file) << "x";
  struct Case {
    Args args;
    int code;
    std::string says;
  } cases[] = {
      {{"--class-dir", gone.string(), "--list-pupils"}, 14, "the class folder " + gone.string() + " is not there"},
      {{"--class-dir", gone.string(), "--add-pupil", "Ema", "--picture", "fox"}, 14, "--create-class makes it"},
      {{"--class-dir", gone.string(), "--export-ratings", (dir / "x.csv").string()}, 14, "is not there"},
      {{"--class-dir", gone.string(), "--add-pupil", "Ema", "--picture", "fox", "--create-class"}, 14,
       "cannot make the class folder"},
      {{"--class-dir", file.string(), "--list-pupils"}, 15, "is a file, not a folder"},
      {{"--class-dir", file.string(), "--add-pupil", "Ema", "--picture", "fox"}, 15, "is a file, not a folder"},
      {{"--class-dir", "trida", "--list-pupils"}, 2, "--class-dir needs an absolute path"},
      {{"--class-dir", gone.string(), "--list-pictures"}, 0, "fox\t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.code) << c.args[2] << "\n" << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
  }
  EXPECT_FALSE(fs::exists(dir / "mnt")) << "nothing is made where the share should be";

  // Made when asked, its parent there (a mount point, say).
  fs::create_directories(gone.parent_path());
  EXPECT_EQ(Run({"--class-dir", gone.string(), "--list-pupils"}), 14);
  EXPECT_EQ(Run({"--class-dir", gone.string(), "--add-pupil", "Ema", "--picture", "fox", "--create-class"}), 0) << output;
  EXPECT_EQ(ReadAll(gone / "class.ini"), "[pupils]\nhighest=1\n1=fox Ema\n");

  // A folder that cannot be written: listed, not changed. The superuser writes through modes,
  // so the program runs as nobody there.
  const fs::path shut = dir / "shut";
  fs::create_directories(shut);
  std::ofstream(shut / "class.ini") << "[pupils]\nhighest=1\n1=fox Ema\n";
  fs::permissions(dir, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
  fs::permissions(shut, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(shut / "class.ini", fs::perms::owner_all | fs::perms::others_read);
  fs::permissions(shut, fs::perms::owner_write, fs::perm_options::remove);
  const uid_t as = ::geteuid() == 0 ? kNobody : static_cast<uid_t>(-1);
  EXPECT_EQ(Run({"--class-dir", shut.string(), "--list-pupils"}, as), 0) << output;
  EXPECT_EQ(output, "1\tfox\tEma\n");
  for (const Args& change : {Args{"--add-pupil", "Ota", "--picture", "cat"}, Args{"--remove-pupil", "1"},
                             Args{"--set-teacher-pin", "1234"}, Args{"--repair-class"}}) {
    Args args{"--class-dir", shut.string()};
    args.insert(args.end(), change.begin(), change.end());
    EXPECT_EQ(Run(args, as), 16) << change[0] << "\n" << output;
    EXPECT_NE(output.find("the class folder " + shut.string() + " cannot be written"), std::string::npos) << output;
  }
  EXPECT_EQ(ReadAll(shut / "class.ini"), "[pupils]\nhighest=1\n1=fox Ema\n");

  // An empty class is said, beside the list a script reads.
  EXPECT_EQ(Run({"--list-pupils"}), 0);
  EXPECT_EQ(output, "tulimora: the class has no pupils\n");
}

// One copy of each damaged version, however many times it is read; the sound part written back
// on request; an empty list is damage too, and gives no number again that a ratings file has.
TEST_F(ClassFolderFaults, ADamagedListIsCopiedOnceAndRepairedOnRequest) {
  const std::string damaged = "[pupils]\nhighest=3\n1=fox Ema\n2=lion Bad\nnonsense\nx=cat Ota\n3=owl Ida\n";
  std::ofstream(own / "class.ini") << damaged;
  for (int run = 0; run < 4; ++run) {
    EXPECT_EQ(Run({"--list-pupils"}), 0) << output;
    EXPECT_NE(output.find("1\tfox\tEma\n3\towl\tIda\n"), std::string::npos) << output;
    EXPECT_NE(output.find("--repair-class"), std::string::npos) << output;
  }
  ASSERT_EQ(DamagedCopies(own).size(), 1u);
  EXPECT_EQ(ReadAll(own / DamagedCopies(own)[0]), damaged);
  EXPECT_EQ(Run({"--repair-class"}), 0) << output;
  EXPECT_NE(output.find("written back"), std::string::npos) << output;
  EXPECT_EQ(ReadAll(own / "class.ini"), "[pupils]\nhighest=3\n1=fox Ema\n2=\n3=owl Ida\n");
  EXPECT_EQ(Run({"--list-pupils"}), 0);
  EXPECT_EQ(output, "1\tfox\tEma\n3\towl\tIda\n");
  EXPECT_EQ(Run({"--repair-class"}), 0);
  EXPECT_NE(output.find("the class list is sound; nothing was changed"), std::string::npos) << output;
  EXPECT_EQ(DamagedCopies(own).size(), 1u);
  EXPECT_EQ(Run({"--add-pupil", "Bob", "--picture", "cat"}), 0);
  EXPECT_EQ(output, "pupil 4: Bob (cat)\n");

  // Another damaged version gets its own copy.
  std::ofstream(own / "class.ini") << "[pupils]\n1=fox Ema\n???\n";
  EXPECT_EQ(Run({"--list-pupils"}), 0);
  EXPECT_EQ(Run({"--list-pupils"}), 0);
  EXPECT_EQ(DamagedCopies(own).size(), 2u);

  // A list emptied to nothing: copied, and the numbers of the ratings files there stay theirs.
  std::ofstream(own / "class.ini", std::ios::trunc).flush();
  std::ofstream(own / "pupil-7.ini") << "[1.1]\nt11=1\n";
  EXPECT_EQ(Run({"--list-pupils"}), 0);
  EXPECT_NE(output.find("the class list:"), std::string::npos) << output;
  EXPECT_EQ(DamagedCopies(own).size(), 3u);
  EXPECT_EQ(Run({"--add-pupil", "Ida", "--picture", "owl"}), 0);
  EXPECT_EQ(output, "pupil 8: Ida (owl)\n");
}

// The games with a class folder that cannot be reached: the teacher reads why at start, and the
// program goes on without it; a teacher's board opens without the children's opening clip.
TEST_F(ClassFolderFaults, TheStartSaysTheClassCannotBeReached) {
  const fs::path gone = dir / "gone";
  {
    faults::Program program(faults::Headless(config), {"--windowed", "--verbose", "--class-dir", gone.string()});
    EXPECT_TRUE(program.WaitFor("show frmClassMissing\n")) << program.log();
    EXPECT_NE(program.log().find("the class folder " + gone.string() + " is not there"), std::string::npos);
    EXPECT_EQ(program.End(SIGTERM), 0);
    EXPECT_FALSE(fs::exists(gone));
  }
  std::ofstream(own / "class.ini") << "[pupils]\n1=fox Anna\n";
  faults::Program teacher(faults::Headless(config), {"--windowed", "--verbose", "--teacher"});
  ASSERT_TRUE(teacher.WaitFor("show frmTeacher\n")) << teacher.log();
  const std::string& log = teacher.log();
  const size_t play = log.find("play \\sound\\vstup.mp3"), stop = log.find("stop all", play);
  EXPECT_TRUE(play == std::string::npos || stop < log.find("show frmTeacher")) << log;
  EXPECT_EQ(teacher.End(SIGTERM), 0);
}

}  // namespace
