// The class changed from several programs at the same moment, as a script on the teacher's PC
// and the class's PCs on a shared folder do: the real program, started many times at once.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pupils/pupil_pictures.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  pid_t pid;
  fs::path output;
};

// Starts the program with the arguments, its output to a file of its own.
Run Start(const fs::path& config, const std::vector<std::string>& args, const std::string& tag) {
  const fs::path out = config.string() + "." + tag + ".out";
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    unsetenv("DISPLAY");
    int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    dup2(fd, 2);
    std::vector<char*> argv{const_cast<char*>(TULIMORA_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(TULIMORA_BINARY, argv.data());
    _exit(127);
  }
  return {pid, out};
}

int Finish(const Run& r, std::string* output = nullptr) {
  int status = 0;
  waitpid(r.pid, &status, 0);
  std::ifstream in(r.output);
  std::ostringstream s;
  s << in.rdbuf();
  if (output) *output = s.str();
  fs::remove(r.output);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The class as --list-pupils gives it: number -> "picture name".
std::map<int, std::string> List(const fs::path& config) {
  std::string text;
  EXPECT_EQ(Finish(Start(config, {"--list-pupils"}, "list"), &text), 0) << text;
  std::map<int, std::string> pupils;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t a = line.find('\t'), b = line.find('\t', a + 1);
    const int number = std::stoi(line.substr(0, a));
    EXPECT_TRUE(pupils.emplace(number, line.substr(a + 1, b - a - 1) + " " + line.substr(b + 1)).second)
        << "number " << number << " given twice";
  }
  return pupils;
}

std::string Picture(int i) { return std::string(pupils::kPupilPictures[static_cast<size_t>(i)].id); }

// One round: ten pupils added at once, then five removed while five more are added.
void Round(const fs::path& config, int round) {
  SCOPED_TRACE("round " + std::to_string(round));
  fs::remove_all(config);
  std::vector<Run> runs;
  for (int i = 0; i < 10; ++i)
    runs.push_back(Start(config, {"--add-pupil", "Žák " + std::to_string(i), "--picture", Picture(i)}, std::to_string(i)));
  for (const Run& r : runs) {
    std::string output;
    EXPECT_EQ(Finish(r, &output), 0) << output;
  }
  auto pupils = List(config);
  ASSERT_EQ(pupils.size(), 10u) << "an add was lost";
  std::set<std::string> names;
  for (const auto& [number, line] : pupils) {
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 10);
    names.insert(line);
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(names.count(Picture(i) + " Žák " + std::to_string(i)), 1u);

  runs.clear();
  for (int n = 1; n <= 5; ++n) runs.push_back(Start(config, {"--remove-pupil", std::to_string(n)}, "r" + std::to_string(n)));
  for (int i = 10; i < 15; ++i)
    runs.push_back(Start(config, {"--add-pupil", "Nový " + std::to_string(i), "--picture", Picture(i)}, std::to_string(i)));
  for (const Run& r : runs) {
    std::string output;
    EXPECT_EQ(Finish(r, &output), 0) << output;
  }
  pupils = List(config);
  EXPECT_EQ(pupils.size(), 10u) << "a removal was undone or an add lost";
  for (const auto& [number, line] : pupils) {
    EXPECT_GT(number, 5) << "a removed pupil came back: " << line;
    EXPECT_LE(number, 15);
  }
  std::set<std::string> pictures;
  for (const auto& [number, line] : pupils) EXPECT_TRUE(pictures.insert(line.substr(0, line.find(' '))).second) << line;
}

fs::path Folder() {
  return fs::temp_directory_path() / ("tulimora-race-" + std::to_string(::getpid()) + "-" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

TEST(ClassRace, TenAddsAtOnceAndAddsAgainstRemovesLoseNothingAndGiveNoNumberTwice) {
  const fs::path config = Folder();
  for (int round = 0; round < 3; ++round) Round(config, round);
  fs::remove_all(config);
}

// The same a hundred times over; a test of its own, run by CI under the label "long".
TEST(ClassRace, DISABLED_HundredRounds) {
  const fs::path config = Folder();
  for (int round = 0; round < 100 && !HasFailure(); ++round) Round(config, round);
  fs::remove_all(config);
}

}  // namespace
