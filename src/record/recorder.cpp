/*
 * Turns what the game screens report into record lines for the signed-in pupil. Each entry point
 * first finds the sink and returns quietly without one. It then stamps an event with the sink's
 * time, the theme and the game, formats it and appends the text under the pupil's number. A failed
 * append is only logged as a warning.
 */
#include "record/recorder.h"

#include "games/task_id.h"
#include "shell/record_sink.h"
#include "shell/log.h"
#include "shell/module1.h"

namespace record {

namespace {

Sink* SinkOf(shell::Module1& m) {
  const shell::Services& s = m.services();
  // A pupil number of zero or below means nobody is signed in; without the pupils service or the
  // record sink, nothing is written either.
  if (m.CurrentPupil <= 0 || !s.pupils || !s.record) return nullptr;
  return s.record;
}

void Write(Sink& sink, int pupil, const std::string& lines) {
  if (!sink.Append(pupil, lines))
    shell::Log::Warn("warning: the record of pupil " + std::to_string(pupil) + " cannot be written now; kept for later");
}

Event Stamped(Sink& sink, Kind kind, int theme, int game) {
  Event e;
  e.kind = kind;
  e.when = sink.Now();
  e.theme = theme;
  e.game = game;
  return e;
}

}  // namespace

void GameStarted(shell::Module1& m, int theme, int game) {
  if (Sink* sink = SinkOf(m)) Write(*sink, m.CurrentPupil, FormatLine(Stamped(*sink, Kind::Start, theme, game)));
}

void Answered(shell::Module1& m, int theme, int game, const games::Task* task, const std::string& given,
              const std::string& expected, bool right, int ms) {
  Sink* sink = SinkOf(m);
  if (!sink) return;
  Event e = Stamped(*sink, Kind::Answer, theme, game);
  if (task) e.task = games::TaskIdOf(theme, game, *task).clip;
  e.given = given;
  e.expected = expected;
  e.right = right;
  // A negative time is stored as zero.
  e.ms = ms < 0 ? 0 : ms;
  std::string lines;
  // The task's words go with its first answer of the run; later answers name it only.
  if (task && !task->Text().empty() && sink->FirstTextOf(m.CurrentPupil, TaskKey(theme, game, e.task))) {
    Event t = Stamped(*sink, Kind::TaskText, theme, game);
    t.task = e.task;
    t.given = std::string(task->Text());
    lines = FormatLine(t);
  }
  // When a text line was made, it comes before the answer line and both go out in one append.
  lines += FormatLine(e);
  Write(*sink, m.CurrentPupil, lines);
}

void GameEnded(shell::Module1& m, int theme, int game, Outcome outcome) {
  Sink* sink = SinkOf(m);
  if (!sink) return;
  Event e = Stamped(*sink, Kind::End, theme, game);
  e.outcome = outcome;
  Write(*sink, m.CurrentPupil, FormatLine(e));
}

}  // namespace record
