/*
 * Buffers trace lines until they are taken; at 4096 the oldest 2048 go before the next is added.
 */
#include "battle/performance/performance_trace.h"

#include <utility>

void PerformanceTrace::Add(std::string _line) {
  if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kMaxLines / 2));
  lines.push_back(std::move(_line));
}

std::vector<std::string> PerformanceTrace::TakeLines() { return std::exchange(lines, {}); }
