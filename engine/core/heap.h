#pragma once
// The process memory's upkeep: the heap, for the C library's allocator (glibc; nothing elsewhere),
// and the program's code pages (Linux ELF; nothing elsewhere).
#include <cstddef>

namespace engine {

class Heap {
 public:
  // Once at start-up, before other threads: one arena for every thread, as the worker threads
  // allocate little and an arena of their own keeps its freed pages; and a fixed size above which
  // a block gets pages of its own, given back when it is freed (glibc's grows with each large
  // free, and the blocks below it stay in the heap once freed).
  static void Configure();
  // Gives the heap's free pages back to the system; after a scene load, whose build buffers are
  // gone then.
  static void ReturnFreePages();

  // Once start-up has run: drops the program's pages of start-up code (the static initializers and
  // what only they call, which the compiler keeps in .text.startup) from the resident set. They
  // stay mapped, and a page run again is read back in. Returns the bytes dropped.
  static std::size_t ReleaseStartupCode();
  // The same for any code section of the program by name; 0 when it has none of that name.
  static std::size_t ReleaseCodeSection(const char* name);

  // The process's peak resident memory so far (its high-water mark), in bytes; 0 where the system
  // does not tell it.
  static std::size_t PeakResidentBytes();
};

}  // namespace engine
