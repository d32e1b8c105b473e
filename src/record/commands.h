#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "shell/record_sink.h"
#include "shell/services.h"

// The exports of the pupils' records from the command line, for a teacher's script.
namespace record {

bool IsRecordCommand(const std::vector<std::string>& args);
// The lines of --help about them, in the language of the command line.
const char* RecordUsageText();
// Writes the export asked for; the exit codes are the class commands'. `today` dates a report.
int RunRecordCommand(const std::vector<std::string>& args, shell::ClassFiles& files, Sink& sink, std::ostream& out,
                     std::ostream& err, std::int64_t today);

}  // namespace record
