#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The font file for a face the screens name: the face's own file where the system has it (as
// on Windows), else its metric-compatible free twin, else a plain sans face as the last
// resort. Empty when no font file is found at all.
std::string FontFileFor(const std::string& family, bool bold);
// The same search over the given folders (UTF-8 paths), best first.
std::string FindFontFile(const std::vector<std::string>& folders, const std::string& family, bool bold);
// Every font file that may draw the face, best first: where the best cannot be read or draws
// nothing (a damaged file), the next one stands in.
std::vector<std::string> FindFontFiles(const std::vector<std::string>& folders, const std::string& family,
                                       bool bold);
std::vector<std::string> FontFilesFor(const std::string& family, bool bold);
// The folders FontFileFor searches on this system.
std::vector<std::string> FontFolders();
// Pixel size of a point size on the 96 dpi design canvas.
int FontPixels(double points);

// The bytes of a font file for FreeType to read from memory: mapped where the system allows,
// so that only the parts read take memory, else read whole. Read through a file, every glyph
// would cost a seek and a read, and the menu's texts twice the time. Empty when the file
// cannot be read.
class FontBytes {
 public:
  explicit FontBytes(const std::string& file);
  ~FontBytes();
  FontBytes(const FontBytes&) = delete;
  FontBytes& operator=(const FontBytes&) = delete;
  const void* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
};

}  // namespace platform
