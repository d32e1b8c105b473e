#pragma once
#include <string>
#include <vector>

namespace shell {

// The PC's microphone: samples as they are heard, mono floats at the rate it opened with.
class Microphone {
 public:
  virtual ~Microphone() = default;
  // Starts hearing; false with why when there is no microphone or it cannot be opened.
  virtual bool Open(int rate, std::string& why) = 0;
  // Appends what was heard since the last call.
  virtual void Read(std::vector<float>& into) = 0;
  virtual void Close() = 0;
};

}  // namespace shell
