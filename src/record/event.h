#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace record {

// One line of a pupil's record. A game's start and end, an answer, or the words of a task
// (written once a run, so that an answer's line carries the task's identity only).
enum class Kind : char { Start = 'S', Answer = 'A', End = 'E', TaskText = 'T' };
enum class Outcome : char { None = '-', Won = 'W', Lost = 'L', Left = 'X' };

struct Event {
  Kind kind = Kind::Answer;
  std::int64_t when = 0;  // seconds since 1970, UTC
  int theme = 0, game = 0;
  std::string task;      // the task's clip key, e.g. "s3/g1_01"
  std::string given;     // what the child chose: a card's word or picture, a place, a count
  std::string expected;  // the same of the right answer, where the game knows it
  bool right = false;
  int ms = 0;  // from the task being given to the answer
  Outcome outcome = Outcome::None;
  bool operator==(const Event&) const = default;
};

// The line of an event, its newline included. Every line ends in a checksum of its own, so a
// line torn or garbled by a crash, a full disk or a share that went away is known and passed
// over, never read as a different answer.
std::string FormatLine(const Event& e);
// An event from a line without its newline; nothing for a line that is not sound.
std::optional<Event> ParseLine(std::string_view line);

// A pupil's record as far as it is sound.
struct Log {
  std::vector<Event> events;                    // starts, answers, ends, in the order written
  std::map<std::string, std::string> taskText;  // TaskKey -> the task's words
  int skipped = 0;                              // lines passed over as damaged
};
Log ParseLog(std::string_view text);

// Names a task across games: "<theme>.<game> <clip key>".
std::string TaskKey(int theme, int game, std::string_view task);

// The text of a record cut to at most `limit` bytes: its newest sound lines, and the words of
// every task any of them names.
std::string TrimmedRecord(const std::string& text, std::uintmax_t limit);

}  // namespace record
