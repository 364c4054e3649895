/*
 * Wraps SQLite's default file layer in a shim that can answer writes with SQLITE_FULL. Install()
 * registers the shim as the default; from then on Open places a ShimFile header before each real
 * file, and the method table forwards calls to the real file behind it. Write alone first asks
 * Refuses, which reads the state shared with the FullDisk object: the switch, the folder and the
 * count.
 */
#include "tools/localserver/testing/full_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

struct State {
  std::mutex mutex;
  std::string folder;  // under the mutex
  // Atomic so that Refuses can test it without the mutex; writes take the lock only while the disk
  // is full.
  std::atomic<bool> full{false};
  std::atomic<std::uint64_t> refused{0};
};

State& Disk() {
  static State state;
  return state;
}

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim{};
sqlite3_io_methods shimIo{};

// The real file lives right after this header in the memory SQLite gives xOpen.
struct ShimFile {
  // Must stay the first member: SQLite holds a pointer to this base, and the shim casts it back to
  // ShimFile.
  sqlite3_file base;
  // The pointer given to xOpen, not a copy; SQLite keeps that name valid until the file is closed.
  // It is null for a temporary file without a name.
  const char* name;
};

// Adding 1 steps over one whole ShimFile: with 8-byte pointers the real file begins 16 bytes in.
sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<ShimFile*>(file) + 1); }

bool Refuses(sqlite3_file* file) {
  State& disk = Disk();
  if (!disk.full) return false;
  const char* name = reinterpret_cast<ShimFile*>(file)->name;
  const std::lock_guard lock(disk.mutex);
  // A nameless file is let through, and so is every file while no folder is set. The rest is a
  // text prefix test: folder "/tmp/t1" has 7 characters, so "/tmp/t1/game.db" matches on its first
  // 7.
  if (name == nullptr || disk.folder.empty() || std::strncmp(name, disk.folder.c_str(), disk.folder.size()) != 0) return false;
  ++disk.refused;
  return true;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), p, n, at); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  if (Refuses(f)) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), at, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shimFile = reinterpret_cast<ShimFile*>(file);
  shimFile->base.pMethods = nullptr;
  shimFile->name = name;
  const int rc = real->xOpen(real, name, Real(file), flags, outFlags);
  // SQLite calls xClose only when pMethods is set.
  if (Real(file)->pMethods != nullptr) shimFile->base.pMethods = &shimIo;
  return rc;
}

}  // namespace

void FullDisk::Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The real layer must be looked up before the shim is registered as default, or the lookup
    // would find the shim and Open would call itself. When this throws, call_once leaves the flag
    // unset and a later Install() tries again.
    real = sqlite3_vfs_find(nullptr);
    if (real == nullptr || real->iVersion < 1) throw std::runtime_error("no default SQLite file layer");
    // Every other call is the real layer's own, which reads nothing of the layer it is handed
    // but its sizes, kept the same here.
    shim = *real;
    shim.zName = "full-disk";
    // SQLite allocates this many bytes for each file, so it has to hold the header and the real
    // file together.
    shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
    shim.xOpen = Open;
    shim.pNext = nullptr;
    // Version 3 of the table is the one that ends with xFetch and xUnfetch. The values are matched
    // by position, so their order must follow the SQLite struct.
    shimIo = {3,        Close,  Read,     Write,  Truncate,    Sync,       FileSize,  Lock,    Unlock,
              CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
              ShmUnmap, Fetch,  Unfetch};
    sqlite3_vfs_register(&shim, 1);
  });
}

FullDisk::FullDisk(const std::filesystem::path& folder) {
  State& disk = Disk();
  const std::lock_guard lock(disk.mutex);
  // Made absolute because SQLite opens its database files by full path and Refuses compares the
  // text. The state is shared by the process, so a newer FullDisk takes over the folder and
  // restarts the count.
  disk.folder = std::filesystem::absolute(folder).string();
  disk.full = false;
  disk.refused = 0;
}

FullDisk::~FullDisk() {
  State& disk = Disk();
  disk.full = false;
  const std::lock_guard lock(disk.mutex);
  disk.folder.clear();
}

void FullDisk::Fill() { Disk().full = true; }
void FullDisk::Free() { Disk().full = false; }
std::uint64_t FullDisk::Refused() const { return Disk().refused; }
