// Opening the teacher's view of what the pupils practised over a full school year: thirty
// pupils, two hundred school days, fifty answers a day each, read from the class's folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "platform/atomic_file.h"
#include "platform/class_files.h"
#include "platform/paths.h"
#include "platform/record_files.h"
#include "record/event.h"
#include "record/record_view.h"
#include "pupils/pupil_class.h"
#include "pupils/pupil_pictures.h"
#include "ui/desktop.h"

namespace {

namespace fs = std::filesystem;

// Five games of ten answers a day; 30 pupils × 200 days × 50 answers gives 300,000 answers in the
// folder.
constexpr int kPupils = 30, kDays = 200, kAnswersADay = 50, kAnswersAGame = 10;

// Every draw returns 0.5, so no iteration of the module differs by chance.
class NoRandom : public shell::Random {
 public:
  double Next() override { return 0.5; }
};

// A pupil's year: each day five games of ten answers, one in four of them wrong.
std::string YearOf(int pupil) {
  std::string text;
  // A fixed start time in seconds, moved on by 86,400 each day.
  std::int64_t when = 1788000000;
  // The product wraps modulo 2^32, giving each pupil its own repeatable sequence.
  unsigned seed = static_cast<unsigned>(pupil) * 2654435761u;
  // One linear congruential step; the comma yields bits 16 to 30, a value from 0 to 32767.
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  for (int day = 0; day < kDays; ++day, when += 24 * 3600) {
    for (int a = 0; a < kAnswersADay; a += kAnswersAGame) {
      // Theme 1 to 10, game 1 to 4.
      const int theme = 1 + static_cast<int>(next() % 10), game = 1 + static_cast<int>(next() % 4);
      text += record::FormatLine({record::Kind::Start, when, theme, game});
      int wrong = 0;
      for (int k = 0; k < kAnswersAGame; ++k) {
        const int task = static_cast<int>(next() % 8) + 1;
        // Right when the draw is not a multiple of four, so three answers in four on average.
        const bool right = next() % 4 != 0;
        wrong += !right;
        // Theme 3, game 2, task 5 gives "s3/g2_05".
        const std::string key = "s" + std::to_string(theme) + "/g" + std::to_string(game) + "_0" + std::to_string(task);
        // Task texts are written only on the first day, for the keys drawn that day.
        if (day == 0) text += record::FormatLine({record::Kind::TaskText, when, theme, game, key, "Najdi obrázek " + key + "."});
        // Answers lie 7 s apart; a wrong one gives "koš" where "kos" was expected, taking 1500 to
        // 5499 ms.
        text += record::FormatLine({record::Kind::Answer, when + k * 7, theme, game, key, right ? "kos" : "koš", "kos",
                                    right, 1500 + static_cast<int>(next() % 4000)});
      }
      // The game ends 80 s after its start and is lost with more than three wrong answers of ten.
      text += record::FormatLine({record::Kind::End, when + 80, theme, game, "", "", "", false, 0,
                                  wrong > 3 ? record::Outcome::Lost : record::Outcome::Won});
    }
  }
  return text;
}

struct SchoolYear {
  fs::path folder = fs::temp_directory_path() / "tulimora-bench-year";
  SchoolYear() {
    // Removing the folder first keeps files left by an earlier run out of the count.
    fs::remove_all(folder);
    fs::create_directories(folder);
    platform::ClassFiles files = platform::ClassFiles::InFolder(platform::Utf8Of(folder), platform::Utf8Of(folder));
    pupils::ClassList list(files);
    for (int p = 0; p < kPupils; ++p) {
      int number = 0;
      // Add reports the pupil's number through the pointer, and the record file is named by it,
      // e.g. "record-7.log"; the picture table must hold at least kPupils entries.
      list.Add("Žák " + std::to_string(p + 1), std::string(shell::kPupilPictures[p].id), &number);
      std::string error = platform::WriteFileAtomically(folder / ("record-" + std::to_string(number) + ".log"), YearOf(p));
      if (!error.empty()) throw std::runtime_error(error);
    }
  }
  ~SchoolYear() { fs::remove_all(folder); }
};

void OpenTheTeachersView(benchmark::State& state) {
  // Static, so the year is written once on the first call, shared by every run, and removed at
  // exit.
  static SchoolYear year;
  platform::ClassFiles files = platform::ClassFiles::InFolder(platform::Utf8Of(year.folder), platform::Utf8Of(year.folder));
  platform::RecordFiles records(platform::Utf8Of(year.folder), record::TrimmedRecord);
  shell::NullSound sound;
  shell::NullDisplayModes display;
  shell::NullBeeper beeper;
  NoRandom random;
  ui::Desktop desktop;
  shell::Module1 module(desktop, shell::Services{&sound, &display, &files.List(), &random, &beeper, "", &files,
                                                 nullptr, &records});
  ui::Window& under = desktop.Create<ui::Window>("under");
  std::size_t answers = 0;
  // Each iteration opens the view afresh from the same folder and adds up its pupils' answer
  // counts.
  for (auto _ : state) {
    record::RecordView& view = record::OpenRecordView(module, under);
    for (const record::PupilRecord& p : view.data().pupils) answers += p.summary.answers;
    benchmark::DoNotOptimize(view.fClass);
    // The view is discarded after each opening, so views do not pile up over the iterations.
    desktop.Discard(view);
    desktop.Advance(1);  // the view left is freed
  }
  // Integer average per opening; since each iteration reads the same folder, each adds the same
  // count.
  state.counters["answers"] = static_cast<double>(answers / state.iterations());
}
// Reported in milliseconds and run for at least two seconds.
BENCHMARK(OpenTheTeachersView)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
