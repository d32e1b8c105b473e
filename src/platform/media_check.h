#pragma once
#include <cstddef>
#include <string>

#include "shell/media_check.h"

namespace platform {

// Checks picture and clip files as the program reads them: a picture must end where its
// format ends it (a PNG with its last chunk, a GIF with its trailer) and decode through
// SDL_image; an MP3 clip must be whole frames from its first to its last byte.
class FileMediaCheck : public shell::MediaCheck {
 public:
  std::string Problem(const std::string& file) override;
};

// Why these bytes are not a whole MP3 clip (frames of MPEG audio, with any ID3 tags); empty
// when they are.
std::string Mp3Problem(const unsigned char* data, std::size_t size);
// Why these bytes are not a whole picture of the named kind ("png" or "gif") before it is
// decoded; empty when they may be.
std::string PictureEndProblem(const std::string& kind, const unsigned char* data, std::size_t size);

}  // namespace platform
