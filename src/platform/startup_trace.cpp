/*
 * Writes the step name and the system clock since the epoch, in nanoseconds, to standard error,
 * but only when TULIMORA_TRACE_STARTUP is set and not empty.
 */
#include "platform/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {

void TraceStartup(const char* step) {
  static const bool on = [] {
    const char* trace = std::getenv("TULIMORA_TRACE_STARTUP");
    return trace && *trace;
  }();
  if (!on) return;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
  std::fprintf(stderr, "%s %lld\n", step, static_cast<long long>(ns));
}

}  // namespace platform
