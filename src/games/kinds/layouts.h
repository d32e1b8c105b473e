#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/kinds/choose.h"
#include "games/play_area.h"

// Boards that several games lay out alike (twips inside the play area).
namespace games::kinds {

using games::kAreaHeight;
using games::kAreaHeightPx;
using games::kAreaWidth;
using games::kAreaWidthPx;
using games::kPx;
// A picture of a whole scene spans the play area but for a margin at each side.
inline constexpr int kSceneWidthPx = 900, kSceneLeftPx = (kAreaWidthPx - kSceneWidthPx) / 2;
inline constexpr ui::Color kSampleFrame = 0xFFD24A;  // the frame around a sample

// A sample in a frame at the top and a row of option cards below it, in a shuffled order; the
// option at index right answers the task.
inline std::vector<Card> SampleAndCards(const char* sample, const std::vector<const char*>& options, int right,
                                        shell::Random& random) {
  constexpr int kSample = 3000, kSampleArt = 2400, kCard = 2850, kArt = 2400;
  std::vector<Card> board;
  Card s;
  s.picture = sample;
  s.place = {(kAreaWidth - kSample) / 2, 300, kSample, kSample};
  s.art = {(kSample - kSampleArt) / 2, (kSample - kSampleArt) / 2, kSampleArt, kSampleArt};
  s.clickable = false;
  s.ground = kSampleFrame;
  board.push_back(s);
  const int n = static_cast<int>(options.size());
  const int gap = (kAreaWidth - n * kCard) / (n + 1);
  const std::vector<int> place = Shuffled(n, random);
  for (int i = 0; i < n; ++i) {
    Card c;
    c.picture = options[i];
    c.place = {gap + place[i] * (kCard + gap), 4400, kCard, kCard};
    c.art = {(kCard - kArt) / 2, (kCard - kArt) / 2, kArt, kArt};
    c.right = i == right;
    board.push_back(c);
  }
  return board;
}

// Pixels of the play area as twips.
inline constexpr ui::Rect Px(int left, int top, int width, int height) {
  return {left * kPx, top * kPx, width * kPx, height * kPx};
}

// A picture standing on the scene, taking no part in the task.
inline Card Scenery(const char* picture, ui::Rect place) {
  Card c;
  c.picture = picture;
  c.place = place;
  c.art = {0, 0, place.width, place.height};
  c.clickable = false;
  c.transparent = true;
  return c;
}

// The tasks of a table whose rows hold each its task and the board's data.
template <class Row, size_t N>
std::array<Task, N> Tasks(const Row (&rows)[N]) {
  std::array<Task, N> tasks;
  for (size_t i = 0; i < N; ++i) tasks[i] = rows[i].task;
  return tasks;
}

// Media paths made at run time, kept for the life of the program so that cards can point at them.
inline const char* Kept(std::string path) {
  static std::vector<std::unique_ptr<std::string>> kept;
  for (const auto& k : kept)
    if (*k == path) return k->c_str();
  kept.push_back(std::make_unique<std::string>(std::move(path)));
  return kept.back()->c_str();
}

}  // namespace games::kinds
