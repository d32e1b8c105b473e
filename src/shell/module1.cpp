#include "shell/module1.h"

#include <functional>

#include "rating/form12.h"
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

std::string ShortPathOf(const std::string& path) { return path; }

Module1::Module1(ui::Desktop& desktop, const Services& services)
    : desktop_(desktop), services_(services), display_(*services.display) {
  desktop_.onVisibility = [](const ui::Window& w, bool shown) {
    Log::Event((shown ? "show " : "hide ") + w.name);
  };
}

std::string Module1::MediaFile(const std::string& backslashPath) const {
  return LocalPath(services_.programFolder, backslashPath);
}

void Module1::PlayClip(const std::string& clip) {
  Log::Event("play " + clip);
  services_.sound->Play(LocalPath(AppShortPath, "\\" + clip));
}

void Module1::StopAllClips() {
  Log::Event("stop all");
  services_.sound->StopAll();
}

namespace {
void ForEachTextBox(ui::Control& c, const std::function<void(ui::Control&)>& f) {
  for (const auto& child : c.children()) {
    if (child->kind == ui::Kind::TextBox) f(*child);
    ForEachTextBox(*child, f);
  }
}
}  // namespace

SettingsStore& Module1::RatingsStore() {
  if (CurrentPupil > 0 && services_.pupils) return services_.pupils->Ratings(CurrentPupil);
  return *services_.store;
}

void Module1::LoadTextBoxes(ui::Window& window) {
  auto values = RatingsStore().ReadSection(kAppTitle, SettingsSection());
  // A store that cannot be read leaves every text box as it is.
  if (!values) return;
  ForEachTextBox(window, [&](ui::Control& box) {
    auto it = values->find(box.name);
    box.caption = it == values->end() ? std::string() : it->second;
  });
}

void Module1::SaveTextBoxes(ui::Window& window) {
  std::vector<std::pair<std::string, std::string>> values;
  std::string line = "save";
  ForEachTextBox(window, [&](ui::Control& box) {
    values.emplace_back(box.name, box.caption);
    line += " " + box.name + "=" + box.caption;
  });
  if (CurrentPupil > 0) line += " pupil=" + std::to_string(CurrentPupil);
  Log::Event(line);
  RatingsStore().WriteSection(kAppTitle, SettingsSection(), values);
}

void Module1::RecordResult(int theme, int game, bool won) {
  if (!form12) return;
  form12->Cell(theme, game).caption = won ? "1" : "0";
  SaveTextBoxes(*form12);
}

void Module1::ReturnToMenu(ui::Window& leaving) {
  if (returnToMenu_) returnToMenu_(leaving);
}

void Module1::QuitProgram() {
  if (finished_) return;
  StopAllClips();
  if (form12) SaveTextBoxes(*form12);
  display_.RestoreDisplayMode();
  desktop_.Halt();
  static const char* const kOrder[] = {"frmUvod", "form1", "form2", "form3", "form4", "form5",
                                       "form6",   "form7", "form8", "form9", "form10", "form12", "frmSignIn", "frmTeacher"};
  for (const char* name : kOrder)
    if (ui::Window* w = desktop_.Find(name)) desktop_.Discard(*w);
  form12 = nullptr;
  finished_ = true;
}

}  // namespace shell
