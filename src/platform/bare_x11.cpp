#include "platform/bare_x11.h"

#include <SDL.h>

#if defined(__unix__) && !defined(__ANDROID__) && __has_include(<X11/Xlib.h>)
#define TULIMORA_BARE_X11 1
#include <SDL_loadso.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "shell/log.h"

namespace platform {

#ifdef TULIMORA_BARE_X11

namespace {

// Xlib, which SDL itself opens at run time: taken from the same library, so the program links
// no X library of its own.
struct Xlib {
  decltype(&::XInternAtom) InternAtom;
  decltype(&::XGetWindowProperty) GetWindowProperty;
  decltype(&::XFree) Free;
  decltype(&::XMoveResizeWindow) MoveResizeWindow;
  decltype(&::XRaiseWindow) RaiseWindow;
  decltype(&::XSetInputFocus) SetInputFocus;
  decltype(&::XSync) Sync;
  decltype(&::XSetErrorHandler) SetErrorHandler;
  decltype(&::XOpenDisplay) OpenDisplay;
  decltype(&::XCloseDisplay) CloseDisplay;
  decltype(&::XQueryTree) QueryTree;
  decltype(&::XGetWindowAttributes) GetWindowAttributes;
  decltype(&::XMapRaised) MapRaised;
};

const Xlib* OpenXlib() {
  static const Xlib* table = [] () -> const Xlib* {
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return nullptr;
    static Xlib x;
    auto take = [library](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(library, name));
      return fn != nullptr;
    };
    if (take(x.InternAtom, "XInternAtom") && take(x.GetWindowProperty, "XGetWindowProperty") &&
        take(x.Free, "XFree") && take(x.MoveResizeWindow, "XMoveResizeWindow") &&
        take(x.RaiseWindow, "XRaiseWindow") && take(x.SetInputFocus, "XSetInputFocus") &&
        take(x.Sync, "XSync") && take(x.SetErrorHandler, "XSetErrorHandler") &&
        take(x.OpenDisplay, "XOpenDisplay") && take(x.CloseDisplay, "XCloseDisplay") &&
        take(x.QueryTree, "XQueryTree") && take(x.GetWindowAttributes, "XGetWindowAttributes") &&
        take(x.MapRaised, "XMapRaised"))
      return &x;
    return nullptr;
  }();
  return table;
}

// The window a window manager names on the root window, and on itself, by
// _NET_SUPPORTING_WM_CHECK; 0 when there is none. A manager that has ended leaves the root's
// property naming a window that is gone, or that no longer names itself.
Window CheckWindow(const Xlib& x, Display* display, Window of, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  if (x.GetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
  if (data) x.Free(data);
  return named;
}

bool WindowManagerRuns(const Xlib& x, Display* display, Window root) {
  const Atom check = x.InternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Window named = CheckWindow(x, display, root, check);
  return named && CheckWindow(x, display, named, check) == named;
}

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// X errors of the requests made meanwhile, such as asking a window that is gone, are passed
// over: Xlib's own handler would end the program.
class PassErrorsOver {
 public:
  PassErrorsOver(const Xlib& x, Display* display) : x_(x), display_(display) {
    x_.Sync(display_, False);
    before_ = x_.SetErrorHandler(IgnoreXError);
  }
  ~PassErrorsOver() {
    x_.Sync(display_, False);
    x_.SetErrorHandler(before_);
  }

 private:
  const Xlib& x_;
  Display* display_;
  XErrorHandler before_ = nullptr;
};

}  // namespace

bool FillScreenWithoutWindowManager(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!window || !driver || std::strcmp(driver, "x11") != 0) return false;
  if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  const Xlib* x = OpenXlib();
  if (!x) return false;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  PassErrorsOver quietly(*x, display);
  if (WindowManagerRuns(*x, display, DefaultRootWindow(display))) return false;
  // The display's bounds follow a change of its mode.
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &screen) != 0) return false;
  x->MoveResizeWindow(display, xwindow, screen.x, screen.y, static_cast<unsigned>(screen.w),
                      static_cast<unsigned>(screen.h));
  x->RaiseWindow(display, xwindow);
  x->SetInputFocus(display, xwindow, RevertToParent, CurrentTime);
  shell::Log::Event("no window manager: the window is put over the screen, " + std::to_string(screen.w) + " x " +
                    std::to_string(screen.h));
  return true;
}

namespace {

// Maps the unmapped top-level windows of this process; how many it asked for.
int MapUnmapped(const Xlib& x, Display* display) {
  // Another client's window may go between the listing and the asking.
  PassErrorsOver quietly(x, display);
  const Atom pidAtom = x.InternAtom(display, "_NET_WM_PID", False);
  const unsigned long self = static_cast<unsigned long>(getpid());
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  int mapped = 0;
  if (!x.QueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long n = 0, left = 0;
    unsigned char* data = nullptr;
    bool ours = false;
    if (x.GetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &left,
                            &data) == Success &&
        type == XA_CARDINAL && format == 32 && n == 1 && data)
      ours = *reinterpret_cast<unsigned long*>(data) == self;
    if (data) x.Free(data);
    XWindowAttributes a;
    if (ours && x.GetWindowAttributes(display, children[i], &a) && a.map_state == IsUnmapped &&
        !a.override_redirect) {
      x.MapRaised(display, children[i]);
      ++mapped;
    }
  }
  if (children) x.Free(children);
  return mapped;
}

}  // namespace

bool MapOwnWindowsAgain() {
  const Xlib* x = OpenXlib();
  if (!x) return false;
  Display* display = x->OpenDisplay(nullptr);
  if (!display) return false;
  const int mapped = MapUnmapped(*x, display);
  x->CloseDisplay(display);
  if (mapped) shell::Log::Warn("warning: the window manager has not shown the window yet; it is asked again");
  return true;
}

#else

bool FillScreenWithoutWindowManager(SDL_Window*) { return false; }
bool MapOwnWindowsAgain() { return false; }

#endif

}  // namespace platform
