#pragma once
#include <functional>
#include <string>

namespace shell {

// Warnings always reach the log; with --verbose every clip, window and save does too.
class Log {
 public:
  using Sink = std::function<void(const std::string& line)>;
  static void SetSink(Sink sink);
  static void SetVerbose(bool on);
  static bool Verbose();
  static void Warn(const std::string& line);
  static void Event(const std::string& line);  // only when verbose
};

}  // namespace shell
