#pragma once
// Tests only: a full disk for SQLite. While it lives it is the default file layer of every store
// opened afterwards; it forwards to the system's layer, except that after Fill() every write fails
// as on a disk without room (SQLITE_FULL, "database or disk is full"). Empty() makes room again.
// One at a time.
#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace engine::testing {

class FullDiskVfs {
 public:
  FullDiskVfs() {
    State& state = Shared();
    if (state.real == nullptr) {
      state.real = sqlite3_vfs_find(nullptr);
      if (state.real == nullptr) throw std::runtime_error("full-disk file layer: no default file layer");
      state.vfs = *state.real;
      state.vfs.zName = "full-disk-test";
      state.vfs.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
      state.vfs.xOpen = &Open;
    }
    state.full = false;
    if (sqlite3_vfs_register(&state.vfs, 1) != SQLITE_OK) throw std::runtime_error("full-disk file layer: not registered");
  }
  // Files opened through it keep working (with room) after it goes.
  ~FullDiskVfs() {
    Shared().full = false;
    sqlite3_vfs_unregister(&Shared().vfs);
    if (Shared().real != nullptr) sqlite3_vfs_register(Shared().real, 1);
  }
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  void Fill() { Shared().full = true; }
  void Empty() { Shared().full = false; }

 private:
  // Our header, then the system layer's own file.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };

  // Kept for the whole process: a connection holds its file layer and methods until it closes.
  struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    std::atomic<bool> full{false};
  };
  static State& Shared() {
    static State state;
    return state;
  }
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    State* self = &Shared();
    File* ours = reinterpret_cast<File*>(file);
    ours->base.pMethods = nullptr;
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    const int rc = self->real->xOpen(self->real, name, ours->real, flags, outFlags);
    if (ours->real->pMethods == nullptr) return rc;
    self->methods = *ours->real->pMethods;
    self->methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    self->methods.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), p, n, at); };
    self->methods.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
      if (Shared().full) return SQLITE_FULL;
      return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    };
    self->methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); };
    self->methods.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
    self->methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); };
    self->methods.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
    self->methods.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
    self->methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    self->methods.xFileControl = [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); };
    self->methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    self->methods.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
    if (self->methods.iVersion >= 2) {
      self->methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
      };
      self->methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
      };
      self->methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
      self->methods.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); };
    }
    if (self->methods.iVersion >= 3) {
      self->methods.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), at, n, out);
      };
      self->methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); };
    }
    ours->base.pMethods = &self->methods;
    return rc;
  }
};

}  // namespace engine::testing
