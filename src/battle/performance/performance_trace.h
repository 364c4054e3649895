#pragma once
// What the performances played since it was last read: one line per performance start, one per
// step (its start and finish offsets from the performance's start, kind, the objects it acted on,
// what it did), and the end with its callbacks. Read by the developer `replay` command and tests.
// Main thread only; cleared by the test reset.
#include <string>
#include <vector>

#include "core/loop/singleton.h"

class PerformanceTrace : public Singleton<PerformanceTrace> {
 public:
  void Add(std::string _line);
  // The lines since the last call, oldest first; the trace is empty afterwards.
  std::vector<std::string> TakeLines();
  const std::vector<std::string>& Lines() const { return lines; }

 private:
  static constexpr std::size_t kMaxLines = 4096;  // a long battle unread keeps its latest lines
  std::vector<std::string> lines;
};
