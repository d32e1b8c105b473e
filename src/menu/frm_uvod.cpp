#include "menu/frm_uvod.h"

#include "rating/form12.h"

namespace menu {

FrmUvod::FrmUvod(ui::Desktop& desktop, shell::Module1& m) : ui::Window(desktop, "frmUvod"), m_(m) {
  backColor = 0x216009;
  Label1 = &Add(ui::Kind::Label, "Label1", {2280, 1560, 10695, 1335});
  Label1->caption = "TULIMORA";
  Label1->foreColor = 0xFFFF00;
  Label1->transparent = true;
  Label1->align = ui::Align::Center;
  Label1->font = {"Microsoft Sans Serif", 48, true};

  Label2 = &Add(ui::Kind::Label, "Label2", {3000, 2640, 9135, 615});
  Label2->caption = "soubor her pro žáky 1. ročníku ZŠ";
  Label2->foreColor = 0xFF80FF;
  Label2->transparent = true;
  Label2->align = ui::Align::Center;
  Label2->font = {"Comic Sans MS", 24, true};

  static const ui::Color kPreviewBack[] = {0, 0x5B1A38, 0x706A2E, 0x5B1A38, 0x5B1A38};
  for (int i = 1; i <= 4; ++i) {
    hra[i] = &Add(ui::Kind::PictureBox, "hra" + std::to_string(i), {});
    hra[i]->backColor = kPreviewBack[i];
    hra[i]->visible = false;
  }
  pHelp = &Add(ui::Kind::PictureBox, "pHelp", {});
  pHelp->visible = false;

  onKeyDown = [this](int key) {
    if (key == ui::keys::kEscape) m_.QuitProgram();
  };
}

void FrmUvod::Load() {
  form12 = &desktop().Create<rating::Form12>(m_);
  m_.form12 = form12;
  m_.LoadTextBoxes(*form12);
  m_.AppShortPath = shell::ShortPathOf(m_.services().programFolder);
  cs = 0;
  casy = 0;
  for (int i = 1; i <= 4; ++i) hra[i]->Move(2040, 2640, 9015, i == 1 ? 6800 : 6855);
  pHelp->Move(600, 3600, 14055, 4815);
  m_.PlayClip("\\sound\\vstup.mp3");
  m_.display().EnsureDisplayMode();
}

}  // namespace menu
