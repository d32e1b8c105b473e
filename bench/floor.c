/* The least SDL program the benchmark compares the real one with: a borderless full-screen
 * window painted once through its own framebuffer, then waiting for the end. It prints the
 * moments of its steps as the real program does under TULIMORA_TRACE_STARTUP: main, display,
 * window and first-frame, each "<step> <real-time ns>". */
#include <SDL.h>
#include <stdio.h>
#include <time.h>

static void trace(const char* step) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  fprintf(stderr, "%s %lld\n", step, (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
}

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  trace("main");
  /* The window's framebuffer in plain memory, as the real program has it: no OpenGL to load. */
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  trace("display");
  SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                                   SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
  SDL_Surface* s = w ? SDL_GetWindowSurface(w) : NULL;
  if (!s) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  trace("window");
  SDL_FillRect(s, NULL, SDL_MapRGB(s->format, 0x21, 0x60, 0x09));
  SDL_UpdateWindowSurface(w);
  trace("first-frame");
  SDL_Event e;
  while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(w);
  }
  SDL_Quit();
  return 0;
}
