#pragma once
// The world objects' seams still on their defaults, each with the subsystem that will fill it.
// Kept apart from the modules' main waiting list until the two are merged into one.
#include <string>
#include <string_view>
#include <vector>

struct WorldWaitingSeam {
  std::string_view seam;
  std::string_view subsystem;
};

const std::vector<WorldWaitingSeam>& WorldWaitingSeams();
// The listed seams that are filled now (each should leave the list).
std::vector<std::string> FilledWorldWaitingSeams();
