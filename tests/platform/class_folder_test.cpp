#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/class_folder.h"
#include "fakes.h"

namespace {

namespace fs = std::filesystem;

// The class folder comes from --class-dir, which is taken out of the arguments, or else from
// the system-wide settings file; a relative folder there is passed over.
TEST(ClassFolder, FromTheCommandLineOrTheSystemWideSettings) {
  const fs::path dir = fs::temp_directory_path() / ("tulimora-conf-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path conf = dir / "tulimora.conf";
  struct Case {
    std::string conf;  // empty: no file
    std::vector<std::string> args;
    std::string folder, error;
    std::vector<std::string> left;
  } cases[] = {
      {"", {"--list-pupils"}, "", "", {"--list-pupils"}},
      {"[class]\nfolder=/mnt/skola/trida\n", {"--teacher"}, "/mnt/skola/trida", "", {"--teacher"}},
      {"[class]\nfolder = /mnt/skola/./trida/\n", {}, "/mnt/skola/trida/", "", {}},
      {"[class]\nfolder=trida\n", {}, "", "", {}},
      {"[other]\nfolder=/x\n", {}, "", "", {}},
      {"[class]\nfolder=/mnt/skola/trida\n", {"--class-dir", "/srv/3A", "--list-pupils"}, "/srv/3A", "", {"--list-pupils"}},
      {"", {"--list-pupils", "--class-dir"}, "", "--class-dir needs a folder", {"--list-pupils"}},
      {"", {"--class-dir", "/a", "--class-dir", "/b"}, "/b", "--class-dir is given twice", {}},
  };
  for (const Case& c : cases) {
    fs::remove(conf);
    if (!c.conf.empty()) std::ofstream(conf) << c.conf;
    std::vector<std::string> args = c.args;
    std::string error;
    EXPECT_EQ(platform::TakeClassFolder(args, error, conf.string()), c.folder) << c.conf;
    EXPECT_EQ(error, c.error) << c.conf;
    EXPECT_EQ(args, c.left) << c.conf;
  }
  // A relative folder would name another folder in each place the program is started from.
  for (const char* relative : {"trida", "./trida", "../skola/trida"}) {
    std::vector<std::string> args{"--class-dir", relative};
    std::string error;
    platform::TakeClassFolder(args, error, "");
    EXPECT_EQ(error, "--class-dir needs an absolute path, such as /mnt/skola/trida") << relative;
  }
  // A system-wide settings file that is there but cannot be read is named.
  fs::remove(conf);
  fs::create_directories(conf);
  std::vector<std::string> none;
  std::string error;
  fakes::LogCapture log(false);
  EXPECT_EQ(platform::TakeClassFolder(none, error, conf.string()), "");
  const auto& warnings = log.lines;
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("the system-wide settings " + conf.string() + " cannot be read"), std::string::npos)
      << warnings[0];
  fs::remove_all(dir);
}

}  // namespace
