#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fakes.h"
#include "platform/event_loop.h"
#include "platform/sdl_screen.h"

namespace {

// The real loop on SDL's dummy video driver with a wall clock of the test's own. What happens
// outside — keys, and time passing — is queued as SDL events before the loop starts, so the
// loop handles it all in order without waiting, and the test never sleeps.
class EventLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    screen_ = std::make_unique<platform::SdlScreen>(TULIMORA_SOURCE_DIR "/media", true);
    ASSERT_TRUE(screen_->Open());
    // The window's own start-up events would wake the loop before the test's first input.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    passes_ = SDL_RegisterEvents(1);

    // A prompt like the menu's: Enter starts a 100 ms timer. Space starts a 600 ms one, like
    // the pause after a wrong answer. Each tick notes the wall clock.
    ui::Window& w = world_.desktop.Create<ui::Window>("prompt");
    ui::Timer& blink = w.AddTimer("blink", 100);
    ui::Timer& pause = w.AddTimer("pause", 600);
    blink.onTick = pause.onTick = [this] { ticks.push_back(wall); };
    w.onKeyDown = [&blink, &pause](int key) {
      if (key == ui::keys::kEnter) blink.SetEnabled(true);
      if (key == ui::keys::kSpace) pause.SetEnabled(true);
    };
    world_.desktop.Show(w);
  }
  void TearDown() override {
    screen_.reset();
    SDL_Quit();
  }

  void Pass(std::int32_t ms) {
    SDL_Event e{};
    e.type = passes_;
    e.user.code = ms;
    SDL_PushEvent(&e);
  }
  void Press(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  void PressEnter() { Press(SDLK_RETURN); }
  // `idleMs` pass after the first frame is shown, while the loop goes to sleep.
  void Run(std::uint64_t idleMs = 0) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    platform::RunLoop(
        world_.desktop, world_.module, *screen_, [this, idleMs] { wall += idleMs; },
        [this](const void* ev) {
          const auto& e = *static_cast<const SDL_Event*>(ev);
          if (e.type == passes_) wall += static_cast<std::uint64_t>(e.user.code);
        },
        [this] { return wall; });
    ASSERT_TRUE(world_.module.finished());
  }

  std::uint64_t wall = 1000;
  std::vector<std::uint64_t> ticks;  // the wall clock at each tick

 private:
  fakes::LogCapture quiet_{false};
  fakes::World world_;
  std::unique_ptr<platform::SdlScreen> screen_;
  Uint32 passes_ = 0;
};

// The clock stands still while no timer runs; the key that ends the pause must still start
// the prompt at the present, so its ticks come one by one, each 100 ms after the last.
TEST_F(EventLoop, KeyAfterAnIdlePauseStartsATimerThatTicksOnTime) {
  PressEnter();
  for (int i = 0; i < 10; ++i) Pass(50);
  Run(2000);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{3100, 3200, 3300, 3400, 3500}));
}

// A timer longer than the loop's old half-second limit, running alone, gets every millisecond
// it is owed: each wake of the loop, on time or late, fires exactly the ticks that have come due.
TEST_F(EventLoop, ALongTimerRunningAloneTicksOnTimeAndALateWakeMakesUpItsTicks) {
  Press(SDLK_SPACE);
  for (int i = 0; i < 3; ++i) Pass(600);
  Pass(599);   // just short of the fourth
  Pass(1);
  Pass(1300);  // a late wake: the fifth and sixth are both owed
  Pass(500);   // and the seventh comes 600 ms after the sixth was due
  Run();
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1600, 2200, 2800, 3400, 4700, 4700, 5200}));
}

// After a stall of 10 s only the ticks of the first seconds are made up (two seconds beyond the
// longest running period), and the timer then goes on in step with the wall clock.
TEST_F(EventLoop, StallMakesUpOnlyItsFirstSecondsOfTicks) {
  PressEnter();
  Pass(100);
  Pass(10000);
  Pass(100);
  Run();
  std::vector<std::uint64_t> expected{1100};
  expected.insert(expected.end(), (platform::RealTime::kStallMs + 100) / 100, 11100);
  expected.push_back(11200);
  EXPECT_EQ(ticks, expected);
}

}  // namespace
