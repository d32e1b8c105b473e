#include "voice/recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "fakes.h"
#include "platform/sdl_microphone.h"
#include "voice/levelling.h"
#include "voice/signals.h"
#include "voice/voice_screen.h"

namespace fs = std::filesystem;

namespace voice {
namespace {

// SDL's disk audio driver hears a prepared file of raw samples as its microphone, then silence.
struct DiskMicrophone : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("tulimora-mic-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    fs::create_directories(root);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (root / "out.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILEIN");
    fs::remove_all(root);
  }
  void Speak(const Pcm& pcm) {
    const fs::path in = root / "in.raw";
    std::ofstream(in, std::ios::binary)
        .write(reinterpret_cast<const char*>(pcm.samples.data()), std::streamsize(pcm.samples.size() * sizeof(float)));
    setenv("SDL_DISKAUDIOFILEIN", in.c_str(), 1);
  }
  // What the device gives arrives as the driver reads it, a block every 2 ms; no result depends
  // on this wait, only on the samples heard.
  static void WaitForDevice() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
};

TEST_F(DiskMicrophone, TakeEndsAfterAPauseOfSilence) {
  Speak(test::ToneInSilence(Recorder::kRate, 400, 1000, 0, 0.25, 0.0005));
  platform::SdlMicrophone microphone;
  Recorder recorder(microphone);
  std::string why;
  ASSERT_TRUE(recorder.Start(why)) << why;
  double loudest = -90;
  bool ended = false;
  for (int i = 0; i < 20000 && !ended; ++i) {
    WaitForDevice();
    ended = recorder.Poll();
    loudest = std::max(loudest, recorder.LevelDb());
  }
  ASSERT_TRUE(ended);
  EXPECT_FALSE(recorder.recording());
  EXPECT_NEAR(loudest, -15, 1.5);  // the tone's level, shown on the meter
  // The voice, then the pause that ended it, and little more.
  EXPECT_GE(recorder.take().Ms(), 400 + 1000 + Recorder::kPauseMs);
  EXPECT_LE(recorder.take().Ms(), 400 + 1000 + Recorder::kPauseMs + 400);
  const Prepared prepared = Prepare(recorder.take());
  EXPECT_EQ(prepared.refused, "");
  EXPECT_NEAR(prepared.pcm.Ms(), 1000 + 2 * kMarginMs, 30);
}

struct VoiceScreenOnDisk : DiskMicrophone {
  fakes::World w;
  VoiceStore store{root / "class"};
  platform::SdlMicrophone microphone;
  VoiceScreen* screen = nullptr;
  void Open() {
    screen = &w.desktop.Create<VoiceScreen>(w.module, store, microphone);
    w.desktop.Show(*screen);
  }
  void Choose(const std::string& clip) {
    const auto& e = screen->entries();
    const auto at = std::find_if(e.begin(), e.end(), [&](const ClipEntry& c) { return c.clip == clip; }) - e.begin();
    ASSERT_LT(at, static_cast<long>(e.size()));
    while (screen->page() < at / VoiceScreen::kRows) fakes::ClickOn(w.desktop, *screen->cNext);
    fakes::ClickOn(w.desktop, *screen->clipRow[static_cast<size_t>(at % VoiceScreen::kRows)]);
    ASSERT_EQ(screen->chosen(), clip);
  }
  void RecordUntilSilence() {
    fakes::ClickOn(w.desktop, *screen->cRecord);
    ASSERT_TRUE(screen->recording());
    for (int i = 0; i < 20000 && screen->recording(); ++i) {
      WaitForDevice();
      w.desktop.Advance(VoiceScreen::kPollMs);
    }
    ASSERT_FALSE(screen->recording());
  }
};

// The teacher records 9.2's lone sound m, keeps it, the game's clip is the take; then the
// synthetic voice comes back.
TEST_F(VoiceScreenOnDisk, RecordKeepAndGiveBack) {
  const std::string m = "\\sound\\hlasky\\m.mp3";
  Speak(test::ToneInSilence(Recorder::kRate, 300, 700, 0, 0.2, 0.0005));
  Open();
  fakes::ClickOn(w.desktop, *screen->cFilter);  // the lone sounds first
  EXPECT_TRUE(screen->entries().front().lone);
  Choose(m);
  EXPECT_FALSE(screen->cKeep->enabled);
  RecordUntilSilence();
  ASSERT_TRUE(screen->hasTake()) << screen->lStatus->caption;
  fakes::ClickOn(w.desktop, *screen->cPlay);
  EXPECT_NE(w.sound.played.back().find("tulimora-take-"), std::string::npos);
  fakes::ClickOn(w.desktop, *screen->cKeep);
  const auto kept = store.Check(m);
  ASSERT_EQ(kept.state, VoiceStore::State::Recorded) << screen->lStatus->caption;
  EXPECT_NEAR(kept.ms, 700 + 2 * kMarginMs, 40);
  EXPECT_NE(screen->lChosen->caption.find("nahráno"), std::string::npos);
  fakes::ClickOn(w.desktop, *screen->cSynthetic);
  EXPECT_EQ(store.Check(m).state, VoiceStore::State::Synthetic);
  EXPECT_NE(screen->lChosen->caption.find("syntetický hlas"), std::string::npos);
}

// A microphone that hears nothing gives no take, and the teacher reads why; a second press
// ends the take at once.
TEST_F(VoiceScreenOnDisk, SilentTakeIsRefusedWithItsReason) {
  Speak(test::ToneInSilence(Recorder::kRate, 500, 0, 0, 0, 0.0002));
  Open();
  Choose("\\sound\\s9\\uvod2.mp3");
  fakes::ClickOn(w.desktop, *screen->cRecord);
  for (int i = 0; i < 100; ++i) {
    WaitForDevice();
    w.desktop.Advance(VoiceScreen::kPollMs);
  }
  ASSERT_TRUE(screen->recording());  // silence alone never ends a take: no voice was heard
  fakes::ClickOn(w.desktop, *screen->cRecord);
  EXPECT_FALSE(screen->recording());
  EXPECT_FALSE(screen->hasTake());
  EXPECT_NE(screen->lStatus->caption.find("tichá"), std::string::npos) << screen->lStatus->caption;
  EXPECT_FALSE(screen->cKeep->enabled);
}

}  // namespace
}  // namespace voice
