#include "platform/fonts.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace platform {

namespace {

struct Face {
  const char* family;
  const char* regular;
  const char* bold;
};

// Faces of the screens and the free fonts with the same metrics.
const Face kFaces[] = {
    {"Times New Roman", "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"},
    {"Microsoft Sans Serif", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"MS Sans Serif", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"Arial", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"Comic Sans MS", "ComicNeue-Regular.otf", "ComicNeue-Bold.otf"},
};
const Face kLastResort = {"", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

const char* const kFolders[] = {
    "/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/opentype/comic-neue", "/usr/share/fonts/truetype/comic-neue",
    "/usr/share/fonts/truetype/dejavu",     "/usr/local/share/fonts",
    "C:/Windows/Fonts",
};

std::string Locate(const char* file) {
  for (const char* folder : kFolders) {
    std::filesystem::path p = std::filesystem::path(folder) / file;
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p.string();
  }
  return "";
}

}  // namespace

std::string FontFileFor(const std::string& family, bool bold) {
  for (const Face& f : kFaces)
    if (family == f.family)
      if (auto p = Locate(bold ? f.bold : f.regular); !p.empty()) return p;
  return Locate(bold ? kLastResort.bold : kLastResort.regular);
}

int FontPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace platform
