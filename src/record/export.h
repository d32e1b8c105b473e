#pragma once
#include <cstdint>
#include <string>

#include "record/class_record.h"

namespace record {

// Every answer of the class, one row each, as a spreadsheet opens it: UTF-8 with a byte-order
// mark, semicolons, Czech headers.
std::string AnswersCsv(const ClassRecord& c);

// One page for a pupil's parents, in Czech, readable in any browser without the program: what
// the child practised, what goes well, and what to practise at home. `today` dates it.
std::string ParentReport(const PupilRecord& p, std::int64_t today);

// A tip for home practice against a recurring mistake, as ConfusionOf names it.
std::string HomeTip(const std::string& confusion);

}  // namespace record
