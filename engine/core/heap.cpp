/*
 * Tunes the C library's allocator, reads the process's peak memory and drops code pages from the
 * resident set. The calls share no state, but the allocator settings should come before other
 * threads start. Dropping code goes from the section table in the program's file to a section's
 * address in this run, then to the whole pages inside it. A step that fails there returns 0, as
 * does a platform without support.
 */
#include "engine/core/heap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#if defined(__linux__)
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void Heap::Configure() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void Heap::ReturnFreePages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

std::size_t Heap::PeakResidentBytes() {
#if defined(__linux__)
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The figure is in kilobytes after a six-character label, and strtoull skips the blanks:
    // "VmHWM: 2048 kB" gives 2048 * 1024 = 2097152.
    if (line.rfind("VmHWM:", 0) == 0) return static_cast<std::size_t>(std::strtoull(line.c_str() + 6, nullptr, 10)) * 1024;
  }
#endif
  return 0;
}

std::size_t Heap::ReleaseStartupCode() { return ReleaseCodeSection(".text.startup"); }

std::size_t Heap::ReleaseCodeSection(const char* name) {
#if defined(__linux__) && defined(__x86_64__)
  // The section headers are not loaded; they are read from the program's file.
  std::ifstream file("/proc/self/exe", std::ios::binary);
  Elf64_Ehdr header{};
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return 0;
  // The last test keeps the index into the section table in range, and also turns away a file with
  // no section headers.
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum) {
    return 0;
  }
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  file.seekg(static_cast<std::streamoff>(header.e_shoff));
  if (!file.read(reinterpret_cast<char*>(sections.data()), static_cast<std::streamsize>(sections.size() * sizeof(Elf64_Shdr)))) return 0;
  const Elf64_Shdr& namesHeader = sections[header.e_shstrndx];
  // The extra zero byte ends the last name, so strcmp stops inside the buffer.
  std::vector<char> names(namesHeader.sh_size + 1, '\0');
  file.seekg(static_cast<std::streamoff>(namesHeader.sh_offset));
  if (!file.read(names.data(), static_cast<std::streamsize>(namesHeader.sh_size))) return 0;
  const Elf64_Shdr* code = nullptr;
  for (const Elf64_Shdr& s : sections) {
    // The offset is checked before the name is read. Both flags are required, so a data section
    // such as .rodata is passed over even when its name matches.
    if (s.sh_name < namesHeader.sh_size && std::strcmp(names.data() + s.sh_name, name) == 0 &&
        (s.sh_flags & (SHF_ALLOC | SHF_EXECINSTR)) == (SHF_ALLOC | SHF_EXECINSTR)) {
      code = &s;
    }
  }
  if (code == nullptr) return 0;
  // The program is the first object listed; its load address turns the section's into this run's.
  std::uintptr_t base = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        *static_cast<std::uintptr_t*>(out) = info->dlpi_addr;
        return 1;
      },
      &base);
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // Only whole pages of the section: its first and last share theirs with other code.
  const std::uintptr_t from = (base + code->sh_addr + page - 1) / page * page;
  // With 4096-byte pages, a section from 0x1234 to 0x5678 gives 0x2000 to 0x5000, so 12288 bytes
  // are dropped.
  const std::uintptr_t to = (base + code->sh_addr + code->sh_size) / page * page;
  if (to <= from) return 0;
  if (madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) != 0) return 0;
  return to - from;
#else
  (void)name;
  return 0;
#endif
}

}  // namespace engine
