#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/class_folder.h"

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
  std::vector<std::string> relative{"--class-dir", "trida"};
  std::string error;
  EXPECT_EQ(platform::TakeClassFolder(relative, error, ""), (fs::current_path() / "trida").string());
  fs::remove_all(dir);
}

}  // namespace
