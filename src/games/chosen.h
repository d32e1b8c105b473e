#pragma once
#include <string>
#include <string_view>

namespace games {

// What a picture shows, in the words a teacher reads in a pupil's record: a word's picture
// gives the word ("myš"), a letter's card the letter ("š"), a syllable's card the syllable;
// any other picture its file's name.
std::string NameOfPicture(std::string_view picture);

// A place of a board a piece was dropped on, and a count given with the done button.
std::string NameOfPlace(int index, std::string_view picture);
std::string NameOfCount(int count);

}  // namespace games
