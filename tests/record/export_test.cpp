/*
 * Runs the record command line against a class of two pupils. Their answer records are held in a
 * MemorySink and their exports land in a map. SetUp gives pupil 1 a won game with its task text
 * and three answers, and pupil 2 one answer shaped like a formula. Run passes a fixed current
 * time. The tests check the CSV export, the HTML parents' report and the exit codes for bad
 * arguments.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "fakes.h"
#include "record/commands.h"
#include "record/export.h"

namespace {

using record::Event;
using record::Kind;
using record::Outcome;

// A class whose exports are kept in memory.
struct Exporting : fakes::Pupils {
  std::map<std::string, std::string> files;
  // Keeps the text under its file name, so a test can read back what was exported.
  std::string WriteExport(const std::string& file, const std::string& text) override {
    files[file] = text;
    return "";
  }
};

struct RecordExport : ::testing::Test {
  Exporting pupils;
  record::MemorySink sink;
  std::ostringstream out, err;
  void SetUp() override {
    // Pupil 2's name holds the CSV separator and markup, to check quoting and escaping.
    pupils.list.data["Tulimora/pupils"] = {{"1", "fox Anička"}, {"2", "cat Petr; <b>"}};
    std::int64_t t = 1788000000;
    auto add = [&](int pupil, Event e) {
      // One counter runs across both pupils, so every line gets a distinct time.
      e.when = t++;
      sink.records[pupil] += record::FormatLine(e);
    };
    add(1, {Kind::Start, 0, 10, 3});
    add(1, {Kind::TaskText, 0, 10, 3, "s10/g3_06", "SOVA. Klikni na písmeno, kterým začíná slovo SOVA."});
    add(1, {Kind::Answer, 0, 10, 3, "s10/g3_06", "š", "s", false, 2340});
    add(1, {Kind::Answer, 0, 10, 3, "s10/g3_06", "š", "s", false, 1200});
    add(1, {Kind::Answer, 0, 10, 3, "s10/g3_06", "s", "s", true, 800});
    add(1, {Kind::End, 0, 10, 3, "", "", "", false, 0, Outcome::Won});
    add(2, {Kind::Answer, 0, 4, 2, "s4/g2_01", "=před", "za", false, 3000});
  }
  int Run(std::vector<std::string> args) { return record::RunRecordCommand(args, pupils, sink, out, err, 1788100000); }
};

TEST_F(RecordExport, TheCsvHasARowAnAnswerThatASpreadsheetReadsSafely) {
  ASSERT_EQ(Run({"--export-answers", "/tmp/odpovedi.csv"}), 0) << err.str();
  const std::string csv = pupils.files.at("/tmp/odpovedi.csv");
  std::vector<std::string> rows;
  std::istringstream in(csv);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  // A header plus four answer rows: three for pupil 1 and one for pupil 2; the TaskText line adds
  // no row but fills the task column.
  ASSERT_EQ(rows.size(), 5u);
  // The file starts with the UTF-8 byte order mark, then the semicolon-separated header.
  EXPECT_EQ(rows[0].rfind("\xEF\xBB\xBF" "číslo;jméno;datum;čas;téma;hra;úkol;", 0), 0u);
  EXPECT_NE(rows[1].find("1;Anička;"), std::string::npos);
  // Answer times print with one decimal and a comma: 2340 becomes "2,3", 800 "0,8" and 3000 "3,0";
  // each row ends with a carriage return.
  EXPECT_NE(rows[1].find(";10;3;s10/g3_06;SOVA. Klikni na písmeno, kterým začíná slovo SOVA.;š;s;ne;2,3\r"),
            std::string::npos);
  EXPECT_NE(rows[3].find(";s;s;ano;0,8\r"), std::string::npos);
  // A name with a separator is quoted; an answer like a formula stays text.
  EXPECT_NE(rows[4].find("2;\"Petr; <b>\";"), std::string::npos);
  // A leading '=' is prefixed with an apostrophe.
  EXPECT_NE(rows[4].find(";'=před;za;ne;3,0\r"), std::string::npos);
}

TEST_F(RecordExport, TheParentsReportIsCzechHtmlOfOnePupil) {
  ASSERT_EQ(Run({"--parent-report", "1", "/tmp/anicka.html"}), 0) << err.str();
  const std::string html = pupils.files.at("/tmp/anicka.html");
  for (const char* part : {"<html lang=\"cs\">", "<meta charset=\"utf-8\">", "Co procvičuje Anička",
                           "Co procvičoval(a)", "Slabiky, písmena", "Co se daří", "Co procvičovat doma",
                           "zaměňuje s a š</b> (2×)", "Odpověděl(a) na 3 úkoly, z toho 1 správně"})
    EXPECT_NE(html.find(part), std::string::npos) << part;
  // One pupil's report holds nothing of the other pupil.
  EXPECT_EQ(html.find("Petr"), std::string::npos);
  ASSERT_EQ(Run({"--parent-report", "2", "/tmp/petr.html"}), 0) << err.str();
  // The name is HTML-escaped in the report.
  EXPECT_NE(pupils.files.at("/tmp/petr.html").find("Co procvičuje Petr; &lt;b&gt;"), std::string::npos);
}

TEST_F(RecordExport, AWrongCommandLineIsRefusedWithItsCode) {
  const struct {
    std::vector<std::string> args;
    int code;
  } cases[] = {
      {{"--export-answers"}, 2},
      {{"--parent-report", "1"}, 2},
      {{"--parent-report", "7", "/tmp/x.html"}, 6},
      {{"--parent-report", "jedna", "/tmp/x.html"}, 6},
  };
  // A missing file argument gives 2, and an unknown or non-numeric pupil gives 6; no case writes
  // an export.
  for (const auto& c : cases) EXPECT_EQ(Run(c.args), c.code) << c.args.size();
  EXPECT_TRUE(pupils.files.empty());
}

}  // namespace
