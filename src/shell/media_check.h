#pragma once
#include <string>

namespace shell {

// Whether a picture or clip file can be used as the program uses it: there, readable, and
// whole (decoded to the end, not cut short).
class MediaCheck {
 public:
  virtual ~MediaCheck() = default;
  // Why the file (a local path) cannot be used, in a few words; empty when it can.
  virtual std::string Problem(const std::string& file) = 0;
};

}  // namespace shell
