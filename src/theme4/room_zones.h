#pragma once
#include "ui/geometry.h"

namespace theme4 {

// Game 4.2 "Uklízíme pokoj": the room (media/pics/t4/pokoj.png, 900 x 440, opaque) and its
// drop zones: a thing (media/pics/t4/vec_*.png, 90 x 90) let go with the pointer inside a
// zone is put there, drawn centred on it, and shows the zone's relation. A thing put
// behind the armchair (za_kreslo) is drawn under pokoj_kreslo.png, one put into the toy
// box (do_krabice) under pokoj_krabice.png (both 900 x 440 with alpha, drawn at the
// room's corner), so the armchair hides its lower half and the box's front its bottom.
// The zones are the rectangles written in the drawing (tools/media/svg/t4/pokoj.svg), in
// room pixels, each at least 90 x 90 and none overlapping another; check.sh fails when the
// two differ. The floor zones lie at the back of the floor (bottom at y 330) or at its
// front (bottom at y 438).
struct Zone {
  const char* id;
  ui::Rect rect;
};

inline constexpr Zone kRoomZones[] = {
    {"pod_stul", {560, 240, 110, 90}},          // between the desk's legs, under its top
    {"na_stul", {560, 136, 110, 90}},           // on the desk's top
    {"na_policka", {570, 8, 92, 90}},           // on the wall shelf above the desk
    {"do_krabice", {25, 348, 92, 90}},          // in the toy box (front left)
    {"vedle_krabice", {135, 348, 92, 90}},      // on the floor right of the toy box
    {"na_postel", {50, 108, 120, 90}},          // on the bed's blanket
    {"pod_postel", {50, 240, 110, 90}},         // under the bed, between its legs
    {"vedle_zidle", {585, 348, 92, 90}},        // on the floor left of the chair
    {"na_zidle", {682, 258, 92, 90}},           // on the chair's seat
    {"mezi_postel_skrin", {215, 240, 92, 90}},  // on the floor between the bed and the wardrobe
    {"vedle_skrin", {446, 240, 92, 90}},        // on the floor right of the wardrobe
    {"za_kreslo", {795, 150, 90, 90}},          // behind the armchair, its top over the back
    {"na_kreslo", {795, 242, 90, 90}},          // on the armchair's seat
    {"pred_skrin", {305, 338, 140, 100}},       // the floor across the wardrobe's whole front
    {"pred_kreslo", {795, 348, 90, 90}},        // on the floor in front of the armchair
};

// A zone where a thing shows another zone's relation too, when the task asks for that one:
// in front of the armchair is the chair's right side, so a doll set there stands beside the
// chair as well as one set at its left.
struct SameAs {
  const char* zone;
  const char* as;
};
inline constexpr SameAs kSameZones[] = {{"pred_kreslo", "vedle_zidle"}};

}  // namespace theme4
