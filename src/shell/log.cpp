/*
 * Sends warnings always, and events only when verbose, to one replaceable sink that writes each
 * line to standard error by default.
 */
#include "shell/log.h"

#include <cstdio>

namespace shell {

namespace {
// A function-local static, so the default sink exists on first use.
Log::Sink& SinkRef() {
  static Log::Sink sink = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  return sink;
}
bool gVerbose = false;
}  // namespace

void Log::SetSink(Sink sink) { SinkRef() = std::move(sink); }
void Log::SetVerbose(bool on) { gVerbose = on; }
bool Log::Verbose() { return gVerbose; }
void Log::Warn(const std::string& line) { SinkRef()(line); }
void Log::Event(const std::string& line) {
  if (gVerbose) SinkRef()(line);
}

}  // namespace shell
