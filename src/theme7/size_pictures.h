#pragma once
// Made by tools/media/size_table.sh from media/pics/t7/size_*.png: do not edit.

namespace theme7 {

struct SizePicture {
  const char* id;
  int width[5], height[5];  // pixels, from the smallest to the largest
};

inline constexpr SizePicture kSizePictures[] = {
    {"dort", {82, 106, 136, 177, 228}, {70, 91, 116, 151, 194}},
    {"had", {106, 138, 178, 230, 298}, {20, 25, 32, 41, 52}},
    {"hrnek", {72, 93, 121, 156, 201}, {69, 89, 115, 149, 191}},
    {"jablko", {63, 82, 104, 135, 174}, {68, 87, 112, 146, 188}},
    {"medvidek", {56, 71, 91, 117, 152}, {72, 91, 118, 154, 198}},
    {"mic", {69, 89, 114, 148, 190}, {69, 88, 114, 148, 190}},
    {"pejsek", {86, 111, 144, 186, 240}, {60, 77, 100, 129, 165}},
    {"rybka", {85, 110, 142, 183, 238}, {59, 76, 97, 126, 162}},
    {"strom", {58, 74, 95, 123, 160}, {71, 91, 117, 152, 197}},
    {"tuzka", {107, 137, 178, 231, 298}, {16, 20, 26, 32, 40}},
    {"vez", {32, 41, 51, 66, 84}, {71, 92, 118, 152, 196}},
};

}  // namespace theme7
