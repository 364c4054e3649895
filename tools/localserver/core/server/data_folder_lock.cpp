/*
 * Holds a folder for one process through a non-blocking flock on a file inside it. The constructor
 * makes the folder, opens the file, takes the lock and then writes its process id; when the lock
 * is taken, it reads the other holder's id for the error instead. The lock lives as long as the
 * open descriptor, which fd keeps until the destructor.
 */
#include "tools/localserver/core/server/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw std::runtime_error("cannot make the data folder " + folder.string() + ": " + ec.message());
  const std::filesystem::path file = folder / kFileName;
  // No O_TRUNC: the lock is not held yet, and truncating would wipe the id a refused server reads
  // below.
  fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot open " + file.string() + ": " + std::strerror(errno));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, as pread and close may overwrite errno. The descriptor is closed by hand
    // because a throwing constructor runs no destructor.
    const int error = errno;
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    ::close(fd);
    fd = -1;
    if (error != EWOULDBLOCK) throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(error));
    std::string holder = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
    holder = holder.substr(0, holder.find_first_of("\r\n"));
    throw std::runtime_error("the data folder " + folder.string() + " is in use by another server (process " +
                             (holder.empty() ? std::string("unknown") : holder) +
                             "); stop that one, or give this one another --data");
  }
  // The holder's id for the next one to name; the lock, not the text, is what excludes.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    const int error = errno;
    ::close(fd);
    fd = -1;
    throw std::runtime_error("cannot write the lock file in the data folder " + folder.string() + ": " +
                             std::strerror(error));
  }
}

DataFolderLock::~DataFolderLock() {
  // Closing drops the lock; the file and its text stay behind.
  if (fd >= 0) ::close(fd);
}
