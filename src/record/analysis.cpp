/*
 * Turns a pupil's logged events into a PupilSummary, and merges such summaries into a
 * ClassSummary. Summarise walks the events once. Start and End events fill per-game plays and
 * outcomes. Answer events fill per-task tallies and, for wrong answers, a confusion named by
 * ConfusionOf. Both summaries end alike: missed tasks go through SortMissed and confusion counts
 * through Recurring. LocalTime and DateText turn a stored time_t value into a local calendar date.
 */
#include "shell/ratings.h"
#include "record/analysis.h"

#include <algorithm>
#include <ctime>

namespace record {

namespace {

// Mistakes of place and order that the games ask about, in the words a teacher uses.
struct WordGroup {
  std::vector<std::string_view> words;
  const char* named;  // nothing: "<one> a <other>"
};
const WordGroup kWordGroups[] = {
    {{"před", "za"}, nullptr},
    {{"nad", "pod"}, nullptr},
    {{"vlevo", "vpravo"}, nullptr},
    {{"nahoře", "dole"}, nullptr},
    {{"vedle", "u"}, nullptr},
    {{"větší", "menší"}, nullptr},
    {{"více", "méně"}, nullptr},
    {{"první", "druhý", "třetí", "čtvrtý", "pátý", "šestý", "poslední"}, "pořadí"},
};

std::vector<std::string> Letters(std::string_view s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The length comes from the lead byte alone. substr clamps a sequence cut short by the end of
    // s, and i then passes size(), which ends the loop.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::string Lower(std::string_view s) {
  static const std::pair<const char*, const char*> kCzech[] = {
      {"Á", "á"}, {"Č", "č"}, {"Ď", "ď"}, {"É", "é"}, {"Ě", "ě"}, {"Í", "í"}, {"Ň", "ň"}, {"Ó", "ó"},
      {"Ř", "ř"}, {"Š", "š"}, {"Ť", "ť"}, {"Ú", "ú"}, {"Ů", "ů"}, {"Ý", "ý"}, {"Ž", "ž"}};
  std::string out;
  for (std::string& l : Letters(s)) {
    // Single bytes go through tolower. Among multibyte letters, only the fifteen Czech capitals
    // listed are lowered.
    if (l.size() == 1) l[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(l[0])));
    for (const auto& [upper, lower] : kCzech)
      if (l == upper) l = lower;
    out += l;
  }
  return out;
}

std::string Pair(std::string a, std::string b) {
  // Byte order makes the pair the same whichever was meant: Pair("d", "b") and Pair("b", "d") both
  // give "b a d".
  if (b < a) std::swap(a, b);
  return a + " a " + b;
}

void SortMissed(std::vector<TaskMisses>& v) {
  std::sort(v.begin(), v.end(), [](const TaskMisses& a, const TaskMisses& b) {
    if (a.misses != b.misses) return a.misses > b.misses;
    // Of two missed as often, the one missed in fewer tries is the harder.
    if (a.answers != b.answers) return a.answers < b.answers;
    return std::tie(a.theme, a.game, a.task) < std::tie(b.theme, b.game, b.task);
  });
}

std::vector<Confusion> Recurring(const std::map<std::string, int>& counts) {
  std::vector<Confusion> out;
  for (const auto& [words, count] : counts)
    if (count >= 2) out.push_back({words, count});
  // The sort is stable, so confusions counted equally keep the map's alphabetical order.
  std::stable_sort(out.begin(), out.end(), [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
  return out;
}

}  // namespace

std::string ConfusionOf(std::string_view meantText, std::string_view givenText) {
  const std::string meant = Lower(meantText), given = Lower(givenText);
  // The comparison ignores case: "Za" meant and "za" given is no confusion.
  if (meant.empty() || given.empty() || meant == given) return "";
  for (const WordGroup& g : kWordGroups) {
    const auto at = [&g](const std::string& w) { return std::find(g.words.begin(), g.words.end(), w) - g.words.begin(); };
    const auto m = at(meant), v = at(given);
    const auto n = static_cast<std::ptrdiff_t>(g.words.size());
    // Both words must be in the same group. Meant "nad" with given "za" falls through every group.
    if (m == n || v == n) continue;
    // Named in the order the group lists them, whichever was meant.
    const std::string pair = std::string(g.words[std::min(m, v)]) + " a " + std::string(g.words[std::max(m, v)]);
    // Meant "třetí" with given "první" gives "pořadí (první a třetí)".
    return g.named ? std::string(g.named) + " (" + pair + ")" : pair;
  }
  const std::string count = "počet ";
  // Meant "počet 5" with given "počet 4" gives "počítá 4 místo 5".
  if (meant.rfind(count, 0) == 0 && given.rfind(count, 0) == 0)
    return "počítá " + given.substr(count.size()) + " místo " + meant.substr(count.size());
  // One letter for another, alone or in a word that is otherwise the same.
  const std::vector<std::string> a = Letters(meant), b = Letters(given);
  if (a.size() == b.size()) {
    int differ = 0;
    size_t where = 0;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) ++differ, where = i;
    // Counted in letters, not bytes. "pes" for "les" differs in one place and gives "zaměňuje l a
    // p".
    if (differ == 1) return "zaměňuje " + Pair(a[where], b[where]);
  }
  // This test uses byte lengths, so it catches short answers such as "12" and "21", which differ
  // in two letters.
  if (meant.size() <= 2 && given.size() <= 2) return "zaměňuje " + Pair(meant, given);
  return "zaměňuje „" + std::min(meant, given) + "“ a „" + std::max(meant, given) + "“";
}

int PupilSummary::PlaysOfTheme(int theme) const {
  int n = 0;
  for (const auto& [key, g] : games)
    if (key.first == theme) n += g.plays;
  return n;
}

int PupilSummary::WinsOfTheme(int theme) const {
  int n = 0;
  for (const auto& [key, g] : games)
    if (key.first == theme) n += g.wins;
  return n;
}

PupilSummary Summarise(const Log& log) {
  PupilSummary s;
  std::map<std::string, TaskMisses> tasks;
  std::map<std::string, int> confusions;
  // A pupil makes the same few mistakes many times: each pair is named once.
  std::map<std::pair<std::string_view, std::string_view>, std::string> named;
  for (const Event& e : log.events) {
    // A first time of 0 means none yet, so the earliest event replaces it.
    if (s.first == 0 || e.when < s.first) s.first = e.when;
    s.last = std::max(s.last, e.when);
    // Any event kind creates the game's entry, TaskText too, so a game can appear with no plays.
    GamePlays& g = s.games[{e.theme, e.game}];
    switch (e.kind) {
      case Kind::Start:
        ++g.plays;
        g.last = std::max(g.last, e.when);
        break;
      case Kind::End:
        if (e.outcome == Outcome::Won) ++g.wins;
        if (e.outcome == Outcome::Lost) ++g.losses;
        if (e.outcome == Outcome::Left) ++g.left;
        if (e.outcome != Outcome::None) {
          g.recent += static_cast<char>(e.outcome);
          // recent keeps only the last kRecent outcomes, dropping the oldest from the front.
          if (g.recent.size() > GamePlays::kRecent) g.recent.erase(0, 1);
        }
        break;
      case Kind::Answer: {
        ++s.answers;
        s.right += e.right;
        const std::string key = TaskKey(e.theme, e.game, e.task);
        TaskMisses& t = tasks[key];
        // The first answer to a task sets its record. It takes expected from that event, and the
        // text from log.taskText when present.
        if (t.answers == 0) {
          t = {e.theme, e.game, e.task, "", e.expected, 0, 0};
          if (auto w = log.taskText.find(key); w != log.taskText.end()) t.text = w->second;
        }
        ++t.answers;
        if (e.right) break;
        ++t.misses;
        // Each distinct (expected, given) pair is named once. An empty name is stored too, and
        // counts nothing.
        auto [it, fresh] = named.try_emplace({e.expected, e.given});
        if (fresh) it->second = ConfusionOf(e.expected, e.given);
        if (!it->second.empty()) ++confusions[it->second];
        break;
      }
      case Kind::TaskText: break;
    }
  }
  for (auto& [key, t] : tasks)
    if (t.misses > 0) s.missed.push_back(std::move(t));
  SortMissed(s.missed);
  s.confusions = Recurring(confusions);
  return s;
}

ClassSummary SummariseClass(const std::vector<PupilSummary>& pupils) {
  ClassSummary c;
  std::map<std::string, TaskMisses> tasks;
  std::map<std::string, int> confusions;
  for (const PupilSummary& p : pupils) {
    for (int t = 1; t <= shell::kThemeCount; ++t) {
      const int plays = p.PlaysOfTheme(t);
      // pupils counts each pupil with at least one play of the theme.
      c.themes[t].pupils += plays > 0;
      c.themes[t].plays += plays;
      c.themes[t].wins += p.WinsOfTheme(t);
    }
    for (const TaskMisses& m : p.missed) {
      TaskMisses& t = tasks[TaskKey(m.theme, m.game, m.task)];
      if (t.answers == 0) t = {m.theme, m.game, m.task, m.text, m.expected, 0, 0};
      t.answers += m.answers;
      t.misses += m.misses;
    }
    // Each pupil's list holds only counts of two or more. So a mistake made once by each of many
    // pupils never reaches the class list.
    for (const Confusion& k : p.confusions) confusions[k.words] += k.count;
  }
  for (auto& [key, t] : tasks) c.missed.push_back(std::move(t));
  SortMissed(c.missed);
  c.confusions = Recurring(confusions);
  return c;
}

std::tm LocalTime(std::int64_t when) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  return local;
}

std::string DateText(std::int64_t when) {
  const std::tm local = LocalTime(when);
  // tm_mon counts from 0 and tm_year from 1900, hence the corrections. The text reads day, month,
  // year.
  return std::to_string(local.tm_mday) + ". " + std::to_string(local.tm_mon + 1) + ". " +
         std::to_string(local.tm_year + 1900);
}

}  // namespace record
