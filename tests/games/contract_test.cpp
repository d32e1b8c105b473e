// Every game of the catalog, through its player, on the same terms: it opens and introduces
// itself, a right answer turns a marker green, a wrong one red, a won run stores "1" and a lost
// one "0", and under the help tour nothing moves or is judged.
#include <gtest/gtest.h>

#include <filesystem>

#include "contract.h"
#include "shell/sentences.h"
#include "menu/game_media.h"

namespace {

using namespace contract;
using ui::colors::kGreen, ui::colors::kRed;

TEST_P(Contract, OpensAndIntroducesItself) {
  const games::CatalogRow& row = GetParam();
  EXPECT_EQ(screen->name, "form" + std::to_string(row.theme));
  EXPECT_EQ(screen->lSound->caption, row.sheet.Introduction());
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

// Every clip the game speaks its introduction and tasks with has its sentence in the program's
// table of clips, and a task given is written as that sentence.
TEST_P(Contract, EveryTaskClipHasItsSentence) {
  auto has = [](const char* clip) {
    const shell::Sentence* s = shell::FindSentence(clip);
    ASSERT_NE(s, nullptr) << clip;
    EXPECT_EQ(s->kind, "speech") << clip;
  };
  has(GetParam().sheet.introductionClip);
  for (int n = 0; n < 64; ++n)
    if (const games::Task* t = Game().TaskOf(n)) has(t->clip);
  Click(*screen->Command2);
  if (const games::Task* given = Game().TaskOf(screen->CurrentTask)) {
    EXPECT_EQ(screen->lSound->caption, shell::FindSentence(given->clip)->written);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalog, Contract,
                         ::testing::ValuesIn(games::Catalog().begin(), games::Catalog().end()), Name);

}  // namespace
