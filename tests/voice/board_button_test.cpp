/*
 * Checks that a tool registered on pupils::ClassBoard appears as a button on the teacher's board
 * and runs its factory when clicked. OpenBoard gets past the board's arithmetic gate by reading
 * the two factors from the question caption, clicking the product's digits and then OK. The tool
 * list is changed through static AddTool and RemoveTool calls. The test therefore removes cVoice
 * before checking that it is absent, and again after use.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fakes.h"
#include "platform/sdl_microphone.h"
#include "pupils/class_board.h"
#include "voice/voice_screen.h"

namespace voice {
namespace {

// The teacher's board past its gate, answered as the teacher would from the question asked.
pupils::ClassBoard& OpenBoard(fakes::World& w) {
  w.random.values = {0.5, 0.5};  // any question: the answer is read from it
  auto& board = w.desktop.Create<pupils::ClassBoard>(w.module);
  w.desktop.Show(board);
  const std::string& q = board.lQuestion->caption;  // "Pro učitele: kolik je 7 × 8?"
  const size_t is = q.find("je ");
  // Each factor is a single digit: the one after "je " and the one before '?'. For 7 and 8 the
  // product is 56, so keys 5 and then 6 are clicked.
  const int a = q[is + 3] - '0', b = q[q.find('?') - 1] - '0';
  for (char d : std::to_string(a * b)) fakes::ClickOn(w.desktop, *board.key[static_cast<size_t>(d - '0')]);
  fakes::ClickOn(w.desktop, *board.cOk);
  EXPECT_TRUE(board.open());
  return board;
}

TEST(VoiceOnTheBoard, ButtonOpensTheVoiceScreenWhereTheProgramHasIt) {
  {
    fakes::World w;
    pupils::ClassBoard::RemoveTool("cVoice");
    EXPECT_EQ(OpenBoard(w).fBoard->Find("cVoice"), nullptr);
  }
  // The store folder is named by process id, so concurrent runs do not share it; it is removed at
  // the end.
  const auto root = std::filesystem::temp_directory_path() / ("tulimora-voice-board-" + std::to_string(::getpid()));
  fakes::World w;
  VoiceStore store(root);
  platform::SdlMicrophone microphone;
  VoiceScreen* opened = nullptr;
  pupils::ClassBoard::AddTool({"cVoice", "Vlastní hlas", [&](shell::Module1& m, pupils::ClassBoard& from) {
                                 opened = &from.desktop().Create<VoiceScreen>(m, store, microphone);
                                 from.desktop().Show(*opened);
                               }});
  pupils::ClassBoard& board = OpenBoard(w);
  ui::Control* button = board.fBoard->Find("cVoice");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->caption, "Vlastní hlas");
  fakes::ClickOn(w.desktop, *button);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->lTitle->caption, "Vlastní hlas");
  fakes::ClickOn(w.desktop, *opened->cBack);  // back to the board
  pupils::ClassBoard::RemoveTool("cVoice");
  EXPECT_TRUE(board.ReallyVisible());
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace voice
