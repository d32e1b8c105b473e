/*
 * Turns sound into mono PCM and PCM into Ogg/Vorbis bytes through libsndfile. Memory and its five
 * callbacks give the library a growable file held in a string: EncodeOgg writes into it, and
 * DecodeBytes reads from a copy of the caller's bytes. DecodeFile opens a path directly. Both
 * decoders hand their handle to ReadAll, which closes it on every return, refuses odd formats and
 * overlong files, and averages the channels into one.
 */
#include "voice/codec.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace voice {

namespace {

// A file in memory for the library's virtual input and output.
struct Memory {
  std::string bytes;
  // The read and write position, moved by Seek, Read and Write and reported by Tell.
  sf_count_t at = 0;
};

sf_count_t Length(void* data) { return static_cast<sf_count_t>(static_cast<Memory*>(data)->bytes.size()); }
sf_count_t Seek(sf_count_t offset, int whence, void* data) {
  auto* m = static_cast<Memory*>(data);
  const sf_count_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? Length(data) : 0;
  // Seeking is clamped to [0, size], so only Write ever grows the file; with 100 bytes, SEEK_END
  // plus 10 lands at 100.
  m->at = std::clamp<sf_count_t>(base + offset, 0, Length(data));
  return m->at;
}
sf_count_t Read(void* to, sf_count_t count, void* data) {
  auto* m = static_cast<Memory*>(data);
  // The bytes left, but no more than count; at the end this is 0, which the library takes as end
  // of file.
  const sf_count_t n = std::clamp<sf_count_t>(Length(data) - m->at, 0, count);
  std::memcpy(to, m->bytes.data() + m->at, static_cast<size_t>(n));
  m->at += n;
  return n;
}
sf_count_t Write(const void* from, sf_count_t count, void* data) {
  auto* m = static_cast<Memory*>(data);
  const auto end = static_cast<size_t>(m->at + count);
  // A write past the end first grows the string, so a write after a seek back overwrites in place
  // and one at the end appends.
  if (m->bytes.size() < end) m->bytes.resize(end);
  std::memcpy(m->bytes.data() + m->at, from, static_cast<size_t>(count));
  m->at += count;
  return count;
}
sf_count_t Tell(void* data) { return static_cast<Memory*>(data)->at; }

SF_VIRTUAL_IO kMemoryIo{Length, Seek, Read, Write, Tell};

using File = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// Longer than any clip of the program: a file that claims more is not one of ours.
constexpr sf_count_t kLongestSeconds = 120;

// Takes ownership of raw: the File closes it on every return, and a null raw reports the library's
// last open error.
bool ReadAll(SNDFILE* raw, const SF_INFO& info, Pcm& pcm, std::string& why) {
  File file(raw, sf_close);
  if (!raw) {
    why = sf_strerror(nullptr);
    return false;
  }
  if (info.channels < 1 || info.samplerate < 8000 || info.samplerate > 192000) {
    why = "not a sound the program can play";
    return false;
  }
  // The header's frame count is checked before any reading; at 44100 Hz the limit is 5,292,000
  // frames.
  if (info.frames > kLongestSeconds * info.samplerate) {
    why = "longer than two minutes";
    return false;
  }
  pcm.rate = info.samplerate;
  pcm.samples.clear();
  // Holds up to 4096 interleaved frames, so channel c of frame f is at f * channels + c.
  std::vector<float> block(4096 * static_cast<size_t>(info.channels));
  for (;;) {
    const sf_count_t frames = sf_readf_float(raw, block.data(), 4096);
    if (frames <= 0) break;
    for (sf_count_t f = 0; f < frames; ++f) {
      float sum = 0;
      for (int c = 0; c < info.channels; ++c) sum += block[static_cast<size_t>(f * info.channels + c)];
      // Each frame becomes the mean of its channels: a stereo 0.6 and 0.2 give 0.4.
      pcm.samples.push_back(sum / static_cast<float>(info.channels));
    }
    // Stops once past the limit, even when the header gave fewer frames than the file holds.
    if (static_cast<sf_count_t>(pcm.samples.size()) > kLongestSeconds * info.samplerate) break;
  }
  // An empty result fails with its own reason even when the library reports no error.
  if (sf_error(raw) != SF_ERR_NO_ERROR || pcm.samples.empty()) {
    why = pcm.samples.empty() ? "holds no sound" : sf_strerror(raw);
    return false;
  }
  return true;
}

}  // namespace

std::string EncodeOgg(const Pcm& pcm, std::string& why) {
  Memory memory;
  SF_INFO info{};
  info.samplerate = pcm.rate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  File file(sf_open_virtual(&kMemoryIo, SFM_WRITE, &info, &memory), sf_close);
  if (!file) {
    why = sf_strerror(nullptr);
    return {};
  }
  // Speech at a middling quality: clear, and small enough for a lab's share.
  double quality = 0.5;
  // 0.5 on the library's 0 to 1 quality scale.
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  if (sf_writef_float(file.get(), pcm.samples.data(), static_cast<sf_count_t>(pcm.samples.size())) !=
      static_cast<sf_count_t>(pcm.samples.size())) {
    why = sf_strerror(file.get());
    return {};
  }
  // Closing flushes the last Ogg pages into memory, so the bytes are complete only after this.
  file.reset();
  return memory.bytes;
}

bool DecodeFile(const std::string& path, Pcm& pcm, std::string& why) {
  SF_INFO info{};
  SNDFILE* raw = sf_open(path.c_str(), SFM_READ, &info);
  return ReadAll(raw, info, pcm, why);
}

bool DecodeBytes(const std::string& bytes, Pcm& pcm, std::string& why) {
  Memory memory{bytes, 0};
  SF_INFO info{};
  SNDFILE* raw = sf_open_virtual(&kMemoryIo, SFM_READ, &info, &memory);
  return ReadAll(raw, info, pcm, why);
}

}  // namespace voice
