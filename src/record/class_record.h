#pragma once
#include <string>
#include <vector>

#include "record/analysis.h"
#include "shell/record_sink.h"
#include "pupils/pupil_class.h"

namespace record {

// The class's records as the teacher's view and the exports read them: the pupils of the class
// list, each with the summary of their record, and the class's as a whole.
struct PupilRecord {
  pupils::Pupil pupil;
  Log log;
  PupilSummary summary;
  bool readable = true;
};

struct ClassRecord {
  std::vector<PupilRecord> pupils;
  ClassSummary whole;
};

ClassRecord ReadClass(const std::vector<pupils::Pupil>& pupils, Sink& sink);

// A theme's name as the teacher reads it in a chart: "Orientace v rovině".
std::string ThemeName(int theme);
// A task as a teacher recognises it: its words, else the answer meant, else its clip.
std::string TaskName(const TaskMisses& t);

}  // namespace record
