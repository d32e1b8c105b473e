#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "fakes.h"
#include "platform/sdl_sound.h"
#include "shell/module1.h"

namespace {

const std::string kMedia = TULIMORA_SOURCE_DIR "/media";

TEST(SdlSound, ClipsOverlapStopAllSilencesThemAndAMissingClipIsReportedOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
  fakes::LogCapture log(false);
  {
    platform::SdlSound sound;
    sound.Open();
    sound.Play(shell::LocalPath(kMedia, "\\sound\\vstup.mp3"));  // most likely while the device opens
    ASSERT_TRUE(sound.WaitOpen());
    EXPECT_EQ(Mix_Playing(-1), 1);
    sound.Play(shell::LocalPath(kMedia, "\\sound\\false.mp3"));
    EXPECT_EQ(Mix_Playing(-1), 2);
    sound.StopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    sound.Play(shell::LocalPath(kMedia, "\\sound\\gznovu.mp3"));
    EXPECT_EQ(Mix_Playing(-1), 1);
    sound.StopAll();
    sound.Play("/nowhere/missing.mp3");
    sound.Play("/nowhere/missing.mp3");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/nowhere/missing.mp3"), std::string::npos);
    sound.Beep();
    EXPECT_EQ(Mix_Playing(-1), 1);
  }
  SDL_Quit();
}

}  // namespace
