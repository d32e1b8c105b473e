#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_session.h"
#include "theme1/game1.h"
#include "theme1/game2.h"

namespace {

using theme1::Game1, theme1::Game2;

// The moments a child brings two instructions together. Each must leave one voice sounding: the
// clip that spoke last, with the clip it cut short written to the log once.
struct OneVoice : fakes::GameScreen {
  fakes::LogCapture log;

  // The clips still sounding that speak; the short tones mix with them and are left out.
  std::vector<std::string> Voices() const {
    std::vector<std::string> voices;
    for (const std::string& file : w.sound.playing)
      if (file != Local("\\sound\\false.mp3") && file != Local("\\sound\\spravne.mp3")) voices.push_back(file);
    return voices;
  }
  long Logged(const std::string& line) const { return std::count(log.lines.begin(), log.lines.end(), line); }
  // Moves time on a few milliseconds at a time, never finding two voices at once.
  void AdvanceWithOneVoice(int ms) {
    for (int t = 0; t < ms; t += 5) {
      w.desktop.Advance(5);
      ASSERT_LE(Voices().size(), 1u) << "at " << t << " ms";
    }
  }

  // Game 1, started; its tasks come in the order given (numbers 0 to 7).
  Game1& PlayOne(std::vector<int> order) {
    Open(1);
    for (int n : order) w.random.values.push_back((n + 0.5) / 8);
    Click(*screen->Command2);
    return dynamic_cast<Game1&>(*screen->game());
  }
  void ClickTask(Game1& g, bool right) {
    const Game1::Row& r = Game1::kTable[screen->CurrentTask];
    Click(*g.pictures[r.kind][right ? r.member : r.member % 4 + 1]);
  }
  std::string TaskClip() const { return Local(Game1::kTable[screen->CurrentTask].clip); }
};

TEST_F(OneVoice, QuickRightAnswersEachCutTheTaskBeforeThem) {
  Game1& g = PlayOne({0, 0, 5, 2});
  const std::string first = Game1::kTable[0].clip, second = Game1::kTable[5].clip;
  w.sound.stopped.clear();  // the menu's opening, cut by the game's introduction
  // Each answered as soon as a press counts again after the one that gave the task, long before
  // the task's clip has ended.
  ClickTask(g, true);
  w.desktop.Advance(500);
  ClickTask(g, true);
  EXPECT_EQ(screen->CurrentTask, 2);
  EXPECT_EQ(Voices(), std::vector<std::string>{TaskClip()});
  EXPECT_EQ(w.sound.stopped, (std::vector<std::string>{Local(first), Local(second)}));
  EXPECT_EQ(Logged("stop " + first), 1);
  EXPECT_EQ(Logged("stop " + second), 1);
}

// Repeat pressed in the pause after a wrong answer speaks the missed task again; the next task,
// given when the pause ends, cuts it short.
TEST_F(OneVoice, RepeatInThePauseAfterAWrongAnswerSpeaksOneInstructionAtATime) {
  Game1& g = PlayOne({1, 3});
  ClickTask(g, false);
  EXPECT_EQ(w.sound.playing.back(), Local("\\sound\\false.mp3"));
  // The answer ends the task's sentence: the wrong-answer tone sounds alone.
  EXPECT_TRUE(Voices().empty());
  EXPECT_EQ(Logged("stop " + std::string(Game1::kTable[1].clip)), 1);
  AdvanceWithOneVoice(300);
  ASSERT_TRUE(screen->Command3->enabled);
  Click(*screen->Command3);
  AdvanceWithOneVoice(15000);
  EXPECT_EQ(screen->CurrentTask, 3);
  EXPECT_TRUE(screen->Command3->enabled);  // the repeat has ended
  EXPECT_EQ(Voices(), std::vector<std::string>{TaskClip()});
  // Once by the answer's tone, once more as said again by the repeat, by the next task.
  EXPECT_EQ(Logged("stop " + std::string(Game1::kTable[1].clip)), 2);
}

// Game 2's repeat speaks the introduction while the head walks on; a win during it gives the
// praise alone.
TEST_F(OneVoice, ThePraiseCutsARepeatedIntroduction) {
  constexpr double kTop = 0.5 / 4, kLeft = 1.5 / 4, kBottom = 2.5 / 4, kRight = 3.5 / 4;
  // Clicks whose way past each side's line is clear of the squares (the play area's twips).
  const std::pair<int, int> through[4] = {{1000, 0}, {0, 1000}, {9000, 9000}, {14000, 1000}};
  Open(2);
  w.random.values = {kRight, kTop, kLeft, kBottom};
  Click(*screen->Command2);
  auto& g = dynamic_cast<Game2&>(*screen->game());
  for (int side : {3, 0, 1}) {
    g.PlayAreaMouseUp(through[side].first, through[side].second);
    AdvanceWithOneVoice(13 * 200 + 1200);
  }
  Click(*screen->Command3);
  AdvanceWithOneVoice(300);
  const std::string introduction = games::SheetOf(1, 2).introductionClip;
  EXPECT_EQ(Voices(), std::vector<std::string>{Local(introduction)});
  g.PlayAreaMouseUp(through[2].first, through[2].second);
  AdvanceWithOneVoice(13 * 200);
  EXPECT_EQ(w.store.Get("t12"), "1");
  EXPECT_EQ(Voices(), std::vector<std::string>{Local("\\sound\\goodapl.mp3")});
  EXPECT_EQ(Logged("stop " + introduction), 1);
}

}  // namespace
