#pragma once
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "shell/ratings.h"

namespace faults {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The real executable with the environment a test gives it (a variable mapped to nothing is
// unset); what it prints to standard output and error is read together.
class Program {
 public:
  using Env = std::map<std::string, std::optional<std::string>>;

  explicit Program(const Env& env, std::vector<std::string> args = {"--windowed", "--verbose"},
                   const std::string& binary = TULIMORA_BINARY) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], 1);
      dup2(fds[1], 2);
      close(fds[0]);
      // Signals as a desktop session gives them, whatever the test runner was started with.
      for (int sig : {SIGINT, SIGQUIT, SIGHUP, SIGTERM}) signal(sig, SIG_DFL);
      for (const auto& [name, value] : env) {
        if (value)
          setenv(name.c_str(), value->c_str(), 1);
        else
          unsetenv(name.c_str());
      }
      std::vector<char*> argv{const_cast<char*>(binary.c_str())};
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
  }
  ~Program() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Reads the output until it holds `text`, the program closes it, or 20 s pass.
  bool WaitFor(const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (log_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, 100) > 0) {
        char buf[4096];
        ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) {
          closed_ = true;
          return log_.find(text) != std::string::npos;
        }
        log_.append(buf, static_cast<size_t>(n));
      }
    }
    return true;
  }
  // Sends the signal (none with 0) and waits for the end: the exit status, or 128 + the signal
  // that ended it; -1 when it has not ended within 20 s.
  int End(int sig) {
    if (sig) kill(pid_, sig);
    WaitFor("\x01never");  // drains what it still writes, until it closes its output
    int status = 0;
    if (!closed_ || waitpid(pid_, &status, 0) != pid_) return -1;
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  const std::string& log() const { return log_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool ended_ = false, closed_ = false;
  std::string log_;
};

// SDL's dummy drivers asked for by name, and a settings folder of the test's own.
inline Program::Env Headless(const fs::path& config) {
  return {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}, {"XDG_CONFIG_HOME", config.string()}};
}

// Every rating cell as the program saves them, each with the same value.
inline std::string SettingsWithAll(const std::string& value) {
  std::string text = "[1.1]\n";
  for (int theme = 1; theme <= shell::kThemeCount; ++theme)
    for (int game = 1; game <= shell::kGamesPerTheme; ++game)
      text += shell::RatingKey(theme, game) + "=" + value + "\n";
  return text;
}

}  // namespace faults
