#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/ratings.h"
#include "record/event.h"

// What a pupil's record says to a teacher: the games played and won, the tasks missed most,
// and the mistakes that recur, named as a teacher names them.
namespace record {

struct GamePlays {
  int plays = 0, wins = 0, losses = 0, left = 0;
  std::int64_t last = 0;  // when it was last started
  std::string recent;     // how its last runs ended, oldest first: W won, L lost, X left
  static constexpr size_t kRecent = 8;
};

struct TaskMisses {
  int theme = 0, game = 0;
  std::string task;      // its clip key
  std::string text;      // its words, where the record has them
  std::string expected;  // the right answer, as the game names it
  int answers = 0, misses = 0;
};

struct Confusion {
  std::string words;  // "zaměňuje s a š"
  int count = 0;
};

struct PupilSummary {
  std::map<std::pair<int, int>, GamePlays> games;  // (theme, game)
  std::vector<TaskMisses> missed;     // missed at least once, the most missed first
  std::vector<Confusion> confusions;  // made at least twice, the most frequent first
  int answers = 0, right = 0;
  std::int64_t first = 0, last = 0;
  int PlaysOfTheme(int theme) const;
  int WinsOfTheme(int theme) const;
};

PupilSummary Summarise(const Log& log);

// How a teacher names choosing `given` for `meant`; empty when the two are no mistake to name.
std::string ConfusionOf(std::string_view meant, std::string_view given);

struct ThemeOfClass {
  int pupils = 0;  // who played a game of it
  int plays = 0, wins = 0;
};

struct ClassSummary {
  std::array<ThemeOfClass, shell::kThemeCount + 1> themes{};  // 1 to the last theme
  std::vector<TaskMisses> missed;         // summed over the pupils, the most missed first
  std::vector<Confusion> confusions;      // the class's recurring ones
};

ClassSummary SummariseClass(const std::vector<PupilSummary>& pupils);

// A date as Czech writes it, "14. 12. 2026", in local time.
// The moment in the PC's own time zone.
std::tm LocalTime(std::int64_t when);
std::string DateText(std::int64_t when);

}  // namespace record
