/*
 * Checks sound and picture files for damage and returns a short reason, or an empty string when
 * none is found. Problem reads the whole file and hands MP3s to Mp3Problem, which steps from frame
 * header to frame header. It checks the first and last bytes of PNGs and GIFs with
 * PictureEndProblem, then decodes them when an image library is loaded. Files of other kinds pass
 * once they exist, can be read and are not empty.
 */
#include "platform/media_check.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/paths.h"
#include "platform/sdl_libraries.h"

namespace platform {

namespace {

// Bit rates in kbit/s by index: MPEG-1 layers I, II, III, then MPEG-2 and 2.5 layer I, and
// layers II and III.
constexpr int kBitRates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};
constexpr int kSampleRates[3] = {44100, 48000, 32000};  // MPEG-1; halved for 2, quartered for 2.5

// The length in bytes of the frame whose header is at p; 0 when it is no frame header.
std::size_t FrameLength(const unsigned char* p) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return 0;
  const int version = (p[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
  const int layer = 4 - ((p[1] >> 1) & 3);  // 1 .. 3; 4 is reserved
  const int rate = (p[2] >> 4) & 15, sampling = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
  // Refuses the reserved version, the reserved layer, the free and invalid bit-rate indexes and
  // the reserved sampling rate. Each of these returns 0, which also ends Mp3Problem's walk.
  if (version == 1 || layer == 4 || rate == 0 || rate == 15 || sampling == 3) return 0;
  const bool mpeg1 = version == 3;
  const long bits = 1000L * kBitRates[mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4)][rate];
  // For MPEG-1 layer III at 128 kbit/s and 44100 Hz, 144 * 128000 / 44100 gives 417 bytes by
  // integer division, or 418 with padding.
  const long samples = kSampleRates[sampling] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  if (layer == 1) return static_cast<std::size_t>((12 * bits / samples + padding) * 4);
  const long perFrame = (layer == 3 && !mpeg1) ? 72 : 144;
  return static_cast<std::size_t>(perFrame * bits / samples + padding);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string Mp3Problem(const unsigned char* data, std::size_t size) {
  std::size_t at = 0, end = size;
  if (size >= 10 && std::memcmp(data, "ID3", 3) == 0) {
    // The ID3v2 size is syncsafe, seven bits from each of four bytes. Bytes 0, 0, 2, 1 give 257,
    // so frames start at 267, or at 277 when the footer flag is set.
    const std::size_t tag = (std::size_t(data[6] & 0x7F) << 21) | (std::size_t(data[7] & 0x7F) << 14) |
                            (std::size_t(data[8] & 0x7F) << 7) | std::size_t(data[9] & 0x7F);
    at = 10 + tag + ((data[5] & 0x10) ? 10 : 0);
    if (at > size) return "cut short in its tag";
  }
  // A 128-byte ID3v1 tag at the end is kept out of the frame walk.
  if (end - at >= 128 && std::memcmp(data + end - 128, "TAG", 3) == 0) end -= 128;
  int frames = 0;
  while (at < end) {
    // Fewer than four bytes left counts as a bad header, which also stops FrameLength from reading
    // past the end.
    const std::size_t length = end - at >= 4 ? FrameLength(data + at) : 0;
    if (length == 0)
      return frames == 0 ? "not MPEG audio" : "damaged after frame " + std::to_string(frames);
    if (length > end - at) return "cut short in frame " + std::to_string(frames + 1);
    at += length;
    ++frames;
  }
  return frames == 0 ? "no sound in it" : "";
}

std::string PictureEndProblem(const std::string& kind, const unsigned char* data, std::size_t size) {
  if (kind == "png") {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return "not a PNG picture";
    // A file under 20 bytes cannot hold the signature and a whole end chunk, whose type stands
    // eight bytes before the end.
    if (size < 20 || std::memcmp(data + size - 8, "IEND", 4) != 0) return "cut short (no end chunk)";
  } else if (kind == "gif") {
    if (size < 6 || (std::memcmp(data, "GIF87a", 6) != 0 && std::memcmp(data, "GIF89a", 6) != 0))
      return "not a GIF picture";
    if (data[size - 1] != 0x3B) return "cut short (no trailer)";
  }
  return "";
}

std::string FileMediaCheck::Problem(const std::string& file) {
  const std::filesystem::path path = PathFromUtf8(file);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "missing";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be read";
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return "cannot be read";
  if (bytes.empty()) return "empty";
  // The extension is lowercased, so .MP3 matches too. It keeps its dot, which substr(1) drops for
  // PictureEndProblem.
  const std::string kind = Lower(path.extension().string());
  if (kind == ".mp3") return Mp3Problem(bytes.data(), bytes.size());
  if (kind != ".png" && kind != ".gif") return "";
  if (std::string why = PictureEndProblem(kind.substr(1), bytes.data(), bytes.size()); !why.empty()) return why;
  const ImageLibrary* image = Image();
  if (!image) return "";  // no decoder to try it with; the program shows no pictures either
  SDL_Surface* s = image->IMG_Load(file.c_str());
  // Full decoding finds damage inside the picture data. The surface is checked only for its size
  // and freed at once.
  if (!s) return std::string("cannot be decoded: ") + SDL_GetError();
  const bool blank = s->w <= 0 || s->h <= 0;
  SDL_FreeSurface(s);
  return blank ? "has no pixels" : "";
}

}  // namespace platform
