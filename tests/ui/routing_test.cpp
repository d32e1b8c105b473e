/*
 * Drives a desktop with one shown window through mouse presses, moves, releases and key presses,
 * and checks which handler runs and how painting shows it. The Routing fixture shows w in SetUp
 * and records each clicked control's name in log through Clickable. Click sends a left press and
 * then a release at the same pixel point. Controls are placed in twips through Px, while the
 * desktop's mouse calls take pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/paint.h"

namespace {

using ui::Kind;

// Twips for a pixel rectangle, so the tests read in the pixels they click.
ui::Rect Px(int l, int t, int w, int h) { return {l * 15, t * 15, w * 15, h * 15}; }

struct Routing : ::testing::Test {
  ui::Desktop desktop;
  // Initialised with the fixture, before SetUp shows it, so every test starts with w as the shown
  // window.
  ui::Window& w = desktop.Create<ui::Window>("w");
  std::vector<std::string> log;
  void Click(int x, int y) {
    desktop.MouseDown(x, y, ui::MouseButton::Left);
    desktop.MouseUp(x, y, ui::MouseButton::Left);
  }
  ui::Control& Clickable(ui::Control& parent, Kind k, const std::string& name, ui::Rect r) {
    ui::Control& c = parent.Add(k, name, r);
    // The name is captured by value, so the handler can still log it after the caller's string is
    // gone; log keeps the order in which clicks were delivered.
    c.onClick = [this, name] { log.push_back(name); };
    return c;
  }
  void SetUp() override { desktop.Show(w); }
};

TEST_F(Routing, WindowedControlsLieAboveGraphicalOnesWhateverTheCreationOrder) {
  Clickable(w, Kind::Button, "button", Px(0, 0, 100, 100));
  Clickable(w, Kind::Label, "label", Px(50, 50, 100, 100));  // created later, still beneath
  ui::Control& label = *w.children()[1];
  Clickable(w, Kind::Image, "image", Px(60, 60, 100, 100));
  // Point (55,55) lies in both the button (0..100) and the label (50..150); the windowed button
  // wins although the label was created later.
  Click(55, 55);
  Click(120, 120);  // two graphical controls: the later one is on top
  label.BringToFront();
  Click(120, 120);  // unless the earlier one is moved to the front
  EXPECT_EQ(log, (std::vector<std::string>{"button", "image", "label"}));
  // Painting follows the same order: the label's fill comes before the button's face.
  auto ops = ui::PaintWindow(w);
  ASSERT_GE(ops.size(), 3u);
  // The label was placed at Px(50,50,100,100) in twips but is painted at 50,50,100,100, so paint
  // rectangles are in pixels.
  EXPECT_EQ(ops[1].rect, (ui::Rect{50, 50, 100, 100}));
  EXPECT_EQ(ops.back().type, ui::DrawOp::Type::Bevel);
}

TEST_F(Routing, ClickGoesToTheTopmostVisibleEnabledControlInsideContainers) {
  ui::Control& frame = w.Add(Kind::Frame, "frame", Px(100, 100, 200, 200));
  // Children are placed relative to their container: inner spans pixels 110..160 on the window, so
  // (115,115) hits it.
  ui::Control& inner = Clickable(frame, Kind::Button, "inner", Px(10, 10, 50, 50));
  Clickable(w, Kind::Label, "beneath", Px(100, 100, 300, 300));
  Click(115, 115);
  inner.enabled = false;
  Click(115, 115);  // disabled: the frame itself takes it, which has no handler
  inner.enabled = true;
  frame.visible = false;
  Click(115, 115);  // hidden container: the label beneath
  // In the disabled case nothing is logged, because the frame absorbs the click instead of letting
  // it fall through to the label.
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "beneath"}));
}

TEST_F(Routing, ClickNeedsPressAndReleaseOnTheSameControl) {
  Clickable(w, Kind::Button, "a", Px(0, 0, 50, 50));
  Clickable(w, Kind::Button, "b", Px(100, 0, 50, 50));
  desktop.MouseDown(10, 10, ui::MouseButton::Left);
  desktop.MouseUp(110, 10, ui::MouseButton::Left);
  EXPECT_TRUE(log.empty());
}

TEST_F(Routing, AButtonHeldDownLooksPressedInWhileThePointerStaysOnIt) {
  Clickable(w, Kind::Button, "b", Px(0, 0, 50, 50));
  // Returns the sunken flag of the first bevel painted on the desktop, which here is b's face, or
  // false when no bevel is painted.
  auto sunken = [&] {
    for (const auto& op : ui::Paint(desktop))
      if (op.type == ui::DrawOp::Type::Bevel) return op.sunken;
    return false;
  };
  EXPECT_FALSE(sunken());
  desktop.MouseDown(10, 10, ui::MouseButton::Left);
  EXPECT_TRUE(sunken());
  desktop.MouseMove(200, 200);
  // Leaving the button while the press is held shows it raised, and coming back sinks it again;
  // the final release still clicks b.
  EXPECT_FALSE(sunken());
  desktop.MouseMove(20, 20);
  EXPECT_TRUE(sunken());
  desktop.MouseUp(20, 20, ui::MouseButton::Left);
  EXPECT_FALSE(sunken());
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(Routing, ADisabledFrameTakesNoClicksButLeavesItsButtonsFacesAsTheyAre) {
  ui::Control& frame = w.Add(Kind::Frame, "frame", Px(0, 0, 200, 100));
  ui::Control& live = Clickable(frame, Kind::Button, "live", Px(0, 0, 50, 50));
  live.picture = "controls/door.png";
  ui::Control& off = Clickable(frame, Kind::Button, "off", Px(100, 0, 50, 50));
  off.picture = "controls/mouth.png";
  off.enabled = false;
  // The frame is disabled last. Painting below shows live undimmed and only off, which is itself
  // disabled, dimmed, yet the click at (10,10) over live is still swallowed.
  frame.enabled = false;
  Click(10, 10);
  EXPECT_TRUE(log.empty());
  std::vector<std::string> dimmed;
  for (const auto& op : ui::Paint(desktop))
    if (op.type == ui::DrawOp::Type::Picture) dimmed.push_back(op.picture + (op.dim ? " dim" : ""));
  EXPECT_EQ(dimmed, (std::vector<std::string>{"controls/door.png", "controls/mouth.png dim"}));
}

TEST_F(Routing, MouseReleaseCarriesButtonAndPointAndReachesTheListeningContainer) {
  ui::Control& box = w.Add(Kind::PictureBox, "box", Px(100, 100, 400, 300));
  box.Add(Kind::Image, "head", Px(10, 10, 40, 40));
  ui::MouseButton got{};
  int gx = -1, gy = -1;
  box.onMouseUp = [&](ui::MouseButton b, int x, int y) { got = b, gx = x, gy = y; };
  desktop.MouseUp(120, 130, ui::MouseButton::Right);  // over the head, which does not listen
  EXPECT_EQ(got, ui::MouseButton::Right);
  // The point is relative to box and given in twips: (120-100)*15 = 300 and (130-100)*15 = 450.
  EXPECT_EQ(gx, 20 * 15);
  EXPECT_EQ(gy, 30 * 15);
}

TEST_F(Routing, OnlyTheTopmostShownWindowTakesInputAndKeysGoToItFirst) {
  ui::Window& top = desktop.Create<ui::Window>("top");
  Clickable(w, Kind::Button, "under", Px(0, 0, 50, 50));
  std::vector<int> keys;
  top.onKeyDown = [&](int k) { keys.push_back(k); };
  desktop.Show(top);
  Click(10, 10);
  desktop.KeyDown(ui::keys::kEscape);
  desktop.Hide(top);
  Click(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"under"}));
  // top was shown after w, so the first click reaches no control of w, and Escape arrives at top's
  // onKeyDown as 27. Only the click made after top is hidden reaches under.
  EXPECT_EQ(keys, (std::vector<int>{27}));
}

TEST_F(Routing, EnterAndSpacePressTheFocusedButtonAfterTheWindowSawTheKey) {
  ui::Control& b = Clickable(w, Kind::Button, "b", Px(0, 0, 50, 50));
  w.onKeyDown = [&](int k) { log.push_back("key" + std::to_string(k)); };
  desktop.KeyDown(ui::keys::kEnter);  // no focus yet
  w.SetFocus(b);
  desktop.KeyDown(ui::keys::kEnter);
  desktop.KeyDown(ui::keys::kSpace);
  desktop.KeyDown('A');
  b.enabled = false;
  desktop.KeyDown(ui::keys::kEnter);
  // Enter with no focus reaches only the window. With b focused, Enter and then Space each reach
  // the window first and then click b, while 'A' reaches only the window. Once b is disabled,
  // Enter again reaches only the window.
  EXPECT_EQ(log, (std::vector<std::string>{"key13", "key13", "b", "key32", "b", "key65", "key13"}));
}

TEST_F(Routing, ShowRaisesAndActivates) {
  ui::Window& board = desktop.Create<ui::Window>("board");
  int activations = 0;
  board.onActivate = [&] { ++activations; };
  desktop.Show(board);
  // Showing again after a hide counts as a second activation, and the hide itself fires none,
  // since the total is two.
  desktop.Hide(board);
  desktop.Show(board);
  EXPECT_EQ(activations, 2);
  EXPECT_EQ(desktop.Active(), &board);
  desktop.Show(w);
  EXPECT_EQ(desktop.Active(), &w);
}

TEST_F(Routing, AWindowDiscardedByItsOwnClickIsFreedAfterTheEvent) {
  ui::Window& other = desktop.Create<ui::Window>("other");
  ui::Control& b = other.Add(Kind::Button, "close", Px(0, 0, 50, 50));
  b.onClick = [&] {
    desktop.Discard(other);
    log.push_back(b.name);  // still alive here
  };
  desktop.Show(other);
  Click(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"close"}));
  // Discarding inside the handler removes other only once the event is over. After that, Find no
  // longer knows it and w is active again.
  EXPECT_EQ(desktop.Find("other"), nullptr);
  EXPECT_EQ(desktop.Active(), &w);
}

}  // namespace
