#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/geometry.h"

namespace games {

// What a picture shows, in the words a teacher reads in a pupil's record: a word's picture
// gives the word ("myš"), a letter's card the letter ("š"), a syllable's card the syllable;
// any other picture its file's name.
std::string NameOfPicture(std::string_view picture);

// A card: its picture's name, and the colour it is tinted with where it has one.
std::string NameOfCard(std::string_view picture, ui::Color tint);
// The colour as a child names it, the nearest of the basic ones.
std::string NameOfColour(ui::Color c);
// Names of a board's cards or places told apart: one without a name, or with the name of
// another, gets its place on the board ("místo 3", "košík 2").
void TellApart(std::vector<std::string>& names);

// A count given with the done button.
std::string NameOfCount(int count);

}  // namespace games
