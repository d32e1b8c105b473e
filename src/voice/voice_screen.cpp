/*
 * Drives the teacher's own-voice screen: the constructor lays out a paged list of every clip, and
 * Fill repaints the rows, page label, chosen-clip line and button states from entries_, page_,
 * selected_, pending_ and the recorder. A take moves from RecordClick through the tListen timer's
 * Listen polls to Finished, which runs it through Prepare. Finished holds an accepted take in
 * pending_, which PlayClick can hear from a temporary file and KeepClick hands to the VoiceStore.
 * Every handler ends in Fill, so the buttons always match the recorder's state and the store's
 * view of the chosen clip.
 */
#include "voice/voice_screen.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "shell/log.h"
#include "voice/codec.h"

namespace voice {

namespace {

constexpr ui::Color kNavy = 0x000080, kFace = 0x8080FF, kChosen = 0xFFFF80, kWhite = 0xFFFFFF,
                    kProblem = 0xFF80FF, kMeterOn = 0x40E040, kMeterLoud = 0xFF4040;
const ui::Font kFont{"Microsoft Sans Serif", 9.75, true};
constexpr int kRowTop = 840, kRowPitch = 480, kMeterWidth = 4560;

// Gives whole seconds and truncated tenths with a decimal comma, e.g. 2350 ms gives "2,3 s" and
// 999 ms gives "0,9 s".
std::string Seconds(int ms) {
  char text[16];
  std::snprintf(text, sizeof text, "%d,%d s", ms / 1000, ms % 1000 / 100);
  return text;
}

// Where a take waits to be heard before it is kept: this PC's own, never the shared folder.
std::filesystem::path HeardFile() {
  // The process id in the name keeps two copies of the program on one PC from overwriting each
  // other's take.
  return std::filesystem::temp_directory_path() / ("tulimora-take-" + std::to_string(::getpid()) + ".ogg");
}

}  // namespace

VoiceScreen::VoiceScreen(ui::Desktop& desktop, shell::Module1& m, VoiceStore& store, Microphone& microphone)
    : ui::Window(desktop, "frmVoice"), m_(m), store_(store), recorder_(microphone) {
  backColor = kNavy;
  lTitle = &Add(ui::Kind::Label, "lTitle", {240, 120, 7800, 600});
  lTitle->Text("Vlastní hlas", kWhite, {"Microsoft Sans Serif", 18, true}, ui::Align::Left, true);
  cFilter = &Add(ui::Kind::Button, "cFilter", {8160, 180, 3840, 540});
  cFilter->onClick = [this] { FilterClick(); };
  cBack = &Add(ui::Kind::Button, "cBack", {12240, 180, 2880, 540});
  cBack->caption = "Zpět";
  cBack->onClick = [this] { BackClick(); };
  // Each row's index is captured so RowClick can add the current page's offset to it.
  for (int i = 0; i < kRows; ++i) {
    ui::Control& row = Add(ui::Kind::Label, "clipRow", {240, kRowTop + i * kRowPitch, 14880, 450}, i);
    row.Text("", kNavy, kFont);
    row.onClick = [this, i] { RowClick(i); };
    clipRow.push_back(&row);
  }
  const int below = kRowTop + kRows * kRowPitch + 60;
  cPrev = &Add(ui::Kind::Button, "cPrev", {240, below, 2160, 540});
  cPrev->caption = "Předchozí";
  cPrev->onClick = [this] { PageClick(-1); };
  lPage = &Add(ui::Kind::Label, "lPage", {2520, below + 90, 2400, 450});
  lPage->Text("", kWhite, kFont, ui::Align::Center, true);
  cNext = &Add(ui::Kind::Button, "cNext", {5040, below, 2160, 540});
  cNext->caption = "Další";
  cNext->onClick = [this] { PageClick(1); };
  lChosen = &Add(ui::Kind::Label, "lChosen", {240, below + 660, 10080, 450});
  lChosen->Text("Vyberte nahrávku v seznamu.", kChosen, kFont, ui::Align::Left, true);
  fMeter = &Add(ui::Kind::Frame, "fMeter", {10560, below + 690, kMeterWidth, 360});
  fMeter->backColor = 0x202020;
  fMeter->border = true;
  // The level bar starts at zero width; Listen widens it within fMeter while a take is recorded.
  sLevel = &fMeter->Add(ui::Kind::Label, "sLevel", {0, 0, 0, 360});
  sLevel->backColor = kMeterOn;
  const int buttons = below + 1200;
  cRecord = &Add(ui::Kind::Button, "cRecord", {240, buttons, 2520, 600});
  cRecord->caption = "Nahrát";
  cPlay = &Add(ui::Kind::Button, "cPlay", {2880, buttons, 2520, 600});
  cPlay->caption = "Přehrát";
  cKeep = &Add(ui::Kind::Button, "cKeep", {5520, buttons, 2520, 600});
  cKeep->caption = "Ponechat";
  cSynthetic = &Add(ui::Kind::Button, "cSynthetic", {8160, buttons, 4200, 600});
  cSynthetic->caption = "Zpět na syntetický hlas";
  for (ui::Control* b : {cFilter, cBack, cPrev, cNext, cRecord, cPlay, cKeep, cSynthetic}) {
    b->backColor = kFace;
    b->font = kFont;
  }
  cRecord->onClick = [this] { RecordClick(); };
  cPlay->onClick = [this] { PlayClick(); };
  cKeep->onClick = [this] { KeepClick(); };
  cSynthetic->onClick = [this] { SyntheticClick(); };
  lStatus = &Add(ui::Kind::Label, "lStatus", {240, buttons + 720, 14880, 900});
  lStatus->Text("", kWhite, kFont, ui::Align::Left, true);
  // The timer is switched on by RecordClick and off by Finished; Listen only runs between the two.
  tListen = &AddTimer("tListen", kPollMs);
  tListen->onTick = [this] { Listen(); };
  entries_ = AllClips();
  Fill();
}

// An empty name stands for no choice, as selected_ is -1 until a row is clicked.
std::string VoiceScreen::chosen() const { return selected_ >= 0 ? entries_[static_cast<size_t>(selected_)].clip : ""; }

std::string VoiceScreen::RowText(const ClipEntry& entry) {
  const std::string where = entry.theme ? "Téma " + std::to_string(entry.theme) + ", hra " + std::to_string(entry.game)
                          : entry.menu ? std::string("Nabídka a nápověda")
                                       : std::string("Další nahrávky");
  // Check is asked on every repaint, so a take kept or removed by another PC shows at the next
  // Fill.
  const VoiceStore::Entry state = store_.Check(entry.clip);
  const std::string mark = state.state == VoiceStore::State::Recorded ? "nahráno (" + Seconds(state.ms) + ")"
                           : state.state == VoiceStore::State::Damaged
                               ? "poškozený soubor, hraje syntetický hlas"
                               : "syntetický hlas";
  // A clip with no written text is shown by its own name.
  return where + " · " + (entry.written.empty() ? entry.clip : entry.written) + " · " + mark;
}

void VoiceScreen::Fill() {
  cFilter->caption = loneFirst_ ? "Vše po tématech a hrách" : "Hlásky a slabiky napřed";
  // This is a ceiling division with at least one page: 31 entries make (31+14)/15 = 3 pages, and
  // an empty list still gives "strana 1 z 1".
  const int pages = std::max<int>(1, static_cast<int>((entries_.size() + kRows - 1) / kRows));
  // PageClick steps without bounds checks, so clamping here is what keeps page_ in range.
  page_ = std::clamp(page_, 0, pages - 1);
  for (int i = 0; i < kRows; ++i) {
    const size_t at = static_cast<size_t>(page_ * kRows + i);
    ui::Control& row = *clipRow[static_cast<size_t>(i)];
    // Rows past the end of the last page are hidden, so RowClick cannot reach them by mouse.
    row.visible = at < entries_.size();
    if (!row.visible) continue;
    row.caption = RowText(entries_[at]);
    row.backColor = static_cast<int>(at) == selected_ ? kChosen : entries_[at].lone ? 0xD0E0FF : 0xC0C0C0;
  }
  lPage->caption = "strana " + std::to_string(page_ + 1) + " z " + std::to_string(pages);
  cPrev->enabled = page_ > 0;
  cNext->enabled = page_ + 1 < pages;
  const bool any = selected_ >= 0;
  cRecord->enabled = any;
  // Record stays enabled during a take so a second press can stop it, while Play, Keep and
  // Synthetic are locked.
  cPlay->enabled = any && !recorder_.recording();
  cKeep->enabled = hasTake() && !recorder_.recording();
  cSynthetic->enabled = any && !recorder_.recording() && store_.Check(chosen()).state != VoiceStore::State::Synthetic;
  if (any) lChosen->caption = RowText(entries_[static_cast<size_t>(selected_)]);
}

void VoiceScreen::Say(const std::string& text, bool problem) {
  lStatus->caption = text;
  lStatus->foreColor = problem ? kProblem : kWhite;
}

void VoiceScreen::FilterClick() {
  const std::string was = chosen();
  loneFirst_ = !loneFirst_;
  // The list is rebuilt rather than reordered, and the previous choice is then looked up by clip
  // name.
  entries_ = loneFirst_ ? LoneFirst(AllClips()) : AllClips();
  selected_ = -1;
  page_ = 0;
  // If the clip is found, it stays chosen and its page is shown, e.g. index 37 gives page 2, shown
  // as "strana 3". Otherwise nothing is chosen and the first page shows.
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].clip == was) {
      selected_ = static_cast<int>(i);
      page_ = static_cast<int>(i) / kRows;
    }
  Fill();
}

void VoiceScreen::PageClick(int step) {
  page_ += step;
  Fill();
}

void VoiceScreen::RowClick(int row) {
  // Changing the clip mid-recording would let the take be kept under the wrong clip.
  if (recorder_.recording()) return;
  const int at = page_ * kRows + row;
  if (at < 0 || at >= static_cast<int>(entries_.size())) return;
  selected_ = at;
  // A take that was ready belonged to the previous clip, so it is dropped.
  pending_ = {};
  Say("");
  Fill();
}

void VoiceScreen::RecordClick() {
  // A second press ends the take just as silence would, through Finished.
  if (recorder_.recording()) {
    recorder_.Stop();
    return Finished();
  }
  if (selected_ < 0) return;
  // Any clip still playing is stopped before the microphone opens.
  m_.StopAllClips();
  pending_ = {};
  std::string why;
  if (!recorder_.Start(why)) {
    Say("Mikrofon nelze otevřít: " + why, true);
    return Fill();
  }
  shell::Log::Event("record " + chosen());
  Say("Nahrávám… Mluvte do mikrofonu. Nahrávání skončí po chvíli ticha, nebo dalším stiskem Nahrát.");
  tListen->SetEnabled(true);
  Fill();
}

void VoiceScreen::Listen() {
  const bool ended = recorder_.Poll();
  const double level = recorder_.LevelDb();
  // The level in dB maps linearly from -60..0 onto the meter, e.g. -15 dB fills (45/60) of 4560 =
  // 3420; anything under -60 shows empty.
  sLevel->rect.width = static_cast<int>(kMeterWidth * std::clamp((level + 60) / 60, 0.0, 1.0));
  sLevel->backColor = level > -3 ? kMeterLoud : kMeterOn;
  if (ended) Finished();
}

void VoiceScreen::Finished() {
  tListen->SetEnabled(false);
  sLevel->rect.width = 0;
  // The log line that follows gives the raw take's length, while the status line gives the length
  // of the prepared one.
  const Prepared prepared = Prepare(recorder_.take());
  shell::Log::Event("recorded " + chosen() + " " + std::to_string(recorder_.take().Ms()) + " ms" +
                    (prepared.refused.empty() ? "" : " refused"));
  if (!prepared.refused.empty()) {
    Say("Nahrávka nebyla přijata. " + prepared.refused + " Zkuste to znovu.", true);
  } else {
    // Only an accepted take becomes pending, and that is what enables Keep.
    pending_ = prepared.pcm;
    Say("Nahrávka je hotová (" + Seconds(pending_.Ms()) +
        "). Tlačítkem Přehrát si ji poslechnete, tlačítkem Ponechat ji uložíte.");
  }
  Fill();
}

void VoiceScreen::PlayClick() {
  if (selected_ < 0 || recorder_.recording()) return;
  // With no take waiting, Play sounds the clip as the program would play it now.
  if (!hasTake()) return m_.PlayClip(chosen());
  std::string why;
  const std::string bytes = EncodeOgg(pending_, why);
  const std::filesystem::path file = HeardFile();
  // The reason shown comes either from the encoder or from the write, whichever failed.
  if (bytes.empty() || !(why = platform::WriteFileAtomically(file, bytes)).empty())
    return Say("Nahrávku nelze přehrát: " + why, true);
  m_.StopAllClips();
  shell::Log::Event("play take " + platform::Utf8Of(file));
  m_.services().sound->Play(platform::Utf8Of(file));
}

void VoiceScreen::KeepClick() {
  if (!hasTake() || selected_ < 0) return;
  // Keep writes to the shared folder under the class's lock; on failure the take stays pending so
  // it can be kept again.
  if (const std::string why = store_.Keep(chosen(), pending_); !why.empty()) {
    Say("Nahrávku nelze uložit: " + why, true);
    return Fill();
  }
  shell::Log::Event("keep " + chosen());
  // Clearing the take disables Keep, and the following Fill shows the row as recorded.
  pending_ = {};
  Say("Nahrávka je uložena a v programu zazní místo syntetického hlasu.");
  Fill();
}

void VoiceScreen::SyntheticClick() {
  if (selected_ < 0 || recorder_.recording()) return;
  if (const std::string why = store_.Remove(chosen()); !why.empty()) {
    Say("Nahrávku nelze odstranit: " + why, true);
    return Fill();
  }
  shell::Log::Event("synthetic " + chosen());
  // A pending take is dropped too, so nothing of it can be kept after the clip is given back.
  pending_ = {};
  Say("Znovu hraje syntetický hlas.");
  Fill();
}

void VoiceScreen::BackClick() {
  recorder_.Stop();
  m_.StopAllClips();
  // The error_code overload keeps a missing temporary file from throwing while the screen closes.
  std::error_code ec;
  std::filesystem::remove(HeardFile(), ec);
  desktop().Discard(*this);
}

}  // namespace voice
