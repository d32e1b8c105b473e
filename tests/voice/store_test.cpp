/*
 * Tests the clip list and VoiceStore: which clips exist and how they map to take files, and how a
 * kept take replaces the synthetic clip until removed. It also covers how damaged or stray files
 * in the voice folder are reported, and whether two stores keeping into one folder at once lose
 * anything. Finally it checks that shell::Module1 plays and times a kept take in place of the
 * shipped clip. The VoiceFolder fixture gives each test its own temporary root, and TakeOf builds
 * a prepared take of a given tone length.
 */
#include "games/catalog.h"
#include "voice/store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "fakes.h"
#include "voice/clip_list.h"
#include "voice/levelling.h"
#include "voice/signals.h"

namespace fs = std::filesystem;

namespace voice {
namespace {

constexpr const char* kLoneM = "\\sound\\hlasky\\m.mp3";
constexpr const char* kIntro = "\\sound\\s9\\uvod2.mp3";

struct VoiceFolder : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("tulimora-voice-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::create_directories(root); }
  void TearDown() override { fs::remove_all(root); }
  // A 44.1 kHz tone of ms milliseconds between 300 ms silences, levelled by Prepare; only its
  // samples are used.
  static Pcm TakeOf(int ms) { return Prepare(test::ToneInSilence(44100, 300, ms, 300, 0.2)).pcm; }
};

TEST(ClipList, EveryGameAndTheLoneSoundsAreThere) {
  const auto& all = AllClips();
  const ClipEntry* m = FindClip(kLoneM);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->lone);
  EXPECT_EQ(m->written, "hláska m, jako myš");
  const ClipEntry* task = FindClip("\\sound\\s9\\g2_01.mp3");
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->theme, 9);
  EXPECT_EQ(task->game, 2);
  EXPECT_EQ(task->written, "Kolo, myš, duha. Který obrázek začíná hláskou M?");
  // What the clip says, not the label's spacing of it.
  EXPECT_EQ(FindClip("\\sound\\s1\\g012.mp3")->written, "Klikni na domek vlevo nahoře.");
  // rfind at position 0 returning 0 checks that the text begins with that phrase.
  EXPECT_EQ(FindClip("\\sound\\hlasky\\sh.mp3")->written.rfind("hláska š", 0), 0u);
  for (int theme = 1; theme <= games::kThemes; ++theme)
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const ClipEntry& e) { return e.theme == theme; })) << theme;
  EXPECT_EQ(FindClip("\\sound\\false.mp3"), nullptr);  // a tone, no voice
  // LoneFirst puts the lone sounds before the game clips.
  const auto lone = LoneFirst(all);
  EXPECT_TRUE(lone.front().lone);
  EXPECT_FALSE(lone.back().lone);
}

TEST(ClipList, TakeFilesAreNamedByClipAndStayInTheFolder) {
  struct Case { const char* clip; const char* file; };
  // Backslash clip paths become slash paths under sound ending in .ogg. The empty result refuses a
  // .. segment, an empty segment, a missing leading backslash, another extension and a space.
  for (const Case& c : {Case{kLoneM, "sound/hlasky/m.ogg"}, Case{"\\sound\\s9\\g2_01.mp3", "sound/s9/g2_01.ogg"},
                        Case{"\\sound\\..\\x.mp3", ""}, Case{"\\sound\\\\x.mp3", ""}, Case{"sound\\x.mp3", ""},
                        Case{"\\sound\\x.wav", ""}, Case{"\\sound\\a b.mp3", ""}})
    EXPECT_EQ(TakeFileOf(c.clip), c.file) << c.clip;
}

TEST_F(VoiceFolder, KeptTakeStandsForTheClipUntilRemoved) {
  VoiceStore store(root);
  EXPECT_EQ(store.Check(kLoneM).state, VoiceStore::State::Synthetic);
  // Keep and Remove return an empty string on success and a reason otherwise, as the unknown clip
  // below shows.
  ASSERT_EQ(store.Keep(kLoneM, TakeOf(700)), "");
  const auto entry = store.Check(kLoneM);
  EXPECT_EQ(entry.state, VoiceStore::State::Recorded);
  EXPECT_NEAR(entry.ms, 700 + 2 * kMarginMs, 40);
  EXPECT_TRUE(fs::is_regular_file(root / "voice" / "sound" / "hlasky" / "m.ogg"));
  ASSERT_EQ(store.Remove(kLoneM), "");
  EXPECT_EQ(store.Check(kLoneM).state, VoiceStore::State::Synthetic);
  EXPECT_EQ(store.Keep("\\sound\\nothing.mp3", TakeOf(700)).empty(), false);
}

// Whatever lies in the voice folder, a game goes on with the shipped clip.
TEST_F(VoiceFolder, DamagedOrForeignFilesFallBack) {
  VoiceStore store(root);
  fs::create_directories(root / "voice" / "sound" / "hlasky");
  // A directory where uvod2.ogg should be and a truncated Ogg file for m both read as Damaged.
  fs::create_directories(root / "voice" / "sound" / "s9" / "uvod2.ogg");  // a folder in its place
  std::ofstream(root / "voice" / "sound" / "hlasky" / "m.ogg") << "OggS but nothing after";
  std::ofstream(root / "voice" / "notes.txt") << "hello";
  std::string file;
  int ms = 0;
  for (const char* clip : {kLoneM, kIntro}) {
    EXPECT_EQ(store.Check(clip).state, VoiceStore::State::Damaged) << clip;
    EXPECT_FALSE(store.Take(clip, file, ms));
  }
  // Only notes.txt is foreign; the damaged entries under sound are not listed.
  EXPECT_EQ(store.Foreign(), std::vector<std::string>{"notes.txt"});
  // A take kept over the damaged file is read again, not taken from what was known.
  ASSERT_EQ(store.Keep(kLoneM, TakeOf(500)), "");
  EXPECT_TRUE(store.Take(kLoneM, file, ms));
}

// Two PCs of a lab keeping takes at once, each through its own store: none is lost.
TEST_F(VoiceFolder, TwoPcsRecordingAtOnceLoseNothing) {
  const auto& all = AllClips();
  std::vector<std::string> clips;
  // Every seventh entry is taken, wrapping around the list. Threads a and b keep the even and the
  // odd positions through separate stores on one root.
  for (size_t i = 0; i < 24; ++i) clips.push_back(all[i * 7 % all.size()].clip);
  const Pcm take = TakeOf(300);
  auto pc = [&](size_t from) {
    VoiceStore store(root);
    for (size_t i = from; i < clips.size(); i += 2) ASSERT_EQ(store.Keep(clips[i], take), "");
  };
  std::thread a(pc, 0), b(pc, 1);
  a.join();
  b.join();
  VoiceStore reader(root);
  for (const std::string& clip : clips) EXPECT_EQ(reader.Check(clip).state, VoiceStore::State::Recorded) << clip;
  // No file left over from either store's writes shows up as foreign.
  EXPECT_TRUE(reader.Foreign().empty());
}

// The program plays the take in the clip's place, and waits for the take's length.
TEST_F(VoiceFolder, ModulePlaysTheTakeForItsLength) {
  VoiceStore store(root);
  fakes::World world;
  // shell::Services gets the fakes and an install path, and the voice store is attached before the
  // module is built.
  shell::Services services{&world.sound, &world.display, &world.store, &world.random, &world.beeper, "/opt/tulimora"};
  services.voice = &store;
  shell::Module1 module(world.desktop, services);
  module.AppShortPath = "/opt/tulimora/media";
  ASSERT_EQ(store.Keep(kLoneM, TakeOf(1200)), "");
  const int ms = store.Check(kLoneM).ms;
  module.PlayClip(kLoneM);
  EXPECT_EQ(world.sound.played.back(), (root / "voice" / "sound" / "hlasky" / "m.ogg").string());
  EXPECT_EQ(module.ClipMs(kLoneM), ms);
  // VoiceLeftMs counts down with the desktop clock, so advancing ms-100 leaves 100.
  world.desktop.Advance(ms - 100);
  EXPECT_EQ(module.VoiceLeftMs(), 100);
  ASSERT_EQ(store.Remove(kLoneM), "");
  module.PlayClip(kLoneM);
  // With the take removed, the shipped mp3 plays from AppShortPath, with the clip's backslashes
  // turned into slashes.
  EXPECT_EQ(world.sound.played.back(), "/opt/tulimora/media/sound/hlasky/m.mp3");
  EXPECT_NE(module.ClipMs(kLoneM), ms);
}

}  // namespace
}  // namespace voice
