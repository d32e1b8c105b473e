#pragma once
#include "ui/geometry.h"

namespace theme4 {

// Game 4.3 "Na zahradě": the garden (media/pics/t4/zahrada.png, 900 x 560, opaque) shows
// each of eight things twice, once in the place a task names and once elsewhere. The hot
// spots are the rectangles written in the drawing (tools/media/svg/t4/zahrada.svg), in
// scene pixels, each at least 100 x 100 and none overlapping another; check.sh fails when
// the two differ.
struct Spot {
  const char* id;
  ui::Rect rect;
};

inline constexpr Spot kGardenSpots[16] = {
    {"kocka_strecha", {165, 12, 110, 112}},   // the cat sitting on the roof's ridge
    {"kocka_jinde", {14, 458, 110, 100}},     // the cat on the grass, bottom left
    {"mic_strom", {374, 262, 100, 100}},      // the ball under the left of the two trees
    {"mic_jinde", {140, 440, 100, 100}},      // the ball on the path
    {"ptacek_dum", {40, 4, 110, 100}},        // the bird flying above the house
    {"ptacek_jinde", {790, 96, 110, 100}},    // the bird sitting on the fence
    {"pes_bouda", {670, 448, 110, 100}},      // the dog lying by the kennel
    {"pes_jinde", {262, 352, 110, 100}},      // the dog lying by the bench at the house
    {"zaba_rybnik", {420, 410, 110, 100}},    // the frog on a lily pad in the pond
    {"zaba_jinde", {612, 338, 106, 100}},     // the frog on the grass
    {"lavicka_stromy", {490, 240, 120, 100}}, // the bench between the two trees
    {"lavicka_jinde", {262, 250, 104, 100}},  // the bench by the house
    {"kytka_plot", {760, 210, 110, 120}},     // the flower in front of the fence
    {"kytka_jinde", {560, 440, 100, 110}},    // the flower by the pond
    {"zajic_ker", {10, 350, 120, 105}},       // the hare behind the bush, ears and eyes showing
    {"zajic_jinde", {250, 456, 100, 100}},    // the hare sitting in the open
};

}  // namespace theme4
