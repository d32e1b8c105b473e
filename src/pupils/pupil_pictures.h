#pragma once
#include <array>
#include <string_view>

namespace pupils {

// The pictures by which pupils who cannot read yet find themselves, with the Czech name each
// child hears on choosing it. The picture is media/pupils/<id>.png and the spoken name
// media/sound/pupils/<id>.mp3; the media tools read the same rows from tools/media/pupils.tsv.
struct PupilPicture {
  std::string_view id;
  std::string_view name;
};

inline constexpr std::array<PupilPicture, 30> kPupilPictures = {{
    {"fox", "liška"},
    {"cat", "kočka"},
    {"owl", "sova"},
    {"dog", "pes"},
    {"frog", "žába"},
    {"ladybird", "beruška"},
    {"snail", "šnek"},
    {"butterfly", "motýl"},
    {"hedgehog", "ježek"},
    {"penguin", "tučňák"},
    {"bee", "včela"},
    {"pig", "prasátko"},
    {"fish", "ryba"},
    {"apple", "jablko"},
    {"grapes", "hrozny"},
    {"carrot", "mrkev"},
    {"icecream", "zmrzlina"},
    {"sun", "slunce"},
    {"moon", "měsíc"},
    {"rainbow", "duha"},
    {"tree", "strom"},
    {"flower", "květina"},
    {"snowman", "sněhulák"},
    {"house", "domek"},
    {"rocket", "raketa"},
    {"car", "auto"},
    {"boat", "loďka"},
    {"ball", "míč"},
    {"umbrella", "deštník"},
    {"key", "klíč"},
}};

// The row of a picture id; nullptr for an id that is not one of them.
inline const PupilPicture* FindPupilPicture(std::string_view id) {
  for (const auto& p : kPupilPictures)
    if (p.id == id) return &p;
  return nullptr;
}

// The row of a picture as a teacher names it on the command line: by its id or by its Czech
// name, with or without the accents ("fox", "liška", "liska"); nullptr for none of them.
const PupilPicture* FindPupilPictureByName(std::string_view name);

// The picture's name in the language of the command line: its id in English, its Czech name
// in Czech; the id itself for one that is not known.
std::string_view PictureName(std::string_view id);

}  // namespace pupils
