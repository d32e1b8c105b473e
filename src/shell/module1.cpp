#include "shell/module1.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string_view>

#include "shell/clips.h"
#include "shell/log.h"

namespace shell {

std::string SettingsSection() {
  return std::to_string(TULIMORA_VERSION_MAJOR) + "." + std::to_string(TULIMORA_VERSION_MINOR);
}

std::string LocalPath(const std::string& folder, const std::string& backslashPath) {
  std::string joined = folder + "/" + backslashPath;
  std::string out;
  for (char ch : joined) {
    if (ch == '\\') ch = '/';
    // The joined form holds a doubled separator, which the file system reads as one.
    if (ch == '/' && !out.empty() && out.back() == '/') continue;
    out += ch;
  }
  return out;
}

Module1::Module1(ui::Desktop& desktop, const Services& services)
    : desktop_(desktop), services_(services), display_(*services.display) {
  desktop_.onVisibility = [](const ui::Window& w, bool shown) {
    Log::Event((shown ? "show " : "hide ") + w.name);
  };
}

namespace {
// The short tones of an answer: they cut the speech, and are never cut by it.
constexpr std::string_view kEffects[] = {clips::kWrongAnswer, clips::kRightAnswer};
}  // namespace

Module1::~Module1() { desktop_.CloseAll(); }

void Module1::PlayClip(const std::string& clip) {
  std::string file = LocalPath(AppShortPath, "\\" + clip);
  // A take in the teacher's own voice speaks in the shipped clip's place; the log names it.
  std::string said = clip;
  if (int ms = 0; services_.voice && services_.voice->Take(clip, file, ms)) said += " own voice " + file;
  if (clip == clips::kDropRefused) {
    // No answer: it neither cuts the speech nor is cut by it.
    Log::Event("play " + said);
    services_.sound->Play(file);
    return;
  }
  StopVoice();
  if (std::find(std::begin(kEffects), std::end(kEffects), clip) == std::end(kEffects)) {
    voice_ = clip;
    voiceFile_ = file;
    voiceStartedAt_ = desktop_.clock().now();
  }
  Log::Event("play " + said);
  services_.sound->Play(file);
}

void Module1::StopVoice() {
  if (!voiceFile_.empty() && services_.sound->Stop(voiceFile_)) Log::Event("stop " + voice_);
  voice_.clear();
  voiceFile_.clear();
}

int Module1::VoiceLeftMs() {
  if (voice_.empty()) return 0;
  const std::int64_t left = voiceStartedAt_ + ClipMs(voice_) - desktop_.clock().now();
  return left > 0 ? static_cast<int>(left) : 0;
}

int Module1::ClipMs(const std::string& clip) {
  if (!durationsRead_) {
    durationsRead_ = true;
    std::ifstream in(LocalPath(AppShortPath, "\\sound\\durations.tsv"));
    std::string file;
    long ms;
    while (in >> file >> ms)
      if (ms >= 0 && ms < 600000) clipDurations.emplace(file, static_cast<int>(ms));
  }
  if (std::string file; services_.voice)
    if (int ms = 0; services_.voice->Take(clip, file, ms)) return ms;
  std::string key = clip;
  std::replace(key.begin(), key.end(), '\\', '/');
  if (!key.empty() && key.front() == '/') key.erase(0, 1);
  const auto it = clipDurations.find(key);
  return it == clipDurations.end() ? 0 : it->second;
}

void Module1::StopAllClips() {
  Log::Event("stop all");
  voice_.clear();
  voiceFile_.clear();
  services_.sound->StopAll();
}

SettingsStore& Module1::RatingsStore() {
  if (CurrentPupil > 0 && services_.pupils) return services_.pupils->Ratings(CurrentPupil);
  return *services_.store;
}

PendingResults& Module1::Pending() {
  if (!pending_) pending_ = std::make_unique<PendingResults>(services_.pupils);
  return *pending_;
}

bool Module1::LoadRatings() {
  if (ratingsOf_ != CurrentPupil) {
    ratings.Clear();
    ratingsOf_ = CurrentPupil;
    // What waits for the class from an earlier sign-in or run is the pupil's, played later than
    // what the class holds of those games.
    if (CurrentPupil > 0 && services_.pupils)
      for (const auto& [key, result] : Pending().Of(CurrentPupil))
        if (int theme = 0, game = 0; CellOfKey(key, theme, game)) ratings.Set(theme, game, result.value, result.at);
  }
  // A class's folder that has gone holds no cells: the board keeps showing those it has.
  if (CurrentPupil > 0 && services_.pupils && !services_.pupils->Reachable()) return true;
  if (ratings.Load(RatingsStore())) return true;
  Log::Warn("warning: the ratings" + (CurrentPupil > 0 ? " of pupil " + std::to_string(CurrentPupil) : std::string()) +
            " cannot be read; they are not saved over until they can");
  return false;
}

bool Module1::SaveRatings() {
  std::string line = "save " + ratings.Describe();
  if (CurrentPupil > 0) line += " pupil=" + std::to_string(CurrentPupil);
  Log::Event(line);
  // Ratings never read and never changed have nothing to save.
  if (ratingsOf_ == -1) {
    if (!ratings.changed()) return true;
    ratingsOf_ = CurrentPupil;
  }
  // Cells changed for one pupil never go into another pupil's file.
  if (ratingsOf_ != CurrentPupil) return false;
  if (CurrentPupil > 0 && services_.pupils) return SavePupilsRatings();
  return ratings.Save(RatingsStore());
}

bool Module1::SavePupilsRatings() {
  PendingResults& pending = Pending();
  const auto changes = ratings.Changes();
  for (const auto& c : changes) pending.Add(CurrentPupil, RatingKey(c.theme, c.game), {c.value, c.at});
  const bool saved = pending.Deliver(CurrentPupil);
  const Results& waiting = pending.Of(CurrentPupil);
  for (const auto& c : changes)
    if (!waiting.count(RatingKey(c.theme, c.game))) ratings.Settled(c.theme, c.game);
  const bool kept = pending.Keep();
  if (saved) {
    if (!ratings.readable()) ratings.Load(RatingsStore());
    return true;
  }
  // The child plays on; the teacher's screen and the next sign-in say what waits.
  Log::Warn("warning: the results of pupil " + std::to_string(CurrentPupil) + " (" + GamesOf(waiting) +
            ") cannot be saved to the class now: " + pending.why() +
            (kept ? "; they wait on this PC and are saved to the class once it can be written"
                  : "; they wait in memory, and the file to keep them on this PC cannot be written either"));
  return false;
}

void Module1::LoadTextBoxes(ui::Window&) { LoadRatings(); }

void Module1::SaveTextBoxes(ui::Window&) { SaveRatings(); }

void Module1::RecordResult(int theme, int game, bool won) {
  ratings.Set(theme, game, won ? "1" : "0");
  SaveRatings();
}

void Module1::ReturnToMenu(ui::Window& leaving) {
  if (returnToMenu_) returnToMenu_(leaving);
}

void Module1::QuitProgram() {
  if (finished_) return;
  StopAllClips();
  SaveRatings();
  display_.RestoreDisplayMode();
  desktop_.Halt();
  desktop_.DiscardAll();
  windows_.fill(nullptr);
  finished_ = true;
}

}  // namespace shell
