// Picture and clip files are judged as the program reads them: whole ones pass, and a file
// that is missing, empty, cut short or not of its kind is named with the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "menu/game_media.h"
#include "platform/media_check.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MediaCheck, WholeFilesPassAndDamagedOnesAreNamed) {
  const fs::path media = TULIMORA_SOURCE_DIR "/media";
  const fs::path folder = fs::temp_directory_path() / ("tulimora-media-check-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::pair<const char*, std::function<std::string(const std::string&)>> damages[] = {
      {"", [](const std::string& whole) { return whole; }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut short", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
      {"cut short", [](const std::string& whole) { return whole.substr(0, whole.size() - 1); }},
      {"not", [](const std::string& whole) { return std::string(whole.size(), 'x'); }},
  };
  platform::FileMediaCheck check;
  for (const char* file : {"pics/t2/balonek.png", "pics/t2/ctverec.png", "screen/gam022.gif", "sound/s2/g1_03.mp3",
                           "sound/false.mp3"}) {
    const std::string whole = Bytes(media / file);
    ASSERT_FALSE(whole.empty()) << file;
    const fs::path copy = folder / fs::path(file).filename();
    for (const auto& [reason, damaged] : damages) {
      std::ofstream(copy, std::ios::binary) << damaged(whole);
      const std::string why = check.Problem(copy.string());
      if (*reason == '\0')
        EXPECT_EQ(why, "") << file;
      else
        EXPECT_NE(why.find(reason), std::string::npos) << file << " (" << reason << "): " << why;
    }
    fs::remove(copy);
    EXPECT_EQ(check.Problem(copy.string()), "missing") << file;
  }
  fs::remove_all(folder);
}

// The frames of an MP3 chain from the first byte to the last, past the tags at either end.
TEST(MediaCheck, Mp3FramesChainToTheEnd) {
  // An MPEG-2 layer III frame header, 48 kbit/s at 22,050 Hz: 72 * 48000 / 22050 = 156 bytes.
  const std::string frame = std::string("\xFF\xF3\x60\x00", 4) + std::string(152, '\0');
  const std::string id3 = std::string("ID3\x03\x00\x00\x00\x00\x00\x05", 10) + "abcde";
  const std::string tail = "TAG" + std::string(125, ' ');
  const std::pair<std::string, std::string> cases[] = {
      {frame, ""},
      {frame + frame + frame, ""},
      {id3 + frame + frame, ""},
      {frame + frame + tail, ""},
      {id3 + frame + tail, ""},
      {"", "no sound"},
      {id3, "no sound"},
      {frame + frame.substr(0, 100), "cut short in frame 2"},
      {frame + "junk", "damaged after frame 1"},
      {std::string(300, 'x'), "not MPEG audio"},
      {id3.substr(0, 12), "cut short in its tag"},
  };
  for (const auto& [bytes, reason] : cases) {
    const std::string why =
        platform::Mp3Problem(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (reason.empty())
      EXPECT_EQ(why, "") << bytes.size();
    else
      EXPECT_NE(why.find(reason), std::string::npos) << bytes.size() << ": " << why;
  }
}

// The installation as it is built: every file of every game can be used.
TEST(MediaCheck, EveryFileOfTheGamesIsWhole) {
  platform::FileMediaCheck check;
  std::ostringstream out;
  EXPECT_EQ(menu::CheckAllMedia(TULIMORA_SOURCE_DIR "/media", check, out), 0) << out.str();
}

}  // namespace
