// 5.1 Úplně stejný and 5.2 Čí je to stín?: a picture in a frame at the top, four cards below;
// the child clicks the one that is the same as the sample, or its shadow.
#include <string>

#include "games/kinds/layouts.h"
#include "theme5/games.h"
#include "theme5/sample_frame.h"

namespace theme5 {

namespace {

using games::kinds::Kept;

// 5.1: the pictures by band: a colour differs, then a number of things, then the direction.
// Each has three versions that differ from it only so (media/pics/t5/same_<id>_1..3.png).
constexpr const char* kSame[8] = {"snowman", "car", "butterfly", "ladybird", "house", "key", "cat", "rocket"};
constexpr games::Task kSameTask{"\\sound\\s5\\g1.mp3"};
const games::Task kSameTasks[8] = {kSameTask, kSameTask, kSameTask, kSameTask,
                                   kSameTask, kSameTask, kSameTask, kSameTask};

std::vector<games::kinds::Card> SameBoard(int n, shell::Random& random) {
  const std::string id = std::string("pics/t5/same_") + kSame[n];
  std::vector<const char*> options{Kept(id + ".png")};
  for (int v = 1; v <= 3; ++v) options.push_back(Kept(id + "_" + std::to_string(v) + ".png"));
  return Framed(games::kinds::SampleAndCards(options[0], options, 0, random));
}

// 5.2: the coloured picture and four shadows: its own, mirrored, a similar thing's and its own
// with a part missing; by band from plain outlines to look-alike animals.
constexpr const char* kShadow[8] = {"rocket", "tree", "key", "owl", "hedgehog", "butterfly", "cat", "giraffe"};
constexpr games::Task kShadowTask{"\\sound\\s5\\g2.mp3"};
const games::Task kShadowTasks[8] = {kShadowTask, kShadowTask, kShadowTask, kShadowTask,
                                     kShadowTask, kShadowTask, kShadowTask, kShadowTask};

std::vector<games::kinds::Card> ShadowBoard(int n, shell::Random& random) {
  const std::string id = std::string("pics/t5/shadow_") + kShadow[n];
  std::vector<const char*> options;
  for (const char* kind : {"_right", "_mirror", "_other", "_missing"}) options.push_back(Kept(id + kind + ".png"));
  return Framed(games::kinds::SampleAndCards(Kept(id + ".png"), options, 0, random));
}

}  // namespace

const games::kinds::Choose::Spec kSameGame{
    .tasks = kSameTasks, .rules = kRules, .cardColour = 0xFFFFFF, .board = SameBoard};

const games::kinds::Choose::Spec kShadowsGame{
    .tasks = kShadowTasks, .rules = kRules, .cardColour = 0xF4F4F4, .board = ShadowBoard};

}  // namespace theme5
