// One voice at a time, over every game of the catalog. The fake sound service lets each clip
// sound for its real length on the program's clock, so a run leaves a timeline of what was
// heard: speech never overlaps speech unless the first was cut as the second began; an
// answer's tone never sounds over speech; no start-prompt beep sounds over the introduction;
// the praise and the try-again never cut a clip the game said on purpose after the last answer,
// and the pause after an answer holds what is said in it to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "contract.h"
#include "shell/clips.h"

namespace {

using Heard = fakes::Sound::Heard;

// The lengths the media build measured, by path below the media folder.
const std::map<std::string, int>& Durations() {
  static const std::map<std::string, int> table = [] {
    std::map<std::string, int> t;
    std::ifstream in(TULIMORA_SOURCE_DIR "/media/sound/durations.tsv");
    std::string file;
    int ms;
    while (in >> file >> ms) t[file] = ms;
    return t;
  }();
  return table;
}

struct Voice : contract::Contract {
  void SetUp() override {
    ASSERT_FALSE(Durations().empty());
    // The program reads the same lengths its media folder would give it.
    w.module.clipDurations = Durations();
    w.sound.clock = &w.desktop.clock();
    w.sound.lengthOf = [](const std::string& file) {
      const std::string prefix = Local("\\");
      const auto it = Durations().find(file.substr(prefix.size()));
      return it == Durations().end() ? 0 : it->second;
    };
    Contract::SetUp();
  }

  static bool Tone(const Heard& h) { return h.file == Local(clips::kWrongAnswer) || h.file == Local(clips::kRightAnswer); }
  static bool EndClip(const Heard& h) { return h.file == Local(clips::kGameWon) || h.file == Local(clips::kTryAgain); }
  static std::string Describe(const Heard& h) {
    return h.file.substr(Local("\\").size()) + " [" + std::to_string(h.from) + ", " + std::to_string(h.to) + ")" +
           (h.cut ? " cut" : "");
  }
  const Heard* Introduction() const {
    for (const Heard& h : w.sound.heard)
      if (h.file == Local(GetParam().sheet.introductionClip)) return &h;
    return nullptr;
  }
  // The clips an end may cut: the sentences of the tasks and the introduction, said before the
  // last answer rather than because of it.
  std::set<std::string> Sentences() {
    std::set<std::string> s{Local(GetParam().sheet.introductionClip)};
    for (int n = 0; n < 64; ++n)
      if (const games::Task* t = Game().TaskOf(n)) s.insert(Local(t->clip));
    return s;
  }

  // Answers as fast as the game takes answers: each task as soon as it is given, while its
  // sentence still speaks; then the end's clip is let finish.
  void PlayTo(bool right) {
    Click(*screen->Command2);
    games::DesktopHand hand(w.desktop);
    for (int n = 0; n < 3000 && !screen->over(); ++n)
      if (!Game().Answer(right, hand)) hand.Wait(50);
    ASSERT_TRUE(screen->over());
    hand.Wait(12000);
  }

  // What the tasks say in the pause after an answer: the word meant, the name of what was made.
  std::set<std::string> SaidInPauses() {
    std::set<std::string> s;
    for (int n = 0; n < 64; ++n)
      if (const games::Task* t = Game().TaskOf(n))
        for (const char* clip : {t->correction, t->afterRight})
          if (clip) s.insert(Local(clip));
    return s;
  }

  void ExpectOneVoice() {
    // The soft tone of a piece let go over no place is no answer: it mixes with anything.
    std::vector<Heard> heard = w.sound.heard;
    std::erase_if(heard, [](const Heard& h) { return h.file == Local(clips::kDropRefused); });
    const std::set<std::string> sentences = Sentences();
    const std::set<std::string> saidInPauses = SaidInPauses();
    for (const Heard& h : heard)
      if (h.cut && saidInPauses.contains(h.file)) ADD_FAILURE() << Describe(h) << ", said in a pause, is cut";
    for (size_t i = 0; i < heard.size(); ++i) {
      if (Tone(heard[i])) {
        for (const Heard& s : heard)
          if (!Tone(s) && s.from <= heard[i].from && s.to > heard[i].from)
            ADD_FAILURE() << "the tone " << Describe(heard[i]) << " sounds over " << Describe(s);
        continue;
      }
      for (size_t j = i + 1; j < heard.size(); ++j)
        if (!Tone(heard[j]) && heard[i].to > heard[j].from)
          ADD_FAILURE() << Describe(heard[j]) << " speaks over " << Describe(heard[i]);
      if (EndClip(heard[i]))
        for (const Heard& s : heard)
          if (s.cut && !Tone(s) && s.to == heard[i].from && !EndClip(s) && !sentences.contains(s.file))
            ADD_FAILURE() << Describe(heard[i]) << " cuts " << Describe(s) << ", said after the last answer";
    }
    if (const Heard* intro = Introduction()) {
      for (std::int64_t beep : w.beeper.times) {
        EXPECT_FALSE(beep >= intro->from && beep < intro->to) << "a beep at " << beep << " over " << Describe(*intro);
      }
    }
  }
  // Tones that cut a sentence as the answer was given.
  int AnswersOverASentence() {
    const std::set<std::string> sentences = Sentences();
    int n = 0;
    for (const Heard& tone : w.sound.heard)
      if (Tone(tone))
        n += std::count_if(w.sound.heard.begin(), w.sound.heard.end(),
                           [&](const Heard& s) { return s.cut && s.to == tone.from && sentences.contains(s.file); });
    return n;
  }
  bool AnswersWhileSpeaking() const {
    const games::Round* r = screen->round();
    return r && !r->rules().holdWhileSpoken && r->rules().rightPauseMs > 0;
  }
};

TEST_P(Voice, AWonRunSpeaksOneVoiceAtATime) {
  PlayTo(true);
  EXPECT_EQ(Cell(), "1");
  ExpectOneVoice();
  if (AnswersWhileSpeaking()) {
    EXPECT_GT(AnswersOverASentence(), 0);
  }
  EXPECT_EQ(w.sound.heard.back().file, Local(clips::kGameWon));
}

TEST_P(Voice, ALostRunSpeaksOneVoiceAtATime) {
  PlayTo(false);
  EXPECT_EQ(Cell(), "0");
  ExpectOneVoice();
  if (AnswersWhileSpeaking()) {
    EXPECT_GT(AnswersOverASentence(), 0);
  }
  EXPECT_EQ(w.sound.heard.back().file, Local(clips::kTryAgain));
}

// Left at the start, the prompt beeps only once the introduction has ended: in themes 2 to 10
// a short while after its end, in theme 1 from the cycle its sheet gives.
TEST_P(Voice, TheStartPromptBeepsOnlyAfterTheIntroduction) {
  w.desktop.Advance(30000);
  ExpectOneVoice();
  const Heard* intro = Introduction();
  ASSERT_NE(intro, nullptr);
  EXPECT_FALSE(intro->cut);
  ASSERT_FALSE(w.beeper.times.empty());
  const std::int64_t first = w.beeper.times.front();
  if (GetParam().theme == 1) {
    EXPECT_EQ(first, intro->from + 300 * (2 * GetParam().sheet.beepFrom + 1));
  } else {
    EXPECT_GE(first, intro->to + 1500);
    EXPECT_LT(first, intro->to + 1500 + 600);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalog, Voice, ::testing::ValuesIn(games::Catalog().begin(), games::Catalog().end()),
                         contract::Name);

}  // namespace
