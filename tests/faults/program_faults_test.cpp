// The real program under faults of its surroundings: no screen, no sound, no media, ending
// signals, a damaged settings file.
#include <cstdint>

#include "faults/program_run.h"

namespace {

namespace fs = std::filesystem;
using faults::Program;

struct ProgramFaults : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("tulimora-faults-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path config = dir / "config";
  fs::path settings = config / "Tulimora" / "settings.ini";
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(settings.parent_path());
  }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<fs::path> Others() {
    std::vector<fs::path> found;
    // The folder's lock file stays, empty, beside the files it guards.
    for (const auto& e : fs::directory_iterator(settings.parent_path()))
      if (e.path() != settings && e.path().filename() != "lock") found.push_back(e.path());
    return found;
  }
};

TEST_F(ProgramFaults, WithoutAScreenItSaysSoAndEndsUnlessAHeadlessDriverWasAskedFor) {
  struct Case {
    const char* what;
    Program::Env env;
  };
  const Case cases[] = {
      {"no display named", {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}},
      {"a display that is not there", {{"DISPLAY", ":7391"}, {"WAYLAND_DISPLAY", std::nullopt}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program::Env env = c.env;
    env["SDL_VIDEODRIVER"] = std::nullopt;
    env["SDL_AUDIODRIVER"] = "dummy";
    env["XDG_CONFIG_HOME"] = config.string();
    Program p(env);
    EXPECT_EQ(p.End(0), 1) << p.log();
    EXPECT_NE(p.log().find("tulimora: no screen to show the games on"), std::string::npos) << p.log();
    EXPECT_FALSE(fs::exists(settings));
  }
  for (const char* asked : {"offscreen", "dummy"}) {
    SCOPED_TRACE(asked);
    Program::Env env = faults::Headless(config);
    env["SDL_VIDEODRIVER"] = asked;
    env["DISPLAY"] = std::nullopt;
    Program p(env);
    ASSERT_TRUE(p.WaitFor("show frmUvod")) << p.log();
    EXPECT_EQ(p.End(SIGTERM), 0) << p.log();
  }
}

// Whatever ends the session ends the program as its own end button does: ratings saved, which
// leaves a file whose cells this run did not change as it was.
TEST_F(ProgramFaults, EveryEndingSignalSavesTheRatings) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(sig));
    std::ofstream(settings) << "[1.1]\nt11=1\nt12=0\n";
    Program p(faults::Headless(config));
    ASSERT_TRUE(p.WaitFor("show frmUvod")) << p.log();
    EXPECT_EQ(p.End(sig), 0) << p.log();
    EXPECT_NE(p.log().find("save t11=1 t12=0 t13= "), std::string::npos) << p.log();
    EXPECT_EQ(faults::ReadAll(settings), "[1.1]\nt11=1\nt12=0\n");
  }
}

// Megabytes of binary junk around the ratings: the program starts, reads the sound lines,
// keeps the damaged file beside the new one and saves.
TEST_F(ProgramFaults, AHugeDamagedSettingsFileIsReadAsFarAsItIsSound) {
  std::uint32_t seed = 12345;
  auto junk = [&seed](size_t n) {
    std::string s(n, '\0');
    for (char& ch : s) {
      seed = seed * 1664525u + 1013904223u;
      ch = static_cast<char>(seed >> 24);
      if (ch == '[') ch = ']';  // no header starts in the junk, so the cells' section goes on
    }
    return s;
  };
  const std::string bytes = "[1.1]\nt12=0\n" + junk(4 << 20) + "\nt11=1\n" + junk(4 << 20) + "\nt14=0\n";
  std::ofstream(settings, std::ios::binary) << bytes;
  Program p(faults::Headless(config));
  ASSERT_TRUE(p.WaitFor("show frmUvod")) << p.log();
  ASSERT_EQ(p.End(SIGTERM), 0) << p.log();
  EXPECT_NE(p.log().find("save t11=1 t12=0 t13= t14=0 "), std::string::npos) << p.log().substr(0, 2000);
  const auto others = Others();
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(faults::ReadAll(others[0]), bytes);
  EXPECT_NE(p.log().find("damaged file as " + others[0].string()), std::string::npos);
}

TEST_F(ProgramFaults, WithoutMediaOrSoundTheMenuStillComesAndTheRatingsAreSaved) {
  // A copy of the program with no media folder beside it.
  fs::create_directories(dir / "bin");
  const fs::path lonely = dir / "bin" / "tulimora";
  fs::copy_file(TULIMORA_BINARY, lonely);
  struct Case {
    const char* what;
    std::string binary;
    const char* audio;
    const char* warning;
  };
  const Case cases[] = {
      {"no media", lonely.string(), "dummy", "warning: no media folder beside"},
      {"no sound device", TULIMORA_BINARY, "no-such-sound-driver", "warning: no sound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(settings);
    Program::Env env = faults::Headless(config);
    env["SDL_AUDIODRIVER"] = c.audio;
    Program p(env, {"--windowed", "--verbose"}, c.binary);
    ASSERT_TRUE(p.WaitFor("show frmUvod")) << p.log();
    ASSERT_TRUE(p.WaitFor(c.warning)) << p.log();
    EXPECT_EQ(p.End(SIGTERM), 0) << p.log();
    EXPECT_NE(p.log().find("save t11= t12= "), std::string::npos) << p.log();
    EXPECT_FALSE(fs::exists(settings)) << "no game was played: nothing to write";
  }
}

}  // namespace
