#include "games/catalog.h"

#include <vector>

#include "games/sentences.h"

namespace games {

namespace {

const std::vector<CatalogRow>& All() {
  static const std::vector<CatalogRow> rows = [] {
    std::vector<CatalogRow> out;
    for (auto theme : {Theme1Games(), Theme2Games(), Theme3Games(), Theme4Games(), Theme5Games(), Theme6Games(), Theme7Games(), Theme8Games(), Theme9Games(), Theme10Games()}) out.insert(out.end(), theme.begin(), theme.end());
    return out;
  }();
  return rows;
}

const GameSheet kNoGame{0, ui::colors::kBlack, "", false, false, 0, 0};

}  // namespace

std::span<const CatalogRow> Catalog() { return All(); }

const CatalogRow* FindGame(int theme, int game) {
  for (const CatalogRow& row : All())
    if (row.theme == theme && row.game == game) return &row;
  return nullptr;
}

bool ThemeHasGames(int theme) {
  for (const CatalogRow& row : All())
    if (row.theme == theme) return true;
  return false;
}

const GameSheet& SheetOf(int theme, int game) {
  const CatalogRow* row = FindGame(theme, game);
  return row ? row->sheet : kNoGame;
}

std::string_view GameSheet::Introduction() const {
  const Sentence* s = introductionClip ? FindSentence(introductionClip) : nullptr;
  return s ? s->written : std::string_view();
}

}  // namespace games
