#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/clock.h"
#include "ui/window.h"

namespace ui {

// The stack of the program's windows and the routing of input to them. Only the topmost shown
// window (the active one) is seen and takes input; every window covers the whole screen.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  Clock& clock() { return clock_; }

  // Creates a window, hidden. The desktop owns it until it is discarded.
  template <class W, class... Args>
  W& Create(Args&&... args) {
    auto w = std::make_unique<W>(*this, std::forward<Args>(args)...);
    W& ref = *w;
    windows_.push_back(std::move(w));
    return ref;
  }

  void Show(Window& w);
  void Hide(Window& w);
  // Hides the window and frees it once the current event has been handled; its timers never
  // fire again.
  void Discard(Window& w);
  // Discards every window, the first made first.
  void DiscardAll();
  Window* Find(const std::string& name) const;
  Window* Active() const;

  // Input, with points in canvas pixels. Each is handled to its end.
  void MouseDown(int x, int y, MouseButton b);
  void MouseUp(int x, int y, MouseButton b);
  void KeyDown(int keyCode);
  void TextInput(const std::string& text);
  void Advance(std::int64_t ms);

  // After this no event and no tick is handled.
  void Halt();
  // Frees every window now, discarded or not: for the end of the program, never from inside a
  // window's own handler.
  void CloseAll();
  bool halted() const { return clock_.halted(); }

  // The topmost visible, enabled control of the active window under a canvas point.
  Control* HitTest(int x, int y) const;
  // The control under a mouse button that is held down, if the pointer is still on it.
  const Control* held() const { return heldInside_ ? pressed_ : nullptr; }
  void MouseMove(int x, int y);


  // Told when a window is shown or hidden.
  std::function<void(const Window&, bool shown)> onVisibility;

  // Bumped by every handled event; lets the real loop skip work when nothing happened.
  std::uint64_t generation() const { return generation_ + clock_.ticksFired(); }
  // How many windows have been discarded: the real loop then lets go of their media.
  std::uint64_t discards() const { return discards_; }

 private:
  void Collect();
  void NoteActive();

  Clock clock_;
  std::vector<std::unique_ptr<Window>> windows_;  // bottom to top
  Control* pressed_ = nullptr;
  Control* dragging_ = nullptr;  // pressed with the left button and listening for drags
  bool heldInside_ = false;
  Window* lastActive_ = nullptr;
  std::uint64_t generation_ = 0;
  std::uint64_t discards_ = 0;
};

}  // namespace ui
