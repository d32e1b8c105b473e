#pragma once
#include "ui/geometry.h"

namespace theme4 {

// Game 4.4 "Schovávaná": the scene (media/pics/t4/schovka.png, 900 x 560, opaque) with a
// big tree, a barrel, a car and a table. The hot spots are the rectangles written in the
// drawing (tools/media/svg/t4/schovka.svg), in scene pixels, each at least 110 x 110 and
// none overlapping another; check.sh fails when the two differ. The first eight are the
// answers, each with its animal peeking out, media/pics/t4/vykuk_<animal>.png, exactly
// the size of the spot and drawn exactly over it (where the tree, the barrel or the
// wheels hide part of the animal, that part is drawn in the picture as the scene has it);
// the last four are places where nobody hides.
struct Place {
  const char* id;
  ui::Rect rect;
};

inline constexpr Place kHidingPlaces[] = {
    {"za_strom", {40, 215, 110, 112}},             // vykuk_liska: the fox's head left of the trunk
    {"v_sudu", {380, 170, 110, 165}},              // vykuk_jezek: the hedgehog over the barrel's rim
    {"na_strome", {15, 95, 115, 118}},             // vykuk_sova: the owl on the bare branch
    {"pod_autem", {740, 262, 130, 110}},           // vykuk_zajic: the hare under the car
    {"na_aute", {745, 82, 125, 110}},              // vykuk_kocka: the cat on the car's roof
    {"pod_stolem", {585, 450, 130, 110}},          // vykuk_myska: the mouse under the table
    {"za_sudem", {490, 205, 115, 125}},            // vykuk_pes: the dog's head half behind the barrel
    {"mezi_sudem_stromem", {235, 218, 115, 112}},  // vykuk_zaba: the frog between barrel and tree
    {"vedle_auta", {615, 220, 110, 112}},          // on the grass left of the car
    {"na_stole", {585, 332, 130, 110}},            // on the table top
    {"pred_stromem", {95, 340, 120, 115}},         // in front of the tree's foot
    {"na_sudu", {385, 55, 110, 112}},              // above the barrel's lid
};

// The things of the scene an animal hides in, behind or sits on, in scene pixels: a click on
// one is a click on the animal's place too. An animal behind something is drawn partly hidden
// by it.
inline constexpr ui::Rect kTreeCrown{54, 6, 210, 186}, kTreeTrunk{122, 150, 60, 192}, kBarrel{386, 208, 112, 126};

}  // namespace theme4
