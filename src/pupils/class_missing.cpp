/*
 * Shows the teacher why the class folder cannot be used, naming the folder and saying whether it
 * is missing or a file, and lets the program go on without the class. The button runs the `goOn`
 * callback given by the caller; Escape instead quits the whole program through Module1.
 */
#include "pupils/class_missing.h"

#include "ui/desktop.h"

namespace pupils {

using ui::colors::kYellow;

ClassMissing::ClassMissing(ui::Desktop& desktop, shell::Module1& m, const std::string& folder, bool isFile,
                           std::function<void()> goOn)
    : ui::Window(desktop, "frmClassMissing"), m_(m), goOn_(std::move(goOn)) {
  backColor = 0x216009;
  Label1 = &Add(ui::Kind::Label, "Label1", {600, 1800, 14160, 900});
  Label1->Text("Třída není dostupná", kYellow, {"Comic Sans MS", 24, true}, ui::Align::Center, true);
  Label2 = &Add(ui::Kind::Label, "Label2", {1200, 3300, 12960, 3600});
  Label2->Text("Složka třídy " + folder +
                   (isFile ? " je soubor, ne složka." : " nebyla nalezena: není připojený sdílený disk, nebo je název chybně?") +
                   "\n\nHrát lze i bez třídy: hodnocení se pak uloží jen na tomto počítači, a žáci se "
                   "nepřihlašují. Nastavení třídy je v /etc/tulimora.conf nebo ve volbě --class-dir.",
               0xFFFFFF, {"Microsoft Sans Serif", 14.25, true}, ui::Align::Center, true);
  cGoOn = &Add(ui::Kind::Button, "cGoOn", {5280, 7800, 4800, 900});
  cGoOn->caption = "Pokračovat bez třídy";
  cGoOn->backColor = kYellow;
  cGoOn->font = {"Microsoft Sans Serif", 14.25, true};
  cGoOn->onClick = [this] { GoOnClick(); };
  onEscape = [this] { m_.QuitProgram(); };
  SetFocus(*cGoOn);
}

void ClassMissing::GoOnClick() {
  // The callback is moved to a local before Discard, so it no longer depends on this window's
  // members once the window is discarded; a second click finds `goOn_` empty and does nothing.
  auto goOn = std::move(goOn_);
  // This window goes; what follows shows its own.
  desktop().Discard(*this);
  if (goOn) goOn();
}

}  // namespace pupils
