#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "pupils/pupil_pictures.h"

namespace {

namespace fs = std::filesystem;

// The program's table is the media tools' table, row for row, and each row's picture and
// spoken name are there: a 96 x 96 PNG and an MP3.
TEST(PupilPictures, TheTableIsTheMediaToolsTableAndEveryPictureAndClipExists) {
  const fs::path source = TULIMORA_SOURCE_DIR;
  std::ifstream tsv(source / "tools/media/pupils.tsv");
  ASSERT_TRUE(tsv);
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::string line; std::getline(tsv, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  ASSERT_EQ(rows.size(), pupils::kPupilPictures.size());
  std::set<std::string_view> ids, names;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& p = pupils::kPupilPictures[i];
    EXPECT_EQ(p.id, rows[i].first);
    EXPECT_EQ(p.name, rows[i].second);
    EXPECT_TRUE(ids.insert(p.id).second && names.insert(p.name).second) << p.id;
    // Ids make file names: lower-case ASCII letters only.
    EXPECT_EQ(p.id.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos) << p.id;

    const fs::path png = source / "media/pupils" / (std::string(p.id) + ".png");
    std::ifstream in(png, std::ios::binary);
    std::string head(24, '\0');
    in.read(head.data(), 24);
    ASSERT_TRUE(in) << png;
    EXPECT_EQ(head.substr(1, 3), "PNG") << png;
    auto be32 = [&](size_t at) {
      return (unsigned char)head[at] << 24 | (unsigned char)head[at + 1] << 16 | (unsigned char)head[at + 2] << 8 |
             (unsigned char)head[at + 3];
    };
    EXPECT_EQ(be32(16), 96u) << png;
    EXPECT_EQ(be32(20), 96u) << png;
    const fs::path mp3 = source / "media/sound/pupils" / (std::string(p.id) + ".mp3");
    EXPECT_TRUE(fs::is_regular_file(mp3) && fs::file_size(mp3) > 1000) << mp3;
  }
  EXPECT_EQ(pupils::FindPupilPicture("owl")->name, "sova");
  EXPECT_EQ(pupils::FindPupilPicture("../owl"), nullptr);
}

}  // namespace

namespace {

// A teacher names a picture by its id or by its Czech name, with or without the accents, in
// any case; two pictures never share a name so written.
TEST(PupilPictures, FoundByIdOrCzechNameWithOrWithoutAccents) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"fox", "fox"},     {"liška", "fox"},  {"liska", "fox"},        {"LIŠKA", "fox"},    {"Tučňák", "penguin"},
      {"tucnak", "penguin"}, {"míč", "ball"}, {"mic", "ball"},        {"loďka", "boat"},   {"ryba", "fish"},
      {"lišk", ""},       {"", ""},          {"../cat", ""},          {"li\xC5", ""},      {"foxes", ""}};
  for (const auto& [name, id] : cases) {
    const pupils::PupilPicture* p = pupils::FindPupilPictureByName(name);
    EXPECT_EQ(p ? p->id : std::string_view(), id) << name;
  }
  std::set<std::string> spelled;
  for (const auto& p : pupils::kPupilPictures) {
    EXPECT_EQ(pupils::FindPupilPictureByName(p.name), &p) << p.id;
    EXPECT_TRUE(spelled.insert(std::string(p.id)).second) << p.id;
  }
}

}  // namespace
