/*
 * Keeps pupils' game results that could not be saved to the class's ratings yet, and later saves
 * them there. Add collects results per pupil in waiting_ and marks the pupil in changed_. Deliver
 * passes one pupil's waiting cells to MergeResults, which writes them into that pupil's ratings
 * store under its lock and keeps whichever of result and stored cell is later. Keep then rewrites
 * the local "waiting" section for the pupils in changed_, and the constructor reads that section
 * back, so results outlive a run that ends before the class is reachable. inFile_ tells Keep where
 * an old line must be blanked.
 */
#include "shell/pending_results.h"

#include <charconv>

#include "shell/log.h"
#include "shell/module1.h"
#include "shell/ratings.h"

namespace shell {

namespace {

// The local file holds one section, a line a waiting cell: "<pupil>.<key>=<value> <time>"; an
// empty value is a cell that waits no more.
constexpr const char* kWaitingSection = "waiting";

// Only a whole, non-empty number counts: "12x" or "" fail, so a damaged line is skipped rather
// than read as part of a number.
bool ToInt(std::string_view text, std::int64_t& n) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The theme and game found are dropped; only whether the key names a cell on the board counts.
bool IsCellKey(const std::string& key) {
  int theme = 0, game = 0;
  return CellOfKey(key, theme, game);
}

}  // namespace

std::optional<std::vector<std::string>> MergeResults(SettingsStore& store, const Results& results, std::string& why) {
  // The lock lives until return, so the reads and the write see one state of the store.
  auto lock = store.Hold(kAppTitle, why);
  if (!lock) return std::nullopt;
  const auto values = store.ReadSection(kAppTitle, SettingsSection());
  const auto saved = store.ReadSection(kAppTitle, kSavedSection);
  if (!values || !saved) {
    why = "the pupil's ratings cannot be read";
    return std::nullopt;
  }
  std::vector<std::string> settled;
  std::vector<std::pair<std::string, std::string>> cells, times;
  for (const auto& [key, result] : results) {
    settled.push_back(key);
    std::int64_t at = 0;
    // Example: the store saved t23 at 200 and the result was played at 150, so the store's value
    // stands, yet t23 is still settled. On equal times, or a saved time that is not a number, the
    // result is written.
    if (auto it = saved->find(key); it != saved->end() && ToInt(it->second, at) && at > result.at) continue;
    cells.emplace_back(key, result.value);
    times.emplace_back(key, std::to_string(result.at));
  }
  // When every result is older than the store, nothing is written and every key still counts as
  // settled.
  if (cells.empty()) return settled;
  if (!store.WriteSection(kAppTitle, SettingsSection(), cells)) {
    why = "the pupil's ratings cannot be written";
    return std::nullopt;
  }
  // The cells are saved; without their times a later merge counts them as old, which loses no
  // result of this run.
  store.WriteSection(kAppTitle, kSavedSection, times);
  return settled;
}

// Walks the board in theme, then game order, not the map's text order (which puts "t101" before
// "t11"); keys off the board are left out.
std::string GamesOf(const Results& results) {
  std::string games;
  for (int t = 1; t <= kThemeCount; ++t)
    for (int g = 1; g <= kGamesPerTheme; ++g)
      if (results.count(RatingKey(t, g)))
        games += (games.empty() ? "" : ", ") + std::to_string(t) + "." + std::to_string(g);
  return games;
}

PendingResults::PendingResults(ClassFiles* files) : files_(files) {
  SettingsStore* local = files_ ? files_->Pending() : nullptr;
  if (!local) return;
  const auto lines = local->ReadSection(kAppTitle, kWaitingSection);
  if (!lines) return;
  // Example: name "7.t32", line "1 500" gives waiting_[7]["t32"] = {"1", 500}. Lines that Keep
  // blanked have no blank in their value and are skipped, like those with a pupil outside 1 to
  // 99999, a key off the board or a value other than "0" or "1".
  for (const auto& [name, line] : *lines) {
    const size_t dot = name.find('.'), blank = line.find(' ');
    std::int64_t pupil = 0, at = 0;
    if (dot == std::string::npos || blank == std::string::npos || !ToInt(std::string_view(name).substr(0, dot), pupil) ||
        pupil <= 0 || pupil > 99999 || !ToInt(std::string_view(line).substr(blank + 1), at))
      continue;
    const std::string key = name.substr(dot + 1), value = line.substr(0, blank);
    if (IsCellKey(key) && (value == "0" || value == "1")) {
      waiting_[static_cast<int>(pupil)][key] = {value, at};
      inFile_.insert(static_cast<int>(pupil));
    }
  }
}

void PendingResults::Add(int pupil, const std::string& key, const Result& result) {
  Results& cells = waiting_[pupil];
  auto it = cells.find(key);
  // An equal or older result leaves the pupil out of changed_, so Keep has nothing new to write; a
  // different value at the same time replaces the one waiting.
  if (it != cells.end() && (it->second == result || it->second.at > result.at)) return;
  cells[key] = result;
  changed_.insert(pupil);
}

const Results& PendingResults::Of(int pupil) const {
  // Static, so the reference returned for a pupil with nothing waiting stays valid.
  static const Results kNone;
  auto it = waiting_.find(pupil);
  return it == waiting_.end() ? kNone : it->second;
}

bool PendingResults::Reachable() const { return !files_ || files_->Reachable(); }

bool PendingResults::Deliver(int pupil) {
  auto it = waiting_.find(pupil);
  // A pupil with nothing waiting counts as delivered.
  if (it == waiting_.end()) return true;
  if (!files_) return false;
  if (!files_->Reachable()) {
    why_ = "the class folder cannot be reached";
    return false;
  }
  const auto settled = MergeResults(files_->Ratings(pupil), it->second, why_);
  if (!settled) return false;
  // The pupil joins changed_ so that Keep blanks the lines of the cells just settled.
  for (const std::string& key : *settled) it->second.erase(key);
  changed_.insert(pupil);
  if (!it->second.empty()) return false;
  waiting_.erase(it);
  return true;
}

bool PendingResults::DeliverAll() {
  std::vector<int> pupils;
  // The pupils are copied first because Deliver erases from waiting_ while the loop runs.
  for (const auto& [pupil, cells] : waiting_) pupils.push_back(pupil);
  bool all = true;
  // Deliver comes before "&& all", so every pupil is tried even after one fails.
  for (int pupil : pupils) all = Deliver(pupil) && all;
  if (!pupils.empty()) Keep();
  return all;
}

bool PendingResults::Keep() {
  SettingsStore* local = files_ ? files_->Pending() : nullptr;
  // With nothing changed this is true even without a local file.
  if (changed_.empty()) return true;
  if (!local) return false;
  // Each of the pupil's cells: what waits, or nothing.
  std::vector<std::pair<std::string, std::string>> lines;
  for (int pupil : changed_) {
    const Results& cells = Of(pupil);
    // A pupil whose results went to the class at once leaves no trace here.
    if (cells.empty() && !inFile_.count(pupil)) continue;
    for (int t = 1; t <= kThemeCount; ++t)
      for (int g = 1; g <= kGamesPerTheme; ++g) {
        const std::string key = RatingKey(t, g);
        auto it = cells.find(key);
        // A cell that waits no more is cleared only where the file may hold it.
        if (it == cells.end() && !inFile_.count(pupil)) continue;
        lines.emplace_back(std::to_string(pupil) + "." + key,
                           it == cells.end() ? "" : it->second.value + " " + std::to_string(it->second.at));
      }
  }
  // On a failed write changed_ is kept, so the next Keep writes these pupils again.
  if (!lines.empty() && !local->WriteSection(kAppTitle, kWaitingSection, lines)) return false;
  for (int pupil : changed_)
    if (!Of(pupil).empty()) inFile_.insert(pupil);
  changed_.clear();
  return true;
}

}  // namespace shell
