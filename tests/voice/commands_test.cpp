/*
 * Exercises RunVoiceCommand's --import-voice, --export-voice and --list-voice options against a
 * temporary VoiceStore, and ClipOfName's mapping from file names to clips. The VoiceCommands
 * fixture makes a per-test folder with a phone subfolder of recordings written through libsndfile.
 * Run captures the command's output and error text and returns its exit code. Imports are checked
 * by decoding each kept file and measuring its loudness, and exports by importing the archive into
 * a second store.
 */
#include "voice/commands.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "voice/clip_list.h"
#include "voice/codec.h"
#include "voice/levelling.h"
#include "voice/signals.h"

namespace fs = std::filesystem;

namespace voice {
namespace {

// A recording as a phone or another program leaves it: its own rate, channels and format.
void WriteSound(const fs::path& file, int format, int rate, int channels, const Pcm& mono) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
  std::vector<float> frames;
  // Each mono sample is repeated once per channel to give interleaved frames, so the frame count
  // passed below is the mono sample count.
  for (float s : mono.samples)
    for (int c = 0; c < channels; ++c) frames.push_back(s);
  sf_writef_float(out, frames.data(), static_cast<sf_count_t>(mono.samples.size()));
  sf_close(out);
}

struct VoiceCommands : ::testing::Test {
  // The folder name joins the process id and the test's name, so each test and each concurrent run
  // gets its own folder.
  fs::path root = fs::temp_directory_path() / ("tulimora-voice-cmd-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path phone = root / "phone";
  void SetUp() override { fs::create_directories(phone / "hlasky"); }
  void TearDown() override { fs::remove_all(root); }
  // out and err are filled only when the caller passes them.
  int Run(std::vector<std::string> args, VoiceStore& store, std::string* out = nullptr, std::string* err = nullptr) {
    std::ostringstream o, e;
    const int code = RunVoiceCommand(args, store, o, e);
    if (out) *out = o.str();
    if (err) *err = e.str();
    return code;
  }
};

TEST(VoiceNames, FilesNameClipsByTheirPathOrItsEnd) {
  struct Case { const char* name; const char* clip; };
  // A name matches by its whole path under sound or by its last whole segments. A partial segment
  // such as ound does not match, and an empty result means no clip.
  for (const Case& c : {Case{"sound/hlasky/m", "\\sound\\hlasky\\m.mp3"}, Case{"hlasky/m", "\\sound\\hlasky\\m.mp3"},
                        Case{"s9/g2_01", "\\sound\\s9\\g2_01.mp3"}, Case{"g2_01", ""} /* every theme has one */,
                        Case{"ound/hlasky/m", ""}, Case{"nothing", ""}, Case{"", ""}})
    EXPECT_EQ(ClipOfName(c.name), c.clip) << c.name;
}

// Phone recordings in any format, quiet or loud, come out within half a unit of the shipped
// clips' loudness, and the list shows them recorded.
TEST_F(VoiceCommands, ImportedFolderIsLevelledToTheShippedClips) {
  // Amplitudes 0.02 and 0.7 give a quiet take and a loud one, in different formats, rates and
  // channel counts.
  WriteSound(phone / "hlasky" / "m.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2,
             test::ToneInSilence(48000, 700, 900, 900, 0.02, 0.0004));
  WriteSound(phone / "hlasky" / "s.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1,
             test::ToneInSilence(44100, 300, 600, 300, 0.7, 0.0004));
  WriteSound(phone / "g2_01.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1,
             test::ToneInSilence(22050, 300, 2000, 300, 0.3, 0.0004));  // names no one clip
  std::ofstream(phone / "notes.txt") << "no sound";
  VoiceStore store(root / "class");
  std::string out, err;
  // Two files are kept and two refused, so the command exits with kExitSomeRefused rather than 0.
  EXPECT_EQ(Run({"--import-voice", phone.string()}, store, &out, &err), kExitSomeRefused);
  EXPECT_NE(out.find("kept \\sound\\hlasky\\m.mp3"), std::string::npos) << out;
  EXPECT_NE(out.find("kept \\sound\\hlasky\\s.mp3"), std::string::npos) << out;
  EXPECT_NE(err.find("refused g2_01.ogg"), std::string::npos) << err;
  EXPECT_NE(err.find("refused notes.txt"), std::string::npos) << err;
  for (const char* clip : {"\\sound\\hlasky\\m.mp3", "\\sound\\hlasky\\s.mp3"}) {
    Pcm kept;
    std::string why;
    ASSERT_TRUE(DecodeFile(store.FileOf(clip).string(), kept, why)) << why;
    EXPECT_NEAR(Loudness(kept), kTargetLufs, 0.5) << clip;
  }
  EXPECT_EQ(Run({"--list-voice"}, store, &out), 0);
  // Each list line is tab-separated: the state, a number such as 9.2, the clip, and its written
  // text.
  EXPECT_NE(out.find("recorded\t10.4\t\\sound\\hlasky\\m.mp3\thláska m, jako myš\t"), std::string::npos) << out;
  EXPECT_NE(out.find("synthetic\t9.2\t\\sound\\s9\\g2_01.mp3\tKolo, myš, duha. Který obrázek začíná hláskou M?\n"),
            std::string::npos);
}

// A voice exported on one PC is the same voice imported on another.
TEST_F(VoiceCommands, ExportedVoiceImportsElsewhere) {
  WriteSound(phone / "hlasky" / "m.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1,
             test::ToneInSilence(44100, 200, 800, 200, 0.1));
  VoiceStore here(root / "here"), there(root / "there");
  ASSERT_EQ(Run({"--import-voice", phone.string()}, here), 0);
  const fs::path archive = root / "hlas.tar";
  ASSERT_EQ(Run({"--export-voice", archive.string()}, here), 0);
  std::string err;
  // The second export fails with kExitCannotWrite; the archive from the first export is then
  // imported into the other store.
  EXPECT_EQ(Run({"--export-voice", archive.string()}, here, nullptr, &err), kExitCannotWrite);  // never over a file
  EXPECT_EQ(Run({"--import-voice", archive.string()}, there), 0);
  const auto a = here.Check("\\sound\\hlasky\\m.mp3"), b = there.Check("\\sound\\hlasky\\m.mp3");
  EXPECT_EQ(b.state, VoiceStore::State::Recorded);
  // Lengths may differ by up to 20 ms after the trip through the archive.
  EXPECT_NEAR(b.ms, a.ms, 20);
  EXPECT_EQ(Run({"--import-voice", (root / "missing").string()}, there), kExitNoInput);
  // An unexpected extra argument gives exit code 2.
  EXPECT_EQ(Run({"--list-voice", "extra"}, there), 2);
}

}  // namespace
}  // namespace voice
