#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

// The record of what the pupils practised keeps its lines through this interface, which the
// program's file layer implements beside the class's other files.
namespace record {

// Where the pupils' records are kept: one append-only record a pupil, in the class's folder.
class Sink {
 public:
  virtual ~Sink() = default;
  // Appends whole lines to the pupil's record. False when they could not be written now; the
  // sink keeps them and writes them before the next.
  virtual bool Append(int pupil, const std::string& lines) = 0;
  // The pupil's record as it is kept, empty when there is none; nothing when it cannot be read.
  virtual std::optional<std::string> Read(int pupil) = 0;
  // Seconds since 1970, UTC: when an event happens.
  virtual std::int64_t Now() = 0;

  // Whether the words of a task were written to the pupil's record in this run; notes them so.
  bool FirstTextOf(int pupil, const std::string& key) { return textWritten_.insert({pupil, key}).second; }

 private:
  std::set<std::pair<int, std::string>> textWritten_;
};

// Records kept in memory: for tests, and the clock they are stamped with set by hand.
class MemorySink : public Sink {
 public:
  bool Append(int pupil, const std::string& lines) override {
    records[pupil] += lines;
    return true;
  }
  std::optional<std::string> Read(int pupil) override {
    auto it = records.find(pupil);
    return it == records.end() ? std::string() : it->second;
  }
  std::int64_t Now() override { return now; }

  std::map<int, std::string> records;
  std::int64_t now = 1'788'000'000;
};

}  // namespace record
