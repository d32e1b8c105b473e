/*
 * Runs the SDL side of the program: events become desktop input, the program's clock is kept in
 * step with the wall clock, and each changed picture is painted and shown. RunLoop builds a
 * RealTime and a Presenter, then alternates between showing a frame, when the desktop's generation
 * has moved or the window changed, and waiting on SDL until the next tick or an event. Each event
 * drained in a batch is preceded by CatchUp, so the clock has reached the present before the input
 * is handled. Dispatch handles input; the loop itself handles exposure and resizing, and passes
 * anything else to otherEvent.
 */
#include "platform/event_loop.h"

#include <SDL.h>

#include <algorithm>

#include "ui/paint.h"

namespace platform {

namespace {

// Letters give their upper-case codes and digits give themselves, so SDLK_q becomes 'Q'; any other
// key gives 0, which Dispatch drops.
int KeyCode(const SDL_Keysym& k) {
  switch (k.sym) {
    case SDLK_ESCAPE: return ui::keys::kEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return ui::keys::kEnter;
    case SDLK_SPACE: return ui::keys::kSpace;
    case SDLK_TAB: return ui::keys::kTab;
    case SDLK_BACKSPACE: return ui::keys::kBackspace;
    case SDLK_LEFT: return ui::keys::kLeft;
    case SDLK_UP: return ui::keys::kUp;
    case SDLK_RIGHT: return ui::keys::kRight;
    case SDLK_DOWN: return ui::keys::kDown;
    default: break;
  }
  if (k.sym >= 'a' && k.sym <= 'z') return k.sym - 'a' + 'A';
  if (k.sym >= '0' && k.sym <= '9') return k.sym;
  return 0;
}

// Any button other than right or middle, extra buttons included, counts as left.
ui::MouseButton Button(Uint8 b) {
  if (b == SDL_BUTTON_RIGHT) return ui::MouseButton::Right;
  if (b == SDL_BUTTON_MIDDLE) return ui::MouseButton::Middle;
  return ui::MouseButton::Left;
}


// A point of the window on the canvas; one in the bars beside it counts at the nearest edge.
void CanvasPoint(SdlScreen& screen, int wx, int wy, int& x, int& y) {
  screen.ToCanvas(wx, wy, x, y);
  // A click in a side bar that maps to x = -12 becomes x = 0.
  x = std::clamp(x, 0, ui::kCanvasWidth - 1);
  y = std::clamp(y, 0, ui::kCanvasHeight - 1);
}

}  // namespace

bool Dispatch(ui::Desktop& desktop, shell::Module1& module, SdlScreen& screen, const void* ev) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(ev);
  switch (e.type) {
    case SDL_QUIT:  // the window closed, SIGTERM or SIGINT
      module.QuitProgram();
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int x = 0, y = 0;
      CanvasPoint(screen, e.button.x, e.button.y, x, y);
      if (e.type == SDL_MOUSEBUTTONDOWN)
        desktop.MouseDown(x, y, Button(e.button.button));
      else
        desktop.MouseUp(x, y, Button(e.button.button));
      return true;
    }
    case SDL_MOUSEMOTION:
      // Motion with no button held is dropped, so only drags reach the desktop.
      if (e.motion.state) {
        int x = 0, y = 0;
        CanvasPoint(screen, e.motion.x, e.motion.y, x, y);
        desktop.MouseMove(x, y);
      }
      return true;
    case SDL_KEYDOWN:
      if (e.key.repeat) return true;  // a held key presses once
      if (int code = KeyCode(e.key.keysym)) desktop.KeyDown(code);
      return true;
    case SDL_TEXTINPUT:
      desktop.TextInput(e.text.text);
      return true;
    default:
      return false;
  }
}

std::uint64_t SystemMs() { return SDL_GetTicks64(); }

// start_ is set so that wall_() - start_ equals the desktop clock's present reading, and the first
// CatchUp finds nothing owed.
RealTime::RealTime(ui::Desktop& desktop, WallClock wall)
    : desktop_(desktop), wall_(std::move(wall)),
      start_(wall_() - static_cast<std::uint64_t>(desktop.clock().now())) {}

void RealTime::CatchUp() {
  // How far the program's clock trails the wall: with 10500 ms of wall time since start_ and the
  // clock at 10000, 500 ms are advanced.
  std::int64_t behind = static_cast<std::int64_t>(wall_() - start_) - desktop_.clock().now();
  if (behind <= 0) return;
  const std::int64_t longest = kStallMs + desktop_.clock().LongestPeriod();
  // With kStallMs at 2000 and a longest period of 500, a lag of 10000 moves start_ by 7500 and
  // advances only 2500, so each running timer still fires its owed tick without a long burst.
  if (behind > longest) {
    start_ += static_cast<std::uint64_t>(behind - longest);
    behind = longest;
  }
  desktop_.Advance(behind);
}

Presenter::Presenter(ui::Desktop& desktop, SdlScreen& screen, std::function<void()> release)
    : desktop_(desktop), screen_(screen), release_(std::move(release)), discards_(desktop.discards()) {}

void Presenter::Show() {
  screen_.Show(ui::Paint(desktop_));
  // The discard count is compared only after the new picture is shown, so ReleaseUnshown keeps
  // just what that picture drew.
  if (desktop_.discards() == discards_) return;
  discards_ = desktop_.discards();
  screen_.ReleaseUnshown();
  if (release_) release_();
}

void RunLoop(ui::Desktop& desktop, shell::Module1& module, SdlScreen& screen,
             const std::function<void()>& afterFirstFrame,
             const std::function<void(const void* sdlEvent)>& otherEvent, const WallClock& wall,
             const std::function<void()>& releaseMedia) {
  RealTime time(desktop, wall);
  Presenter presenter(desktop, screen, releaseMedia);
  bool first = true, windowChanged = false;
  // Starts at all ones, so the first pass paints the first frame.
  std::uint64_t seen = ~0ull;
  while (!module.finished()) {
    if (desktop.generation() != seen || windowChanged) {
      seen = desktop.generation();
      windowChanged = false;
      presenter.Show();
      if (first) {
        first = false;
        if (afterFirstFrame) afterFirstFrame();
      }
    }
    // No wait means no timer runs, and the loop sleeps until an event; a wait beyond INT32_MAX ms
    // is clamped to fit SDL's int timeout.
    auto wait = desktop.clock().UntilNextTick();
    SDL_Event e;
    // The sleep ends when the next tick is due, so that no timer waits on the loop.
    bool got = wait ? SDL_WaitEventTimeout(&e, static_cast<int>(std::min<std::int64_t>(*wait, INT32_MAX)))
                    : SDL_WaitEvent(&e);
    // The event from the wait is handled first, then SDL_PollEvent drains the queue, and the batch
    // ends when polling finds none.
    for (;; got = SDL_PollEvent(&e)) {
      // While no timer runs the clock stands still; an input after such a pause must find it
      // at the present, or a timer the input starts would be overdue at once and fire its
      // ticks in a burst, unseen.
      time.CatchUp();
      if (!got) break;
      if (!Dispatch(desktop, module, screen, &e)) {
        // Exposure resends the last picture and resizing invalidates it; both set windowChanged,
        // so the next pass shows a frame though the generation is unchanged.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          screen.Resend();
          windowChanged = true;
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          screen.Invalidate();
          windowChanged = true;
        } else if (otherEvent)
          otherEvent(&e);
      }
      // Quitting inside a batch returns at once, leaving the rest of the queued events unhandled.
      if (module.finished()) return;
    }
  }
}

}  // namespace platform
