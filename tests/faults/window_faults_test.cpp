// The program's window taken away from outside on a real X screen: destroyed by another
// client, or its whole connection to the X server cut (as xkill does). Either way the program
// ends with the ratings saved.
#include <cstdlib>

#include "faults/program_run.h"

namespace {

namespace fs = std::filesystem;
using faults::Program;

bool Have(const char* tool) { return std::system(("command -v " + std::string(tool) + " >/dev/null").c_str()) == 0; }

// An X server of the test's own, on a display number it picks itself.
class XServer {
 public:
  XServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char ch;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

TEST(WindowFaults, AWindowTakenAwayFromOutsideEndsTheProgramSaved) {
  if (!Have("Xvfb") || !Have("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  XServer x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  const fs::path config = fs::temp_directory_path() / ("tulimora-window-" + std::to_string(getpid()));
  for (const char* how : {"windowclose", "windowkill"}) {
    SCOPED_TRACE(how);
    fs::remove_all(config);
    fs::create_directories(config / "Tulimora");
    std::ofstream(config / "Tulimora" / "settings.ini") << "[1.1]\nt11=1\n";
    Program p({{"DISPLAY", x.display()},
               {"SDL_VIDEODRIVER", std::nullopt},
               {"SDL_AUDIODRIVER", "dummy"},
               {"XDG_CONFIG_HOME", config.string()}});
    ASSERT_TRUE(p.WaitFor("show frmUvod")) << p.log();
    const std::string command = "export DISPLAY=" + x.display() + "; for w in $(xdotool search --sync --pid " +
                                std::to_string(p.pid()) + "); do xdotool " + how + " $w 2>/dev/null || true; done";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NE(p.End(0), -1) << "still running\n" << p.log();
    EXPECT_NE(p.log().find("save t11=1 t12= "), std::string::npos) << p.log();
    // Saved: no cell changed in this run, so the file is as it was.
    EXPECT_EQ(faults::ReadAll(config / "Tulimora" / "settings.ini"), "[1.1]\nt11=1\n");
  }
  fs::remove_all(config);
}

}  // namespace
