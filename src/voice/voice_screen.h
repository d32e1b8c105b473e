#pragma once
#include <string>
#include <vector>

#include "shell/module1.h"
#include "ui/window.h"
#include "voice/clip_list.h"
#include "voice/levelling.h"
#include "voice/recorder.h"
#include "voice/store.h"

namespace voice {

// The teacher's screen "Vlastní hlas": every clip the program speaks, grouped by theme and
// game with its text and whether it is recorded, a page at a time; for the chosen one a take
// is recorded from the microphone, heard, kept, or given back to the synthetic voice.
class VoiceScreen : public ui::Window {
 public:
  static constexpr int kRows = 15;
  static constexpr int kPollMs = 50;
  VoiceScreen(ui::Desktop& desktop, shell::Module1& m, VoiceStore& store, Microphone& microphone);

  void FilterClick();
  void PageClick(int step);
  void RowClick(int row);
  void RecordClick();
  void PlayClick();
  void KeepClick();
  void SyntheticClick();
  void BackClick();

  // The clip chosen, in the program's form; empty before one is.
  std::string chosen() const;
  bool recording() const { return recorder_.recording(); }
  bool hasTake() const { return !pending_.samples.empty(); }
  const std::vector<ClipEntry>& entries() const { return entries_; }
  int page() const { return page_; }

  ui::Control* lTitle = nullptr;
  ui::Control* cFilter = nullptr;
  ui::Control* cBack = nullptr;
  std::vector<ui::Control*> clipRow;
  ui::Control* cPrev = nullptr;
  ui::Control* lPage = nullptr;
  ui::Control* cNext = nullptr;
  ui::Control* lChosen = nullptr;
  ui::Control* fMeter = nullptr;
  ui::Control* sLevel = nullptr;
  ui::Control* cRecord = nullptr;
  ui::Control* cPlay = nullptr;
  ui::Control* cKeep = nullptr;
  ui::Control* cSynthetic = nullptr;
  ui::Control* lStatus = nullptr;
  ui::Timer* tListen = nullptr;

 private:
  void Fill();
  void Listen();
  void Finished();
  void Say(const std::string& text, bool problem = false);
  std::string RowText(const ClipEntry& entry);

  shell::Module1& m_;
  VoiceStore& store_;
  Recorder recorder_;
  std::vector<ClipEntry> entries_;
  bool loneFirst_ = false;
  int page_ = 0;
  int selected_ = -1;  // index into entries_
  Pcm pending_;        // a take heard and made ready, not yet kept
};

}  // namespace voice
