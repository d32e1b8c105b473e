#pragma once

struct SDL_Window;

namespace platform {

// A full-screen window on an X display where no window manager runs, as in a kiosk session
// started straight into the program: SDL asks the window manager to make the window full
// screen, and with none there to do it the window would stay at the size and place it was
// created with. Here it is put over the whole screen, on top and with the keyboard, as a window
// manager would have put it. Call it once the window is shown and after every change of the
// display mode; elsewhere (a window manager present, Wayland, Windows) it does nothing.
// True when it did the window manager's work.
bool FillScreenWithoutWindowManager(SDL_Window* window);

// Asks again, on a connection of its own, that this process's top-level windows that are still
// unmapped be shown. A window manager that is itself starting may let the first request go
// unanswered, while SDL waits for the window to be shown; the request made again is answered,
// and SDL's wait ends. Safe from any thread; false when there is no X display to ask.
bool MapOwnWindowsAgain();

}  // namespace platform
