#pragma once
#include <functional>

#include "platform/sdl_screen.h"
#include "shell/module1.h"
#include "ui/desktop.h"

namespace platform {

// Runs the program in real time until QuitProgram: sleeps until the next tick or input,
// handles it, and draws only when the picture has changed.
void RunLoop(ui::Desktop& desktop, shell::Module1& module, SdlScreen& screen,
             const std::function<void()>& afterFirstFrame = {},
             const std::function<void(const void* sdlEvent)>& otherEvent = {});

// Turns an SDL event into input for the desktop; false for events it does not handle.
bool Dispatch(ui::Desktop& desktop, shell::Module1& module, SdlScreen& screen, const void* sdlEvent);

}  // namespace platform
