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

// The one-voice rule of the program stops the speech still sounding by its file: only that clip
// is cut, wherever it plays or waits for the device, and the answer says whether it still sounded.
TEST(SdlSound, StopCutsOnlyTheClipNamedAndSaysWhetherItStillSounded) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
  fakes::LogCapture log(false);
  {
    const std::string voice = shell::LocalPath(kMedia, "\\sound\\vstup.mp3");
    const std::string tone = shell::LocalPath(kMedia, "\\sound\\false.mp3");
    platform::SdlSound sound;
    sound.Open();
    sound.Play(voice);
    EXPECT_TRUE(sound.Stop(voice));  // still waiting for the device, or already sounding
    ASSERT_TRUE(sound.WaitOpen());
    EXPECT_EQ(Mix_Playing(-1), 0);
    sound.Play(voice);
    sound.Play(tone);
    sound.Play(voice);  // the same clip twice over
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_TRUE(sound.Stop(voice));
    EXPECT_EQ(Mix_Playing(-1), 1);  // the tone sounds on
    EXPECT_FALSE(sound.Stop(voice));
    EXPECT_FALSE(sound.Stop(shell::LocalPath(kMedia, "\\sound\\gznovu.mp3")));  // never played
    sound.StopAll();
    EXPECT_FALSE(sound.Stop(tone));
  }
  SDL_Quit();
}

}  // namespace
