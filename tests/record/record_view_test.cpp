/*
 * Checks the record view that a class board opens. Games written to a fake record as Start, Answer
 * and End lines show as per-theme counts for the whole class, and as dots and confusion notes for
 * each pupil. Each test writes the records before Open, which signs into the board and clicks
 * through to the view.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "pupils/class_board.h"
#include "record/record_view.h"

namespace {

using record::Event;
using record::Kind;
using record::Outcome;

// The captions of a frame's labels of one name, top to bottom.
std::vector<std::string> Captions(const ui::Control& frame, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& c : frame.children())
    if (c->name == name) out.push_back(c->caption);
  return out;
}

struct RecordViewTest : ::testing::Test {
  fakes::World w;
  std::int64_t now = 1788000000;
  // Stamps each event with a time one past the last, so a pupil's events keep the order they were
  // added in. It then appends the formatted line to that pupil's record.
  void Add(int pupil, Event e) {
    e.when = now++;
    w.record.records[pupil] += record::FormatLine(e);
  }
  // Writes one game of theme t, game g: a start, one wrong answer for each (given, meant) pair,
  // then an end with outcome o.
  void Run(int pupil, int t, int g, Outcome o, std::vector<std::pair<std::string, std::string>> wrong = {}) {
    Add(pupil, {Kind::Start, 0, t, g});
    for (const auto& [given, meant] : wrong) Add(pupil, {Kind::Answer, 0, t, g, "s10/g3_06", given, meant, false, 2000});
    Add(pupil, {Kind::End, 0, t, g, "", "", "", false, 0, o});
  }
  record::RecordView& Open() {
    w.pupils.list.data["Tulimora/pupils"] = {{"1", "fox Anička"}, {"2", "cat Petr"}};
    w.random.seeded = true;
    auto& board = w.desktop.Create<pupils::ClassBoard>(w.module);
    w.desktop.Show(board);
    // The board is opened by typing the product of its two numbers on its keys and confirming; for
    // a product of 12, key[1] then key[2] are clicked.
    const int product = board.a() * board.b();
    for (char d : std::to_string(product)) fakes::ClickOn(w.desktop, *board.key[d - '0']);
    fakes::ClickOn(w.desktop, *board.cOk);
    EXPECT_TRUE(board.open());
    fakes::ClickOn(w.desktop, *board.fBoard->Find("cRecord"));
    auto* view = dynamic_cast<record::RecordView*>(w.desktop.Active());
    EXPECT_NE(view, nullptr);
    return *view;
  }
};

TEST_F(RecordViewTest, TheClassChartAndEachPupilsDotsShowWhatWasPlayed) {
  Run(1, 10, 3, Outcome::Lost, {{"š", "s"}, {"š", "s"}});
  Run(1, 10, 3, Outcome::Won);
  Run(1, 4, 2, Outcome::Left);
  Run(2, 10, 3, Outcome::Won, {{"š", "s"}});
  record::RecordView& view = Open();
  ASSERT_TRUE(view.fClass && view.fClass->visible);
  const std::vector<std::string> counts = Captions(*view.fClass, "lCounts");
  // There is one count label per theme, with index 0 for theme 1. Index 3 is theme 4, played once
  // and left by the first pupil; index 9 is theme 10, played three times with two wins, by both
  // pupils.
  ASSERT_EQ(counts.size(), 10u);
  EXPECT_EQ(counts[3], "1×, vyhráno 0×, žáků 1 z 2");
  EXPECT_EQ(counts[9], "3×, vyhráno 2×, žáků 2 z 2");
  EXPECT_EQ(counts[0], "0×, vyhráno 0×, žáků 0 z 2");
  // Three wrong answers were written across the class, each giving š where s was meant.
  EXPECT_EQ(Captions(*view.fClass, "missCount").front(), "3× z 3");

  // Choosing a pupil hides the class chart, shows that pupil's frame and titles the view with the
  // name without its first word.
  fakes::ClickOn(w.desktop, *view.cPupil[0]);
  ui::Control& anicka = *view.fPupil.at(0);
  EXPECT_TRUE(anicka.visible);
  EXPECT_FALSE(view.fClass->visible);
  EXPECT_EQ(view.lTitle->caption, "Co procvičuje: Anička");
  // 10.3: lost, then won; 4.2: left. Each game's dots in the order played.
  std::vector<ui::Color> dots;
  for (const auto& c : anicka.children())
    if (c->name == "dot" && c->fillColor != 0x202060) dots.push_back(c->fillColor);
  EXPECT_EQ(dots, (std::vector<ui::Color>{0xA0A0A0, 0xFF3030, 0x00C000}));
  // Two equal confusions make a note; the second pupil's single one makes none.
  EXPECT_EQ(Captions(anicka, "confusion"), (std::vector<std::string>{"zaměňuje s a š  (2×)"}));
  fakes::ClickOn(w.desktop, *view.cPupil[1]);
  EXPECT_EQ(Captions(*view.fPupil.at(1), "confusion"), std::vector<std::string>{}) << "once is no pattern";
  // Back leaves the view and returns to the class board.
  fakes::ClickOn(w.desktop, *view.cBack);
  EXPECT_NE(dynamic_cast<pupils::ClassBoard*>(w.desktop.Active()), nullptr);
}

}  // namespace
