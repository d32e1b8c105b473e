// 6.1 Pexeso: twelve cards, six pairs of the program's pictures; each card says its name when
// turned.
#include <string>

#include "games/kinds/choose.h"
#include "games/kinds/layouts.h"
#include "games/kinds/pairs.h"
#include "pupils/pupil_pictures.h"
#include "theme6/games.h"

namespace theme6 {

int PictureCount() { return static_cast<int>(pupils::kPupilPictures.size()); }

const char* CardPicture(int k) {
  return games::kinds::Kept("pics/t6/card_" + std::string(pupils::kPupilPictures[k].id) + ".png");
}

const char* NameClip(int k) {
  return games::kinds::Kept("\\sound\\pupils\\" + std::string(pupils::kPupilPictures[k].id) + ".mp3");
}

int PictureIndex(const char* id) {
  for (int k = 0; k < PictureCount(); ++k)
    if (pupils::kPupilPictures[k].id == id) return k;
  // An id not in the table falls back to index 0, the first picture.
  return 0;
}

const games::kinds::Pairs::Spec kPexesoGame = [] {
  games::kinds::Pairs::Spec spec;
  spec.pairs = kTiming.pexesoPairs;
  spec.moves = kTiming.pexesoMoves;
  spec.turnBackMs = kTiming.pexesoTurnBackMs;
  spec.back = "pics/t6/back.png";
  spec.cardColour = 0xFFFFFF;
  spec.deal = [](shell::Random& random) {
    // A shuffled order of all picture indices; its first pexesoPairs entries pick distinct
    // pictures, so pexesoPairs must not exceed PictureCount.
    const std::vector<int> pick = games::kinds::Shuffled(PictureCount(), random);
    std::vector<games::kinds::Pairs::Face> faces;
    // Each pair pushes two equal faces tagged with its pair number p, so six pairs give twelve
    // faces with p from 0 to 5, returned in pair order.
    for (int p = 0; p < kTiming.pexesoPairs; ++p)
      for (int twice = 0; twice < 2; ++twice) faces.push_back({CardPicture(pick[p]), NameClip(pick[p]), p});
    return faces;
  };
  return spec;
}();

}  // namespace theme6
