#include "voice/levelling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "voice/codec.h"
#include "voice/signals.h"

namespace voice {
namespace {

using test::ToneInSilence;

// Tones quiet and loud, at the rates microphones and phones give, come out at the target.
TEST(Levelling, ToneReachesTheTargetLoudness) {
  struct Case { int rate; double amplitude; int ms; };
  for (const Case& c : {Case{48000, 0.01, 1500}, Case{44100, 0.3, 800}, Case{22050, 0.95, 400},
                        Case{16000, 0.05, 250}}) {
    SCOPED_TRACE(::testing::Message() << c.rate << " Hz, amplitude " << c.amplitude << ", " << c.ms << " ms");
    const Prepared out = Prepare(ToneInSilence(c.rate, 500, c.ms, 700, c.amplitude, 0.0005));
    ASSERT_EQ(out.refused, "");
    EXPECT_NEAR(Loudness(out.pcm), kTargetLufs, 0.5);
    EXPECT_LE(Peak(out.pcm), 0.9f);
  }
}

// A 1 kHz sine at -3 dBFS in one channel measures -6 LUFS (its mean square is 3 dB lower, and
// the weighting all but passes 1 kHz): the measure is the one the media scripts make.
TEST(Levelling, LoudnessOfAKnownTone) {
  Pcm pcm{48000, {}};
  test::AddTone(pcm, 3000, 1000, std::pow(10.0, -3.0 / 20));
  EXPECT_NEAR(Loudness(pcm), -6.0, 0.2);
}

// The silence at both ends goes down to the margin, whatever was recorded around the voice.
TEST(Levelling, SilenceTrimmedToTheMargin) {
  for (int before : {0, 40, 1200}) {
    SCOPED_TRACE(before);
    const int rate = 48000;
    const Prepared out = Prepare(ToneInSilence(rate, before, 600, 2000, 0.2, 0.0003));
    ASSERT_EQ(out.refused, "");
    const int expected = 600 + std::min(before, kMarginMs) + kMarginMs;
    EXPECT_NEAR(out.pcm.Ms(), expected, 12);
    // The voice begins where the margin ends.
    const size_t margin = static_cast<size_t>(rate) * std::min(before, kMarginMs) / 1000;
    float lead = 0;
    for (size_t i = 0; i + 480 < margin; ++i) lead = std::max(lead, std::fabs(out.pcm.samples[i]));
    EXPECT_LT(lead, 0.01f);
  }
}

// What cannot be a take is refused, each with its reason.
TEST(Levelling, RefusesSilentClippedAndShort) {
  Pcm clipped = ToneInSilence(44100, 300, 800, 300, 1.6);
  for (float& s : clipped.samples) s = std::clamp(s, -1.0f, 1.0f);
  struct Case { Pcm take; const char* reason; };
  const Case cases[] = {
      {ToneInSilence(44100, 1000, 0, 1000, 0, 0.0005), "tichá"},
      {ToneInSilence(44100, 500, 0, 0, 0), "tichá"},
      {clipped, "přebuzená"},
      {ToneInSilence(44100, 500, 90, 500, 0.3), "krátká"},
      {Pcm{}, "tichá"},
  };
  for (const Case& c : cases) {
    const Prepared out = Prepare(c.take);
    EXPECT_NE(out.refused.find(c.reason), std::string::npos) << out.refused;
  }
}

// The shipped clips were levelled to the target: a take brought there is heard as loud.
TEST(Levelling, TargetIsTheLoudnessOfTheShippedClips) {
  namespace fs = std::filesystem;
  std::vector<double> found;
  for (const char* folder : {"media/sound/s9", "media/sound/read", "media/sound/slova"}) {
    int taken = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TULIMORA_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".mp3" || taken++ >= 8) continue;
      Pcm pcm;
      std::string why;
      ASSERT_TRUE(DecodeFile(entry.path().string(), pcm, why)) << entry.path() << ": " << why;
      found.push_back(Loudness(pcm));
    }
  }
  ASSERT_GE(found.size(), 12u);
  std::sort(found.begin(), found.end());
  EXPECT_NEAR(found[found.size() / 2], kTargetLufs, 0.5);
}

}  // namespace
}  // namespace voice
