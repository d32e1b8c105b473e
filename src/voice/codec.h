#pragma once
#include <string>

#include "voice/pcm.h"

namespace voice {

// The bytes of an Ogg/Vorbis file holding the sound: a few kilobytes a second of speech, and
// a format the sound library plays.
std::string EncodeOgg(const Pcm& pcm, std::string& why);

// Any sound file the library reads (WAV, FLAC, Ogg, MP3 …), mixed down to one channel. False
// with why for a file that is not there, not a sound or damaged.
bool DecodeFile(const std::string& file, Pcm& pcm, std::string& why);
bool DecodeBytes(const std::string& bytes, Pcm& pcm, std::string& why);

}  // namespace voice
