#pragma once
// The process heap's upkeep, for the C library's allocator (glibc; nothing elsewhere).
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
};

}  // namespace engine
