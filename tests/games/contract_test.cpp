// Every game of the catalog, through its player, on the same terms: it opens and introduces
// itself, a right answer turns a marker green, a wrong one red, a won run stores "1" and a lost
// one "0", and under the help tour nothing moves or is judged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "contract.h"
#include "menu/game_media.h"

namespace {

using namespace contract;
using ui::colors::kGreen, ui::colors::kRed;

TEST_P(Contract, OpensAndIntroducesItself) {
  const games::CatalogRow& row = GetParam();
  EXPECT_EQ(screen->name, "form" + std::to_string(row.theme));
  EXPECT_EQ(screen->lSound->caption, row.sheet.introduction);
  EXPECT_EQ(LastPlayed(), Local(row.sheet.introductionClip));
  EXPECT_TRUE(screen->playArea().visible);
  EXPECT_EQ(Count(ui::colors::kYellow), row.sheet.markers);
}

TEST_P(Contract, RightIsGreenAndEveryRightRunIsWonAndStored) {
  Click(*screen->Command2);
  Give(true);
  EXPECT_EQ(Count(kGreen), 1);
  EXPECT_EQ(Count(kRed), 0);
  EXPECT_EQ(Strokes(), 2);  // the tick over the green marker
  for (int n = 0; n < 40 && !screen->over(); ++n) Give(true);
  EXPECT_TRUE(screen->over());
  EXPECT_EQ(Cell(), "1");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\goodapl.mp3"));
}

TEST_P(Contract, WrongIsRedOrNoGreenAndEveryWrongRunIsLostAndStored) {
  Click(*screen->Command2);
  Give(false);
  EXPECT_EQ(Count(kGreen), 0);
  // Games with a round mark the miss red; the balls of game 4 count only those sent home.
  if (screen->round()) {
    EXPECT_EQ(Count(kRed), 1);
  }
  for (int n = 0; n < 40 && !screen->over(); ++n) Give(false);
  EXPECT_TRUE(screen->over());
  EXPECT_EQ(Cell(), "0");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\gznovu.mp3"));
}

TEST_P(Contract, UnderTheHelpTourNothingMovesOrIsJudged) {
  Click(*screen->Command2);
  Give(true);
  Click(*screen->helpy);
  const std::string before = Pieces();
  games::DesktopHand hand(w.desktop);
  Game().Answer(true, hand);
  Game().Answer(false, hand);
  hand.Wait(5000);
  EXPECT_EQ(Count(kGreen), 1);
  EXPECT_EQ(Count(kRed), 0);
  EXPECT_EQ(Cell(), "");
  EXPECT_EQ(Pieces(), before);
}

// Every picture and clip the game names lies in the media folder.
TEST_P(Contract, EveryPictureAndClipItNamesIsThere) {
  const std::string media = TULIMORA_SOURCE_DIR "/media";
  for (const std::string& f : menu::MediaOfGame(GetParam()))
    EXPECT_TRUE(std::filesystem::is_regular_file(shell::LocalPath(media, f))) << f;
}

// Czech letters to small ones, and the lone sounds of a spoken text ({sh}) to their letters: the
// sound and letter games write in capitals what they ask about ("Najdi obrázek: LES.").
std::string Folded(std::string s) {
  static const std::pair<std::string, std::string> kFold[] = {
      {"Á", "á"}, {"É", "é"}, {"Ě", "ě"}, {"Í", "í"}, {"Ó", "ó"}, {"Ú", "ú"}, {"Ů", "ů"}, {"Ý", "ý"}, {"Č", "č"},
      {"Ď", "ď"}, {"Ň", "ň"}, {"Ř", "ř"}, {"Š", "š"}, {"Ť", "ť"}, {"Ž", "ž"}, {"{sh}", "š"}, {"{nj}", "ň"}};
  for (const auto& [from, to] : kFold)
    for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::erase_if(s, [](char c) { return c == '{' || c == '}'; });
  return s;
}

// What a game writes is what its clip says: the introduction and every task, in the themes
// whose clips are made from the written sentences.
TEST_P(Contract, WritesWhatItsClipsSay) {
  if (GetParam().theme == 1) GTEST_SKIP() << "theme 1's clips are spoken in their own words";
  std::map<std::string, std::string> spoken;
  std::ifstream in(TULIMORA_SOURCE_DIR "/tools/media/clips.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    spoken["\\" + line.substr(0, a)] = line.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
  }
  auto key = [](std::string clip) {
    std::replace(clip.begin(), clip.end(), '\\', '/');
    return "\\" + clip.substr(1);
  };
  auto check = [&](const char* text, const char* clip) {
    const auto it = spoken.find(key(clip));
    ASSERT_NE(it, spoken.end()) << clip;
    if (GetParam().theme >= 9) EXPECT_EQ(Folded(it->second), Folded(text)) << clip;
    else EXPECT_EQ(it->second, text) << clip;
  };
  check(GetParam().sheet.introduction, GetParam().sheet.introductionClip);
  for (int n = 0; n < 64; ++n)
    if (const games::Task* t = Game().TaskOf(n)) check(t->text, t->clip);
}

INSTANTIATE_TEST_SUITE_P(Catalog, Contract,
                         ::testing::ValuesIn(games::Catalog().begin(), games::Catalog().end()), Name);

}  // namespace
