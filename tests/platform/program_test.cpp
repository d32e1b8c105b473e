#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The real executable on SDL's dummy drivers, with its own settings folder; what it prints
// to standard output and error is read together.
class RunningProgram {
 public:
  // `env` is set after the dummy drivers, so it may choose others.
  RunningProgram(const fs::path& config, std::vector<std::string> args,
                 const std::vector<std::pair<std::string, std::string>>& env = {}) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], 1);
      dup2(fds[1], 2);
      close(fds[0]);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("XDG_CONFIG_HOME", config.c_str(), 1);
      for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(TULIMORA_BINARY)};
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(TULIMORA_BINARY, argv.data());
      _exit(127);
    }
    close(fds[1]);
    err_ = fds[0];
  }
  ~RunningProgram() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (err_ >= 0) close(err_);
  }
  // Reads stderr until a line holds `text` or 10 s pass.
  bool WaitFor(const std::string& text) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (log_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      pollfd p{err_, POLLIN, 0};
      if (poll(&p, 1, 100) > 0) {
        char buf[4096];
        ssize_t n = read(err_, buf, sizeof buf);
        if (n <= 0) return log_.find(text) != std::string::npos;
        log_.append(buf, static_cast<size_t>(n));
      }
    }
    return true;
  }
  int Signal(int sig) {
    kill(pid_, sig);
    WaitFor("\x01never");  // drain what it still writes until it closes stderr
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  const std::string& log() const { return log_; }

 private:
  pid_t pid_ = -1;
  int err_ = -1;
  bool waited_ = false;
  std::string log_;
};

struct ProgramTest : ::testing::Test {
  fs::path config = fs::temp_directory_path() / ("tulimora-run-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(config); }
  void TearDown() override { fs::remove_all(config); }
  std::string Settings() {
    std::ifstream in(config / "Tulimora" / "settings.ini");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(ProgramTest, StartsWithTheOpeningClipAndSavesAllCellsOnSigterm) {
  {
    std::ofstream(fs::create_directories(config / "Tulimora") ? config / "Tulimora" / "settings.ini"
                                                                : config / "x")
        << "[1.1]\nt11=1\nt14=0\n";
  }
  RunningProgram p(config, {"--windowed", "--verbose"});
  ASSERT_TRUE(p.WaitFor("show frmUvod")) << p.log();
  EXPECT_NE(p.log().find("play \\sound\\vstup.mp3\n"), std::string::npos);
  EXPECT_EQ(p.Signal(SIGTERM), 0) << p.log();
  const std::string& log = p.log();
  size_t stop = log.find("stop all"), save = log.find("save t11=1 t12= t13= t14=0 t21=");
  ASSERT_NE(stop, std::string::npos) << log;
  ASSERT_NE(save, std::string::npos) << log;
  EXPECT_LT(stop, save);
  // No cell changed in this run: the file stays as it was.
  EXPECT_EQ(Settings(), "[1.1]\nt11=1\nt14=0\n");
}

TEST_F(ProgramTest, CommandLine) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  for (const Case& c : std::vector<Case>{{{"--version"}, 0, "tulimora 1.1\n"},
                                         {{"--help"}, 0, "--windowed"},
                                         {{"--fullscreen-please"}, 2, "unknown option '--fullscreen-please'"}}) {
    RunningProgram p(config, c.args, {{"LC_ALL", "C.UTF-8"}});
    EXPECT_EQ(p.Signal(0), c.status) << c.args[0];
    EXPECT_NE(p.log().find(c.says), std::string::npos) << p.log();
  }
}

// --help and the messages speak the user's language: Czech under a Czech locale, English
// under any other.
TEST_F(ProgramTest, HelpAndMessagesInTheLanguageOfTheLocale) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> env;
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  const std::vector<std::pair<std::string, std::string>> czech{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "cs_CZ.UTF-8"}};
  for (const Case& c : std::vector<Case>{
           {czech, {"--help"}, 0, "Použití: tulimora [VOLBA]...\n"},
           {czech, {"--help"}, 0, "  --add-pupil JMÉNO --picture OBRÁZEK\n"},
           {czech, {"--nic"}, 2, "tulimora: neznámá volba „--nic“ (viz --help)\n"},
           {{{"LC_ALL", "cs_CZ.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, {"--help"}, 0, "Použití:"},
           {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_GB.UTF-8"}}, {"--help"}, 0, "Usage: tulimora [OPTION]...\n"},
           {{{"LC_ALL", "C"}, {"LANG", "cs_CZ.UTF-8"}}, {"--help"}, 0, "Usage:"}}) {
    RunningProgram p(config, c.args, c.env);
    EXPECT_EQ(p.Signal(0), c.status) << c.args[0];
    EXPECT_NE(p.log().find(c.says), std::string::npos) << p.log();
  }
}

// A PC without a sound card: ALSA's library fails to open a card that is not there, and
// says so itself unless told otherwise; only the program's one warning is to be seen, and
// ALSA's lines go to the verbose log.
TEST_F(ProgramTest, NoSoundCardGivesOneWarningAndNoAlsaLines) {
  const std::vector<std::pair<std::string, std::string>> noCard{{"SDL_AUDIODRIVER", "alsa"}, {"ALSA_CARD", "17"}};
  for (bool verbose : {false, true}) {
    std::vector<std::string> args{"--windowed"};
    if (verbose) args.push_back("--verbose");
    RunningProgram p(config, args, noCard);
    ASSERT_TRUE(p.WaitFor("the clips stay silent\n")) << p.log();
    EXPECT_EQ(p.Signal(SIGTERM), 0) << p.log();
    EXPECT_EQ(p.log().find("ALSA lib"), std::string::npos) << p.log();
    size_t warnings = 0;
    for (size_t at = p.log().find("warning: "); at != std::string::npos; at = p.log().find("warning: ", at + 1))
      ++warnings;
    EXPECT_EQ(warnings, 1u) << p.log();
    EXPECT_EQ(p.log().find("\nalsa: ") != std::string::npos, verbose) << p.log();
  }
}

}  // namespace
