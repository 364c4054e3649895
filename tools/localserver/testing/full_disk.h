#pragma once
// A full disk for SQLite's files under one folder: while full, every write to them fails with
// SQLITE_FULL, as a disk with no room answers; reads go on. SQLite reaches its files through a
// pass-through layer made its default by Install(), which must run before the database opens.
//
//   FullDisk::Install();
//   LocalServerHarness harness;
//   FullDisk disk(harness.Root());
//   disk.Fill();   // writes under harness.Root() fail from here
//   disk.Free();   // and go through again (also when disk ends)
#include <cstdint>
#include <filesystem>

class FullDisk {
 public:
  // Idempotent; files opened before it are not watched.
  static void Install();

  explicit FullDisk(const std::filesystem::path& folder);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void Fill();
  void Free();
  // Writes refused since this object was made.
  std::uint64_t Refused() const;
};
