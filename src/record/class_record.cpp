/*
 * Builds the class's record from the sink. Each pupil's text is parsed and summarised; a pupil
 * whose text the sink cannot give is kept with an empty log and marked unreadable. All the pupil
 * summaries are then folded into the class summary, and two helpers give teachers short names for
 * themes and tasks.
 */
#include "shell/ratings.h"
#include "record/class_record.h"

#include "shell/theme_names.h"

namespace record {

ClassRecord ReadClass(const std::vector<pupils::Pupil>& pupils, Sink& sink) {
  ClassRecord c;
  c.pupils.reserve(pupils.size());
  std::vector<PupilSummary> summaries;
  for (const pupils::Pupil& p : pupils) {
    PupilRecord r{p};
    if (std::optional<std::string> text = sink.Read(p.number))
      r.log = ParseLog(*text);
    else
      r.readable = false;
    r.summary = Summarise(r.log);
    summaries.push_back(r.summary);
    c.pupils.push_back(std::move(r));
  }
  c.whole = SummariseClass(summaries);
  return c;
}

std::string ThemeName(int theme) {
  if (theme < 1 || theme > shell::kThemeCount) return "";
  std::string s = shell::kThemeCaptions[theme];
  // Everything from the first parenthesis on is dropped, then the spaces around the rest; a
  // caption of only spaces gives an empty name.
  if (const size_t paren = s.find('('); paren != std::string::npos) s.erase(paren);
  const size_t first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

std::string TaskName(const TaskMisses& t) {
  if (!t.text.empty()) return t.text;
  if (!t.expected.empty()) return "správně: " + t.expected;
  return t.task;
}

}  // namespace record
