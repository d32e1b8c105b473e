/*
 * Gathers the game rows of all ten themes into one table, built on first use, and answers lookups
 * by theme and game by scanning it. A CatalogOverride puts another span of rows in the table's
 * place while it lives and puts back whatever stood before when destroyed, so overrides nest. The
 * remaining functions derive a game's preview file name from its numbers and look up the written
 * sentence of a clip.
 */
#include "games/catalog.h"

#include <algorithm>
#include <vector>

#include "shell/sentences.h"

namespace games {

namespace {

const std::vector<CatalogRow>& Program() {
  // The lambda runs once, on the first call; the rows keep theme order 1 to 10, so a duplicated
  // theme and game resolves to the earlier theme's row.
  static const std::vector<CatalogRow> rows = [] {
    std::vector<CatalogRow> out;
    for (auto theme : {Theme1Games(), Theme2Games(), Theme3Games(), Theme4Games(), Theme5Games(), Theme6Games(),
                       Theme7Games(), Theme8Games(), Theme9Games(), Theme10Games()})
      out.insert(out.end(), theme.begin(), theme.end());
    return out;
  }();
  return rows;
}

// An empty span stands for no override, so an override with no rows leaves the full table in use.
std::span<const CatalogRow>& Overridden() {
  static std::span<const CatalogRow> rows;
  return rows;
}

// Members not named here are value-initialised, so the empty sheet has no introduction clip, no
// repeat and a zero repeat threshold.
const GameSheet kNoGame{.markers = 0, .startFocusesBack = false, .beepFrom = 0};

}  // namespace

std::span<const CatalogRow> Catalog() {
  if (!Overridden().empty()) return Overridden();
  return Program();
}

// Linear scan of the current table; the first matching row wins.
const CatalogRow* FindGame(int theme, int game) {
  for (const CatalogRow& row : Catalog())
    if (row.theme == theme && row.game == game) return &row;
  return nullptr;
}

bool ThemeHasGames(int theme) {
  for (const CatalogRow& row : Catalog())
    if (row.theme == theme) return true;
  return false;
}

// Never less than kGamesPerTheme, even for a theme with fewer games or none, and raised when a row
// numbers a later game, e.g. game 6.
int GamesIn(int theme) {
  int n = kGamesPerTheme;
  for (const CatalogRow& row : Catalog())
    if (row.theme == theme) n = std::max(n, row.game);
  return n;
}

const GameSheet& SheetOf(int theme, int game) {
  const CatalogRow* row = FindGame(theme, game);
  return row ? row->sheet : kNoGame;
}

// The game is built through the Registry from the row's kind, attached to the given screen.
std::unique_ptr<Game> MakeGame(const CatalogRow& row, GameScreen& screen) {
  return Registry::Make(screen, row.kind);
}

// Theme padded to two digits, game unpadded: theme 3, game 2 gives "gam032"; theme 10, game 4
// gives "gam104".
std::string PreviewName(int theme, int game) {
  return std::string("gam") + (theme < 10 ? "0" : "") + std::to_string(theme) + std::to_string(game);
}

std::string PreviewOf(int theme, int game) { return "\\screen\\" + PreviewName(theme, game) + ".gif"; }

// Saves the span in force before replacing it, so overrides must end in reverse order of creation.
CatalogOverride::CatalogOverride(std::span<const CatalogRow> rows) : previous_(Overridden()) { Overridden() = rows; }

CatalogOverride::~CatalogOverride() { Overridden() = previous_; }


// A null clip, or one missing from the sentence table, gives an empty text.
std::string_view Task::Text() const {
  const shell::Sentence* s = clip ? shell::FindSentence(clip) : nullptr;
  return s ? s->written : std::string_view();
}

std::string_view GameSheet::Introduction() const {
  const shell::Sentence* s = introductionClip ? shell::FindSentence(introductionClip) : nullptr;
  return s ? s->written : std::string_view();
}

}  // namespace games
