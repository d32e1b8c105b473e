/*
 * Runs the two record exports from the command line in a fixed order: check the arguments, read
 * the class list, narrow the pupils to one for a parent report, check the target file, read every
 * chosen pupil's record, and only then write the export. Each failure writes one message to err
 * and returns its own pupils exit code, so a script can tell the failures apart. Nothing is
 * written unless every step before it succeeded.
 */
#include "record/commands.h"

#include <algorithm>
#include <charconv>

#include "record/class_record.h"
#include "record/export.h"
#include "pupils/class_commands.h"
#include "shell/language.h"

namespace record {

namespace {

constexpr const char* kAnswers = "--export-answers";
constexpr const char* kReport = "--parent-report";

}  // namespace

// True when either command word appears anywhere among the arguments, not only first;
// RunRecordCommand then insists that it leads.
bool IsRecordCommand(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == kAnswers || a == kReport; });
}

const char* RecordUsageText() {
  return shell::Say(
      "  --export-answers FILE [--force]\n"
      "               write every answer the pupils gave (when, game, task, the answer,\n"
      "               right or wrong, seconds) to FILE as CSV for a spreadsheet\n"
      "  --parent-report NUMBER FILE [--force]\n"
      "               write a one-page report in Czech for the parents of pupil NUMBER\n"
      "               (see --list-pupils) to FILE as HTML: what was practised, what goes\n"
      "               well, what to practise at home\n",
      "  --export-answers SOUBOR [--force]\n"
      "               zapíše všechny odpovědi žáků (kdy, hra, úkol, odpověď, správně\n"
      "               či chybně, sekundy) do SOUBORU ve formátu CSV pro tabulkový procesor\n"
      "  --parent-report ČÍSLO SOUBOR [--force]\n"
      "               zapíše jednostránkovou zprávu pro rodiče žáka ČÍSLO (viz\n"
      "               --list-pupils) do SOUBORU jako HTML: co procvičoval, co se daří,\n"
      "               co procvičovat doma\n");
}

int RunRecordCommand(const std::vector<std::string>& args, shell::ClassFiles& files, Sink& sink, std::ostream& out,
                     std::ostream& err, std::int64_t today) {
  std::vector<std::string> rest;
  bool force = false;
  // --force and --verbose are taken out wherever they stand, so "--export-answers --force out.csv"
  // leaves rest holding just the command and the file.
  for (const std::string& a : args) {
    if (a == "--force")
      force = true;
    else if (a != "--verbose")
      rest.push_back(a);
  }
  const bool report = !rest.empty() && rest[0] == kReport;
  const size_t values = report ? 2 : 1;
  // The size test comes first, so an empty rest never reaches rest[0]; when neither command word
  // leads, report is false and the export message is the one shown.
  if (rest.size() != values + 1 || (rest[0] != kAnswers && rest[0] != kReport)) {
    err << "tulimora: " << (report ? shell::Say("--parent-report needs a pupil's number and a file name",
                                                "--parent-report potřebuje číslo žáka a název souboru")
                                   : shell::Say("--export-answers needs a file name and nothing else",
                                                "--export-answers potřebuje název souboru a nic dalšího"))
        << shell::Say(" (try --help)\n", " (viz --help)\n");
    return pupils::kClassUsage;
  }
  pupils::ClassList list(files);
  if (!list.Read()) {
    err << "tulimora: " << shell::Say("the class list cannot be read\n", "seznam třídy nelze přečíst\n");
    return pupils::kClassListFailed;
  }
  std::vector<pupils::Pupil> pupils = list.pupils();
  if (report) {
    int number = 0;
    const std::string& n = rest[1];
    // The whole argument must parse as an int: "7" looks up pupil 7, while "7a", an empty argument
    // or an overflowing number leave p null and give the no-such-pupil error.
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), number);
    const pupils::Pupil* p = ec == std::errc() && end == n.data() + n.size() ? list.Find(number) : nullptr;
    if (!p) {
      err << "tulimora: " << shell::Say("no pupil numbered ", "ve třídě není žák č. ") << n
          << shell::Say(" (see --list-pupils)\n", " (viz --list-pupils)\n");
      return pupils::kClassNoSuchPupil;
    }
    pupils = {*p};
  }
  const std::string& file = rest[values];
  // The target is checked before any record is read; refusal.forcible only adds the hint about
  // --force, while RefuseExport itself decides with force whether to refuse.
  if (const auto refusal = files.RefuseExport(file, force); !refusal.why.empty()) {
    err << shell::Say("tulimora: will not write ", "tulimora: nezapíšu ") << file << ": " << refusal.why
        << (refusal.forcible ? shell::Say(" (--force replaces it)", " (--force jej nahradí)") : "") << "\n";
    return pupils::kClassExportRefused;
  }
  const ClassRecord c = ReadClass(pupils, sink);
  // One unreadable record stops the whole export, so a CSV or report never silently leaves a pupil
  // out.
  for (const PupilRecord& p : c.pupils)
    if (!p.readable) {
      err << shell::Say("tulimora: the record of pupil ", "tulimora: nelze přečíst záznam žáka č. ") << p.pupil.number
          << shell::Say(" cannot be read; nothing was written\n", "; nic nebylo zapsáno\n");
      return pupils::kClassRatingsUnreadable;
    }
  const std::string text = report ? ParentReport(c.pupils.front(), today) : AnswersCsv(c);
  if (const std::string why = files.WriteExport(file, text); !why.empty()) {
    err << shell::Say("tulimora: cannot write ", "tulimora: nelze zapsat ") << file << ": " << why << "\n";
    return pupils::kClassExportFailed;
  }
  out << (report ? shell::Say("the report was written to ", "zpráva pro rodiče zapsána do souboru ")
                 : shell::Say("the answers were written to ", "odpovědi žáků zapsány do souboru "))
      << file << "\n";
  return pupils::kClassDone;
}

}  // namespace record
