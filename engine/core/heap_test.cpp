#include "engine/core/heap.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The resident kilobytes of the mappings of this program's own file.
long ProgramResidentKb() {
  std::ifstream smaps("/proc/self/smaps");
  char path[4096] = {};
  const long got = static_cast<long>(::readlink("/proc/self/exe", path, sizeof path - 1));
  if (got <= 0) return -1;
  const std::string self(path, static_cast<std::size_t>(got));
  long kb = 0;
  bool mine = false;
  for (std::string line; std::getline(smaps, line);) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      mine = line.size() >= self.size() && line.compare(line.size() - self.size(), self.size(), self) == 0;
    } else if (mine && line.rfind("Rss:", 0) == 0) {
      kb += std::stol(line.substr(4));
    }
  }
  return kb;
}

TEST(Heap, ReleasingACodeSectionDropsItsPagesAndTheCodeStillRuns) {
  const long before = ProgramResidentKb();
  ASSERT_GT(before, 0);
  const std::size_t dropped = engine::Heap::ReleaseCodeSection(".text");
  ASSERT_GT(dropped, 0u);
  EXPECT_EQ(dropped % 4096, 0u);
  // Everything this test runs from here on is read back in; far less than the whole section.
  EXPECT_LT(ProgramResidentKb(), before);
  std::ostringstream still;
  still << 6 * 7;
  EXPECT_EQ(still.str(), "42");
}

TEST(Heap, OnlyACodeSectionOfThatNameIsReleased) {
  EXPECT_EQ(engine::Heap::ReleaseCodeSection(".no-such-section"), 0u);
  EXPECT_EQ(engine::Heap::ReleaseCodeSection(".data"), 0u);
  EXPECT_EQ(engine::Heap::ReleaseCodeSection(".rodata"), 0u);
}

// The high-water mark takes in a block once its pages are written and keeps it after it is freed.
TEST(Heap, ThePeakResidentMemoryKeepsItsHighestMark) {
  const std::size_t before = engine::Heap::PeakResidentBytes();
  ASSERT_GT(before, 0u);
  constexpr std::size_t kBlock = 64u << 20;
  std::size_t during = 0;
  {
    std::vector<char> block(kBlock, 1);
    during = engine::Heap::PeakResidentBytes();
    EXPECT_EQ(block[kBlock / 2], 1);
  }
  EXPECT_GE(during, kBlock);
  EXPECT_GT(during, before);
  EXPECT_GE(engine::Heap::PeakResidentBytes(), during);
}

}  // namespace
