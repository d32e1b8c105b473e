/*
 * Turns a class record into its two exports: a semicolon CSV of every answer and a self-contained
 * HTML page for one pupil's parents. Both read the logs and summaries that ReadClass already
 * built. The page escapes every text taken from the record with Html and picks a home tip for each
 * recurring mistake by matching the wording ConfusionOf gives it.
 */
#include "pupils/class_commands.h"
#include "shell/language.h"
#include "shell/ratings.h"
#include "record/export.h"

#include <algorithm>
#include <ctime>
#include <string_view>

namespace record {

namespace {

// Escapes the five characters that would break HTML text or a quoted attribute.
std::string Html(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string TimeOfDay(std::int64_t when) {
  const std::tm local = LocalTime(when);
  char text[8];
  std::strftime(text, sizeof text, "%H:%M", &local);
  return text;
}

// Rounds to tenths and writes them with a decimal comma: 1234 ms gives 12 tenths, "1,2"; 1250 ms
// gives 13, "1,3".
std::string Seconds(int ms) {
  const int tenths = (ms + 50) / 100;
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

std::string Plural(int n, const char* one, const char* few, const char* many) {
  return std::to_string(n) + " " + shell::CzechPlural(n, one, few, many);
}

}  // namespace

std::string AnswersCsv(const ClassRecord& c) {
  std::string csv = "\xEF\xBB\xBF" "číslo;jméno;datum;čas;téma;hra;úkol;zadání;odpověď;správná odpověď;správně;sekundy\r\n";
  for (const PupilRecord& p : c.pupils) {
    const std::string who = std::to_string(p.pupil.number) + ";" + pupils::CsvField(p.pupil.name) + ";";
    for (const Event& e : p.log.events) {
      if (e.kind != Kind::Answer) continue;
      const auto text = p.log.taskText.find(TaskKey(e.theme, e.game, e.task));
      // Only answers become rows; the task's words come from the log's map through the same
      // TaskKey that ParseLog filled it with, and the field is empty when no words were written.
      csv += who + DateText(e.when) + ";" + TimeOfDay(e.when) + ";" + std::to_string(e.theme) + ";" +
             std::to_string(e.game) + ";" + pupils::CsvField(e.task) + ";" +
             pupils::CsvField(text == p.log.taskText.end() ? "" : text->second) + ";" + pupils::CsvField(e.given) + ";" +
             pupils::CsvField(e.expected) + ";" + (e.right ? "ano" : "ne") + ";" + Seconds(e.ms) + "\r\n";
    }
  }
  return csv;
}

std::string HomeTip(const std::string& confusion) {
  // The tests run in order and the first match wins: "zaměňuje s a š" also holds " a ", so the
  // sound tip must be tried before the place tip. A name containing „ skips both of those tests.
  if (confusion.rfind("zaměňuje ", 0) == 0 && confusion.find("„") == std::string::npos)
    return "Říkejte spolu slova s těmito hláskami a nechte dítě poznat, kterou slyší na začátku slova.";
  if (confusion.rfind("pořadí", 0) == 0)
    return "Řaďte doma hračky nebo hrnky a ptejte se, který je první, druhý, třetí a poslední.";
  if (confusion.rfind("počítá", 0) == 0) return "Počítejte spolu věci kolem sebe a ukazujte přitom na každou zvlášť.";
  if (confusion.find(" a ") != std::string::npos && confusion.find("„") == std::string::npos)
    return "Při hře s hračkami říkejte, kde co je: před, za, nad, pod, vedle; a nechte dítě hračky přemisťovat podle vás.";
  return "Prohlédněte si spolu obrázky a pojmenujte, čím se liší.";
}

std::string ParentReport(const PupilRecord& p, std::int64_t today) {
  const PupilSummary& s = p.summary;
  std::string h =
      "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n<title>Co procvičuje " + Html(p.pupil.name) +
      "</title>\n<style>\nbody{font-family:sans-serif;max-width:46em;margin:1.5em auto;color:#111}\n"
      "h1{font-size:1.6em;margin-bottom:.2em}h2{font-size:1.2em;margin-top:1.2em;border-bottom:2px solid #339}\n"
      ".bar{display:inline-block;height:.8em;background:#4080ff;vertical-align:middle}\n"
      ".won{background:#00a000}td{padding:.15em .6em .15em 0}\n"
      "@media print{body{margin:0}}\n</style>\n</head>\n<body>\n";
  h += "<h1>Co procvičuje " + Html(p.pupil.name) + "</h1>\n<p>Přehled z výukových her Tulimora ke dni " +
       DateText(today) + ".</p>\n";
  // A pupil with neither answers nor games gets a page that says so and nothing more.
  if (s.answers == 0 && s.games.empty()) {
    h += "<p>Zatím nehrál(a) žádnou hru.</p>\n</body>\n</html>\n";
    return h;
  }
  h += "<p>Hraje od " + DateText(s.first) + ". Odpověděl(a) na " + Plural(s.answers, "úkol", "úkoly", "úkolů") +
       ", z toho " + std::to_string(s.right) + " správně.</p>\n";
  h += "<h2>Co procvičoval(a)</h2>\n<table>\n";
  // most starts at 1 so no division by zero can occur; the busiest theme gets a 12em bar and the
  // others scale to it, 3 plays against 6 giving 6em.
  int most = 1;
  for (int t = 1; t <= shell::kThemeCount; ++t) most = std::max(most, s.PlaysOfTheme(t));
  for (int t = 1; t <= shell::kThemeCount; ++t) {
    const int plays = s.PlaysOfTheme(t), wins = s.WinsOfTheme(t);
    if (plays == 0) continue;
    h += "<tr><td>" + Html(ThemeName(t)) + "</td><td><span class=\"bar\" style=\"width:" + std::to_string(12 * plays / most) +
         "em\"></span></td><td>" + Plural(plays, "hra", "hry", "her") + ", dokončeno " + std::to_string(wins) +
         "</td></tr>\n";
  }
  h += "</table>\n<h2>Co se daří</h2>\n<ul>\n";
  int good = 0;
  // s.games is keyed by (theme, game), so the list runs theme by theme and, within a theme, game
  // by game.
  for (const auto& [key, g] : s.games)
    if (g.wins > 0) {
      h += "<li>" + Html(ThemeName(key.first)) + ", hra " + std::to_string(key.second) + ": dokončeno " +
           std::to_string(g.wins) + "×</li>\n";
      ++good;
    }
  if (good == 0) h += "<li>Zatím žádná hra nebyla dokončena; dítě se s hrami teprve seznamuje.</li>\n";
  h += "</ul>\n<h2>Co procvičovat doma</h2>\n<ul>\n";
  // At most four confusions and three missed tasks are listed, in the order the summary holds
  // them.
  for (size_t i = 0; i < s.confusions.size() && i < 4; ++i)
    h += "<li><b>" + Html(s.confusions[i].words) + "</b> (" + std::to_string(s.confusions[i].count) + "×). " +
         Html(HomeTip(s.confusions[i].words)) + "</li>\n";
  for (size_t i = 0; i < s.missed.size() && i < 3; ++i)
    h += "<li>Úkol „" + Html(TaskName(s.missed[i])) + "“ se zatím nedaří (" + std::to_string(s.missed[i].misses) +
         "× chybně).</li>\n";
  if (s.confusions.empty() && s.missed.empty()) h += "<li>Nic zvláštního: vše jde dobře.</li>\n";
  h += "</ul>\n</body>\n</html>\n";
  return h;
}

}  // namespace record
