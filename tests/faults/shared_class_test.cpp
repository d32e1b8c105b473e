// One class on a folder that two PCs of a lab share, each with its own pupil signed in under
// its own user: both change the class and save pupils' ratings at the same time, for as long
// as TULIMORA_SHARED_CLASS_SECONDS says (10 s unless told), and nothing either did is lost.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "faults/program_run.h"
#include "platform/class_files.h"
#include "pupils/pupil_class.h"
#include "pupils/pupil_pictures.h"
#include "shell/ratings.h"

namespace {

namespace fs = std::filesystem;

// The two PCs' users, and the group that the class folder belongs to, as a school's server
// gives them; taken only when the test runs as root.
constexpr uid_t kUsers[2] = {47101, 47102};
constexpr gid_t kGroup = 47100;
constexpr int kPicturesEach = 14;  // PC 0 gives pictures 0 to 13, PC 1 14 to 27
constexpr int kSharedPicture = 29;

std::string Picture(int i) { return std::string(pupils::kPupilPictures[static_cast<size_t>(i)].id); }

// What one PC leaves behind: its pupils ("<number> <picture> <name>") and the cells it saved
// last ("<number> <theme> <game> <value>").
struct Expected {
  std::map<int, std::string> pupils;
  std::map<std::tuple<int, int, int>, std::string> cells;
};

// One PC: a random mix of adding, renaming, re-picturing and removing its own pupils and of
// saving their ratings, and its half of the themes of the pupil both share. Writes what it
// expects into `report`; the exit status counts what failed.
int OnePc(int pc, const fs::path& folder, int shared, double seconds, const fs::path& report) {
  platform::ClassFiles files = platform::ClassFiles::InFolder(folder.string());
  pupils::ClassList list(files);
  std::mt19937 random(static_cast<unsigned>(pc) * 7919u + 17u);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Expected expected;
  int failures = 0, counter = 0;
  std::ostringstream errors;
  auto fail = [&](const std::string& what) {
    if (++failures <= 5) errors << "PC " << pc << ": " << what << "\n";
  };
  auto freePicture = [&]() -> std::string {
    for (int tries = 0; tries < 100; ++tries) {
      const std::string id = Picture(pc * kPicturesEach + pick(kPicturesEach));
      bool taken = false;
      for (const auto& [n, line] : expected.pupils) taken = taken || line.rfind(id + " ", 0) == 0;
      if (!taken) return id;
    }
    return "";
  };
  auto ownPupil = [&]() {
    auto it = expected.pupils.begin();
    std::advance(it, pick(static_cast<int>(expected.pupils.size())));
    return it->first;
  };
  auto save = [&](int number, int theme, int game) {
    shell::Ratings cells;
    const std::string value = pick(2) ? "1" : "0";
    if (!cells.Load(files.Ratings(number))) return fail("cannot read the ratings of " + std::to_string(number));
    cells.Set(theme, game, value);
    if (!cells.Save(files.Ratings(number))) return fail("cannot save the ratings of " + std::to_string(number));
    expected.cells[{number, theme, game}] = value;
  };
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    int action = expected.pupils.size() < 3 ? 0 : pick(10);
    // At most ten of its fourteen pictures taken, so that one is always free.
    if (action == 0 && expected.pupils.size() >= 10) action = 4;
    const std::string name = "PC" + std::to_string(pc) + " žák " + std::to_string(++counter);
    if (action == 0) {
      int number = 0;
      const std::string picture = freePicture();
      if (auto o = list.Add(name, picture, &number); !o) fail("add: " + o.message);
      else expected.pupils[number] = picture + " " + name;
    } else if (action == 1) {
      const int number = ownPupil();
      const std::string picture = expected.pupils[number].substr(0, expected.pupils[number].find(' '));
      if (auto o = list.Rename(number, name); !o) fail("rename: " + o.message);
      else expected.pupils[number] = picture + " " + name;
    } else if (action == 2) {
      const int number = ownPupil();
      const std::string picture = freePicture(), line = expected.pupils[number];
      if (auto o = list.ChangePicture(number, picture); !o) fail("picture: " + o.message);
      else expected.pupils[number] = picture + line.substr(line.find(' '));
    } else if (action == 3 && expected.pupils.size() > 3) {
      const int number = ownPupil();
      if (auto o = list.Remove(number); !o) fail("remove: " + o.message);
      expected.pupils.erase(number);
      std::erase_if(expected.cells, [number](const auto& c) { return std::get<0>(c.first) == number; });
    } else if (action < 7) {
      save(ownPupil(), 1 + pick(shell::kThemeCount), 1 + pick(shell::kGamesPerTheme));
    } else {
      save(shared, pc * 5 + 1 + pick(5), 1 + pick(shell::kGamesPerTheme));
    }
  }
  std::ofstream out(report);
  for (const auto& [number, line] : expected.pupils) out << "pupil " << number << " " << line << "\n";
  for (const auto& [key, value] : expected.cells)
    out << "cell " << std::get<0>(key) << " " << std::get<1>(key) << " " << std::get<2>(key) << " " << value << "\n";
  out << "errors " << errors.str();
  return std::min(failures, 100);
}

TEST(SharedClass, TwoPcsUnderTheirOwnUsersChangingOneClassTogetherLoseNothing) {
  const char* asked = std::getenv("TULIMORA_SHARED_CLASS_SECONDS");
  const double seconds = asked && *asked ? std::atof(asked) : 10;
  const fs::path base = fs::temp_directory_path() / ("tulimora-shared-" + std::to_string(::getpid()));
  const fs::path folder = base / "trida";
  fs::remove_all(base);
  fs::create_directories(folder);
  const bool root = ::geteuid() == 0;
  // A folder of the pupils' group, as the server's share is: written by each of them, its
  // files by whoever saved last.
  if (root) {
    ASSERT_EQ(::chown(folder.c_str(), 0, kGroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02770), 0);
    ::chmod(base.c_str(), 01777);  // where each PC leaves its report
  } else {
    std::cout << "not root: both PCs run as this user\n";
  }
  int shared = 0;
  {
    platform::ClassFiles files = platform::ClassFiles::InFolder(folder.string());
    ASSERT_TRUE(pupils::ClassList(files).Add("Oba", Picture(kSharedPicture), &shared));
  }
  if (root) {
    for (const auto& entry : fs::directory_iterator(folder)) ASSERT_EQ(::chown(entry.path().c_str(), 0, kGroup), 0);
  }

  pid_t pcs[2];
  for (int pc = 0; pc < 2; ++pc) {
    pcs[pc] = fork();
    if (pcs[pc] == 0) {
      if (root) {
        const gid_t groups[] = {kGroup};
        if (::setgroups(1, groups) != 0 || ::setgid(kGroup + 1 + static_cast<gid_t>(pc)) != 0 || ::setuid(kUsers[pc]) != 0)
          _exit(101);
      }
      ::umask(022);
      _exit(OnePc(pc, folder, shared, seconds, base / ("pc" + std::to_string(pc))));
    }
  }
  Expected all;
  all.pupils[shared] = Picture(kSharedPicture) + " Oba";
  for (int pc = 0; pc < 2; ++pc) {
    int status = 0;
    waitpid(pcs[pc], &status, 0);
    const std::string report = faults::ReadAll(base / ("pc" + std::to_string(pc)));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "PC " << pc << " status " << status << "\n" << report;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string kind;
      int number = 0, theme = 0, game = 0;
      words >> kind >> number;
      if (kind == "pupil") {
        std::string rest;
        std::getline(words, rest);
        all.pupils[number] = rest.substr(1);
      } else if (kind == "cell") {
        std::string value;
        words >> theme >> game >> value;
        all.cells[{number, theme, game}] = value;
      }
    }
  }
  ASSERT_GT(all.pupils.size(), 5u);
  ASSERT_GT(all.cells.size(), 10u);

  // The class as the program reads it afterwards, and as --list-pupils shows it.
  platform::ClassFiles files = platform::ClassFiles::InFolder(folder.string());
  pupils::ClassList list(files);
  ASSERT_TRUE(list.Read());
  EXPECT_TRUE(list.problems().empty()) << list.problems().front();
  std::map<int, std::string> found;
  for (const auto& p : list.pupils()) found[p.number] = p.picture + " " + p.name;
  EXPECT_EQ(found, all.pupils);
  for (const auto& [key, value] : all.cells) {
    const auto cells = files.Ratings(std::get<0>(key)).ReadSection("Tulimora", "1.1");
    ASSERT_TRUE(cells);
    const auto it = cells->find(shell::RatingKey(std::get<1>(key), std::get<2>(key)));
    EXPECT_EQ(it == cells->end() ? "(none)" : it->second, value)
        << "pupil " << std::get<0>(key) << " game " << std::get<1>(key) << "." << std::get<2>(key);
  }
  faults::Program listing({}, {"--class-dir", folder.string(), "--list-pupils"});
  EXPECT_EQ(listing.End(0), 0);
  for (const auto& [number, line] : all.pupils) {
    const std::string picture = line.substr(0, line.find(' ')), name = line.substr(line.find(' ') + 1);
    EXPECT_NE(listing.log().find(std::to_string(number) + "\t" + picture + "\t" + name + "\n"), std::string::npos)
        << listing.log();
  }
  // Every file stays readable and writable for the pupils' group.
  if (root) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_EQ(fs::status(entry.path()).permissions() & fs::perms::group_all,
                fs::perms::group_read | fs::perms::group_write)
          << entry.path();
    }
  }
  fs::remove_all(base);
}

}  // namespace
