#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/fonts.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

// Two folders as on Windows: the system's fonts, then the free fonts beside the program. The
// folder names hold Czech letters, as a Windows user's folders may.
struct FontSearchTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("tulimora-fonts-" + std::to_string(::getpid()));
  fs::path system = root / platform::PathFromUtf8("Písma systému");
  fs::path program = root / platform::PathFromUtf8("Učebna") / "fonts";
  std::vector<std::string> folders{platform::Utf8Of(system), platform::Utf8Of(program)};
  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(system);
    fs::create_directories(program);
    for (const char* f : {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSans-Regular.ttf",
                          "LiberationSans-Bold.ttf", "ComicNeue-Regular.otf", "ComicNeue-Bold.otf"})
      Put(program / f);
  }
  void TearDown() override { fs::remove_all(root); }
  static void Put(const fs::path& p) { std::ofstream(p) << "font"; }
  std::string Find(const std::string& family, bool bold) { return platform::FindFontFile(folders, family, bold); }
};

TEST_F(FontSearchTest, TheSystemsOwnFaceComesBeforeTheFreeTwin) {
  Put(system / "times.ttf");
  Put(system / "comicbd.ttf");
  Put(system / "micross.ttf");
  Put(system / "arialbd.ttf");
  EXPECT_EQ(Find("Times New Roman", false), platform::Utf8Of(system / "times.ttf"));
  EXPECT_EQ(Find("Comic Sans MS", true), platform::Utf8Of(system / "comicbd.ttf"));
  EXPECT_EQ(Find("Microsoft Sans Serif", false), platform::Utf8Of(system / "micross.ttf"));
  EXPECT_EQ(Find("MS Sans Serif", true), platform::Utf8Of(system / "arialbd.ttf"));
  // A face the system lacks in this weight falls to the twin, not to another face.
  EXPECT_EQ(Find("Times New Roman", true), platform::Utf8Of(program / "LiberationSerif-Bold.ttf"));
  EXPECT_EQ(Find("Comic Sans MS", false), platform::Utf8Of(program / "ComicNeue-Regular.otf"));
}

TEST_F(FontSearchTest, WithoutTheSystemsFacesTheShippedTwinsServe) {
  EXPECT_EQ(Find("Times New Roman", false), platform::Utf8Of(program / "LiberationSerif-Regular.ttf"));
  EXPECT_EQ(Find("Microsoft Sans Serif", true), platform::Utf8Of(program / "LiberationSans-Bold.ttf"));
  EXPECT_EQ(Find("Comic Sans MS", true), platform::Utf8Of(program / "ComicNeue-Bold.otf"));
  // A face no table names gets the plain sans face; nothing at all gives nothing.
  EXPECT_EQ(Find("Wingdings", false), platform::Utf8Of(program / "LiberationSans-Regular.ttf"));
  EXPECT_EQ(platform::FindFontFile({platform::Utf8Of(root / "none")}, "Times New Roman", false), "");
}

TEST(FontFolders, TheFontsOfTheScreensAreFoundOnThisSystem) {
  for (const char* family : {"Times New Roman", "Microsoft Sans Serif", "MS Sans Serif", "Comic Sans MS"})
    for (bool bold : {false, true}) {
      const std::string file = platform::FontFileFor(family, bold);
      EXPECT_FALSE(file.empty()) << family << (bold ? " bold" : "");
      EXPECT_EQ(file.find("DejaVu"), std::string::npos) << family << " fell to the last resort: " << file;
    }
}

}  // namespace
