#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/services.h"

namespace shell {

// A game's result with the time it was played at, in seconds since 1970.
struct Result {
  std::string value;
  std::int64_t at = 0;
  bool operator==(const Result&) const = default;
};
// By the cell's key, t11 .. t104.
using Results = std::map<std::string, Result>;

// The section of a pupil's ratings file that keeps when each cell was last saved.
constexpr const char* kSavedSection = "saved";

// Writes results into a pupil's ratings cell by cell over what the store holds now, under its
// lock: of a cell saved there later than a result was played, the store's value stands. The keys
// settled (written, or newer in the store), or nothing when the store cannot be had, read or
// written: what cannot be read is never written over.
std::optional<std::vector<std::string>> MergeResults(SettingsStore& store, const Results& results, std::string& why);

// "2.1, 3.2": the games of the results, as the teacher reads them.
std::string GamesOf(const Results& results);

// The results of a class's pupils that could not be saved to the class: its folder has gone (a
// share unmounted or renamed), it is read-only, or the disk is full. They are kept in memory and
// in a file of this PC's user, and go to the class at the next save or sign-in once it can be
// written. A class folder that has gone is never made again by a save: a result written into a
// bare mount point would be hidden once the share is back.
class PendingResults {
 public:
  // `files` may be null: no class, nothing ever waits.
  explicit PendingResults(ClassFiles* files);

  // Keeps a result unless one played later waits for that cell.
  void Add(int pupil, const std::string& key, const Result& result);
  // What waits for one pupil; empty when nothing does.
  const Results& Of(int pupil) const;
  const std::map<int, Results>& all() const { return waiting_; }
  bool empty() const { return waiting_.empty(); }

  // Saves a pupil's waiting results to the class; true when none of them waits any more.
  bool Deliver(int pupil);
  // Every pupil's; true when nothing waits.
  bool DeliverAll();
  // Writes what waits into the local file, for a run that ends before the class is back.
  bool Keep();
  // Whether the class's folder is there to be written to.
  bool Reachable() const;
  // Why the last delivery failed, for the log.
  const std::string& why() const { return why_; }

 private:
  ClassFiles* files_;
  std::map<int, Results> waiting_;
  std::set<int> changed_;  // pupils whose results the local file does not hold as they are now
  std::set<int> inFile_;   // pupils the local file has lines of
  std::string why_;
};

}  // namespace shell
