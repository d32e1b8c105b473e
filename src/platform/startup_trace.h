#pragma once

namespace platform {

// With TULIMORA_TRACE_STARTUP set, writes "<step> <ns>" to standard error: the real-time clock
// in nanoseconds as a step of the start-up is done, so that the benchmark can tell where the
// time from exec to the first frame goes. The steps: main (the program runs), display (SDL has
// the display), window (the window is open with its framebuffer), prepared (the menu's fonts,
// texts and pictures are ready), first-frame (the menu's first picture is sent to the screen).
void TraceStartup(const char* step);

}  // namespace platform
