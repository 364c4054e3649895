#pragma once
// Shared by the fuzz targets: a quiet log (the readers log every refusal; printing each would make
// a run I/O-bound) and a hard stop that libFuzzer reports as a crash with the input saved.
#include <cstdio>
#include <cstdlib>

#include "engine/log/log.h"

#define FUZZ_CHECK(cond)                                                           \
  do {                                                                             \
    if (!(cond)) {                                                                 \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                \
    }                                                                              \
  } while (0)

namespace fuzz {

// Lines are still formatted (outside text goes through the formatter) but written nowhere.
inline void SilenceLog() { engine::log::Logger().sinks().clear(); }

}  // namespace fuzz
