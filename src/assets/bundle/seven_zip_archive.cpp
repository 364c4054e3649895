/*
 * Builds one-entry 7z archives in a string and extracts 7z archives into a folder through
 * libarchive. Extraction from memory and from a file take the same steps: the declared header is
 * measured, a reader is opened, and Extract writes the entries out. The header check answers with
 * a reason in words, empty when nothing is wrong, and RefusalCode turns that reason into an
 * Answer. It has to run before the reader, because the reader allocates by the very counts it
 * bounds.
 */
#include "assets/bundle/seven_zip_archive.h"
#include "core/util/hotfix_hook.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "assets/bundle/asset_bundle_const.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"

namespace {

namespace fs = std::filesystem;

struct ReadCloser {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteCloser {
  void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryFree {
  void operator()(archive_entry* e) const { archive_entry_free(e); }
};

std::string ErrorText(archive* a) {
  const char* text = archive_error_string(a);
  return text ? text : "unknown error";
}

la_ssize_t AppendToString(archive*, void* client, const void* buffer, size_t length) {
  static_cast<std::string*>(client)->append(static_cast<const char*>(buffer), length);
  return static_cast<la_ssize_t>(length);
}

// Writes entries in archive order and stops at the first failure. Files finished before that stay
// in the folder, so a caller that gets a negative code may find part of the archive there.
int32_t Extract(archive* reader, const std::string& folder, std::string_view source, int32_t* progress) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    ELOG_ERROR("archive '{}': cannot create folder {}: {}", source, folder, ec.message());
    return SevenZipArchive::kWriteFailed;
  }
  archive_entry* entry = nullptr;
  int rc;
  // The reader owns `entry` and reuses it for the next header, so it is not freed here and the
  // name is copied out. Whatever is not ARCHIVE_OK ends the loop, a warning included, and is
  // judged after it.
  while ((rc = archive_read_next_header(reader, &entry)) == ARCHIVE_OK) {
    const char* rawName = archive_entry_pathname(entry);
    const std::string name = rawName ? rawName : "";
    if (!SevenZipArchive::IsSafeRelativeName(name)) {
      ELOG_ERROR("archive '{}': entry '{}' is absolute or climbs out; refused", source, name);
      return SevenZipArchive::kRefusedEntry;
    }
    // A hard link names another path to write through; a symbolic one arrives as AE_IFLNK below.
    if (archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr) {
      ELOG_ERROR("archive '{}': entry '{}' is a link; refused", source, name);
      return SevenZipArchive::kRefusedEntry;
    }
    // Joining with an absolute right side would drop `folder` altogether, which is why the name is
    // checked before this line.
    const fs::path target = fs::path(folder) / name;
    if (archive_entry_filetype(entry) == AE_IFDIR) {
      fs::create_directories(target, ec);
      continue;
    }
    if (archive_entry_filetype(entry) != AE_IFREG) {
      ELOG_ERROR("archive '{}': entry '{}' is not a plain file; refused", source, name);
      return SevenZipArchive::kRefusedEntry;
    }
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
      ELOG_ERROR("archive '{}': cannot write {}", source, target.string());
      return SevenZipArchive::kWriteFailed;
    }
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    int r;
    while ((r = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
      // Blocks carry their own offset and may leave gaps in a sparse entry, so the position is set
      // for each block rather than assumed to follow the last.
      out.seekp(offset);
      out.write(static_cast<const char*>(block), static_cast<std::streamsize>(size));
    }
    // The stream buffers, so a full disk may show only once the bytes are pushed out. Flushing
    // before the test lets a short file fail here instead of unnoticed at closing.
    if (r == ARCHIVE_EOF) out.flush();
    if (r == ARCHIVE_EOF && !out) {
      // The archive is sound: the disk refused the bytes.
      const int error = errno;
      // A full disk is said once, by whoever is told of it, not once per file.
      if (error == ENOSPC) {
        if (!engine::storage::Storage::DiskFull()) engine::storage::Storage::ReportDiskFull(target.string());
      } else {
        ELOG_ERROR("archive '{}': cannot write {}: {}", source, target.string(), std::strerror(error));
      }
      out.close();
      fs::remove(target, ec);
      return SevenZipArchive::kWriteFailed;
    }
    if (r != ARCHIVE_EOF || !out) {
      ELOG_ERROR("archive '{}': entry '{}' is damaged: {}", source, name, ErrorText(reader));
      out.close();
      fs::remove(target, ec);
      return SevenZipArchive::kDamaged;
    }
    if (progress != nullptr) ++*progress;
  }
  if (rc != ARCHIVE_EOF) {
    ELOG_ERROR("archive '{}' is damaged: {}", source, ErrorText(reader));
    return SevenZipArchive::kDamaged;
  }
  return SevenZipArchive::kOk;
}

// The reader allocates from the counts a 7z header declares (entries, folders, streams) before it
// reads them, so a few forged bytes could ask for gigabytes. The header is walked here first:
// every count must be small and fit the bytes that follow it, and every declared size must fit the
// archive. Only plain headers are read; our packer never writes packed ones.
constexpr std::string_view kSignature("7z\xBC\xAF\x27\x1C", 6);
// Six signature bytes, two of version, a four-byte checksum, then the header's offset (8), size
// (8) and checksum (4): 6 + 2 + 4 + 20 = 32.
constexpr std::size_t kStartHeaderSize = 32;
// RefusalCode compares against these two texts, so a reason meant as kCannotOpen has to be
// returned exactly as written here.
constexpr std::string_view kNotAnArchive = "not a 7z archive";
constexpr std::string_view kUnreadable = "cannot be read";
constexpr uint64_t kMaxCount = 4096;                   // entries, folders, streams of one archive
constexpr uint64_t kMaxUnpackedBytes = 512ull << 20;   // all entries together, once extracted
constexpr uint64_t kMaxHeaderBytes = 16ull << 20;
constexpr uint64_t kMaxDictionaryBytes = 64ull << 20;

struct HeaderLocation {
  uint64_t offset = 0;  // from the archive's start
  uint64_t size = 0;
};

// Little-endian read of up to eight bytes: 0x10 0x27 with width 2 gives 0x10 + 0x27 * 256 = 10000.
// The caller must make sure that `at + width` lies inside `bytes`. Without the cast to unsigned
// char a byte of 0x80 or more could be sign-extended over the higher ones.
uint64_t ReadLe(std::string_view bytes, std::size_t at, std::size_t width) {
  uint64_t v = 0;
  for (std::size_t i = 0; i < width; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return v;
}

// The start header: where the header lies; it must lie inside the archive. Empty reason = fine.
std::string LocateHeader(std::string_view start, uint64_t total, HeaderLocation& where) {
  if (start.size() < kStartHeaderSize || start.substr(0, kSignature.size()) != kSignature) return std::string(kNotAnArchive);
  const uint64_t offset = ReadLe(start, 12, 8);
  const uint64_t size = ReadLe(start, 20, 8);
  if (total < kStartHeaderSize) return std::string(kNotAnArchive);
  const uint64_t room = total - kStartHeaderSize;
  if (size == 0) return "";  // an empty archive
  // `offset > room` is tested before `room - offset`, so the subtraction cannot wrap. For 100
  // bytes in total, room is 68; an offset of 60 leaves 8, and a size of 9 is refused.
  if (size > kMaxHeaderBytes || offset > room || size > room - offset) {
    return fmt::format("header of {} bytes at {} does not fit an archive of {} bytes", size, offset, total);
  }
  where.offset = kStartHeaderSize + offset;
  where.size = size;
  return "";
}

// A cursor over the header: `p_` loses bytes from the front as they are read, and Byte and Skip
// throw through Fail when too few are left. Check turns the exception into the reason, so the
// methods need not pass errors up. `p_` is a view, so the header must outlive the walk, and
// `total` must be at least 32 or the constructor's subtraction wraps, which LocateHeader has
// ensured.
class HeaderWalk {
 public:
  // `total` is the archive's size; packed streams are placed after the start header.
  HeaderWalk(std::string_view header, uint64_t total) : p_(header), total_(total - kStartHeaderSize) {}

  std::string Check() {
    try {
      if (p_.empty()) return "";
      const uint64_t first = Byte();
      // The counts of a packed header lie inside compressed data, out of this walk's reach, so it
      // is turned away.
      if (first == 0x17) Fail("the header is packed");
      if (first != 0x01) Fail("no header record");
      uint64_t id = Byte();
      if (id == 0x02) {  // archive properties
        while (Byte() != 0) Skip(Number());
        id = Byte();
      }
      // The records are optional but come in this order. `id` holds the next unread record at each
      // test, so one out of order falls through to the last test and is refused. `unpacked_` runs
      // on across both streams records.
      if (id == 0x03) { StreamsInfo(); id = Byte(); }
      if (id == 0x04) { StreamsInfo(); id = Byte(); }
      if (id == 0x05) { FilesInfo(); id = Byte(); }
      if (id != 0x00) Fail("unknown header record");
      return "";
    } catch (const std::runtime_error& e) {
      return e.what();
    }
  }

 private:
  [[noreturn]] static void Fail(const std::string& why) { throw std::runtime_error(why); }
  uint64_t Byte() {
    if (p_.empty()) Fail("header ends early");
    const auto b = static_cast<unsigned char>(p_[0]);
    p_.remove_prefix(1);
    return b;
  }
  void Skip(uint64_t n) {
    if (n > p_.size()) Fail("a record runs past the header");
    p_.remove_prefix(static_cast<std::size_t>(n));
  }
  std::string_view Take(uint64_t n) {
    const std::string_view taken = p_.substr(0, std::min<uint64_t>(n, p_.size()));
    Skip(n);
    return taken;
  }
  // The LZMA decoders allocate their whole dictionary up front, sized by the coder's properties.
  static void CheckDictionary(std::string_view method, std::string_view props) {
    uint64_t dictionary = 0;
    if (method == std::string_view("\x03\x01\x01", 3) && props.size() >= 5) {
      dictionary = ReadLe(props, 1, 4);
    } else if (method == std::string_view("\x21", 1) && props.size() >= 1) {
      // LZMA2 packs the size in one byte: the low bit picks 2 or 3, half the value sets the shift.
      // 28 gives 2 << 25, 64 MiB, and passes; 29 gives 3 << 25, 96 MiB, and is refused. From 40 up
      // the largest number stands in, which is refused as well.
      const auto bits = static_cast<unsigned char>(props[0]);
      dictionary = bits >= 40 ? ~0ull : (2ull | (bits & 1)) << (bits / 2 + 11);
    }
    if (dictionary > kMaxDictionaryBytes) Fail(fmt::format("a dictionary of {} bytes", dictionary));
  }
  uint64_t Number() {
    // The leading one bits of the first byte tell how many bytes follow, lowest first; its
    // remaining bits are the top of the value. 0x81 0x02 has one leading bit, so it reads 0x02 +
    // (1 << 8) = 258. After 0xFF eight bytes follow and nothing of the first is left, and a shift
    // by 64 would be undefined, hence the `i < 8` test.
    const uint64_t first = Byte();
    uint64_t mask = 0x80, value = 0;
    int i = 0;
    for (; i < 8 && (first & mask) != 0; ++i, mask >>= 1) value |= Byte() << (8 * i);
    if (i < 8) value |= (first & (mask - 1)) << (8 * i);
    return value;
  }
  // A count of items that each take at least `minBits` bits of the header.
  uint64_t Count(const char* what, uint64_t minBits = 8) {
    const uint64_t n = Number();
    // The cap is tested first, so the product stays small. Eight spare bits are allowed: with 10
    // bytes left and 8 bits an item, 11 items pass and 12 are refused.
    if (n > kMaxCount || n * minBits > static_cast<uint64_t>(p_.size()) * 8 + 8) {
      Fail(fmt::format("{} {} is more than the archive can hold", n, what));
    }
    return n;
  }
  void AddUnpacked(uint64_t size) {
    if (size > kMaxUnpackedBytes - unpacked_) Fail(fmt::format("entries would unpack to more than {} bytes", kMaxUnpackedBytes));
    unpacked_ += size;
  }
  // Digests: an all-defined flag or a bit per item, then four bytes per defined item; answers the defined bits.
  std::vector<bool> Digests(uint64_t n) {
    std::vector<bool> defined(static_cast<std::size_t>(n), true);
    if (Byte() == 0) {
      // The bits run from the highest down, and the last byte is padded: 10 items take 2 bytes, of
      // which 6 bits are ignored.
      for (uint64_t i = 0; i < n; i += 8) {
        const uint64_t bits = Byte();
        for (uint64_t j = 0; j < 8 && i + j < n; ++j) defined[i + j] = (bits & (0x80 >> j)) != 0;
      }
    }
    for (bool d : defined) if (d) Skip(4);
    return defined;
  }

  void StreamsInfo() {
    uint64_t id = Byte();
    std::vector<bool> folderDigest;
    uint64_t folders = 0;
    if (id == 0x06) {  // pack info
      const uint64_t pos = Number();
      const uint64_t n = Count("packed streams");
      uint64_t packed = 0;
      for (id = Byte(); id != 0; id = Byte()) {
        if (id == 0x09) {
          for (uint64_t i = 0; i < n; ++i) {
            const uint64_t size = Number();
            if (size > total_ || packed > total_ - size) Fail("packed streams are larger than the archive");
            packed += size;
          }
        } else if (id == 0x0A) {
          Digests(n);
        } else {
          Fail("unknown pack record");
        }
      }
      if (pos > total_ || packed > total_ - pos) Fail("packed streams lie past the archive's end");
      id = Byte();
    }
    std::vector<uint64_t> outStreams;
    if (id == 0x07) {  // folders
      if (Byte() != 0x0B) Fail("no folder record");
      folders = Count("folders");
      if (Byte() != 0) Fail("external folders");
      for (uint64_t f = 0; f < folders; ++f) outStreams.push_back(Folder());
      if (Byte() != 0x0C) Fail("no unpack sizes");
      // Sizes follow after the last folder, one per output stream, so the output counts are kept
      // until here. Intermediate outputs count as well: 300 MiB passed through two coders of one
      // output each adds 600 MiB and is refused.
      for (uint64_t out : outStreams) {
        for (uint64_t i = 0; i < out; ++i) AddUnpacked(Number());
      }
      folderDigest.assign(static_cast<std::size_t>(folders), false);
      for (id = Byte(); id != 0; id = Byte()) {
        if (id != 0x0A) Fail("unknown folder record");
        folderDigest = Digests(folders);
      }
      id = Byte();
    }
    if (id == 0x08) {  // sub-streams
      std::vector<uint64_t> perFolder(static_cast<std::size_t>(folders), 1);
      id = Byte();
      if (id == 0x0D) {
        uint64_t all = 0;
        for (uint64_t& n : perFolder) {
          n = Count("streams of a folder", 1);
          if ((all += n) > kMaxCount) Fail("too many streams");
        }
        id = Byte();
      }
      if (id == 0x09) {
        for (uint64_t n : perFolder) {
          for (uint64_t i = 1; i < n; ++i) Number();
        }
        id = Byte();
      }
      if (id == 0x0A) {
        uint64_t undigested = 0;
        for (std::size_t f = 0; f < perFolder.size(); ++f) {
          // A folder with a single stream and a digest of its own already covers that stream. Two
          // folders, one such and one of 3 streams, leave 3 digests to read.
          if (perFolder[f] != 1 || !folderDigest[f]) undigested += perFolder[f];
        }
        Digests(undigested);
        id = Byte();
      }
      if (id != 0) Fail("unknown sub-stream record");
      id = Byte();
    }
    if (id != 0) Fail("unknown streams record");
  }

  // One folder's coders; answers its number of output streams.
  uint64_t Folder() {
    const uint64_t coders = Number();
    if (coders == 0 || coders > 4) Fail(fmt::format("a folder of {} coders", coders));
    uint64_t in = 0, out = 0;
    for (uint64_t c = 0; c < coders; ++c) {
      const uint64_t flags = Byte();
      if ((flags & 0x80) != 0) Fail("alternative coders");
      const std::string_view method = Take(flags & 0x0F);
      uint64_t cin = 1, cout = 1;
      if ((flags & 0x10) != 0) {
        cin = Number();
        cout = Number();
        if (cin > 4 || cout > 4) Fail("a coder of too many streams");
      }
      in += cin;
      out += cout;
      if ((flags & 0x20) != 0) CheckDictionary(method, Take(Number()));
    }
    if (out == 0) Fail("a folder without output");
    for (uint64_t i = 0; i + 1 < out; ++i) { Number(); Number(); }
    if (in < out - 1) Fail("a folder binds more streams than it has");
    // Inputs not bound to an output come from packed streams. Three coders of one input and one of
    // four, with one output each, make 7 inputs and 4 outputs, so 7 - 3 = 4 are packed and 4
    // indices follow; a lone packed input has no index written.
    const uint64_t packedIn = in - (out - 1);
    if (packedIn > 1) {
      for (uint64_t i = 0; i < packedIn; ++i) Number();
    }
    return out;
  }

  void FilesInfo() {
    Count("entries", 1);
    for (uint64_t type = Byte(); type != 0; type = Byte()) Skip(Number());
  }

  std::string_view p_;
  uint64_t total_;
  uint64_t unpacked_ = 0;
};

// Empty when the archive's declared counts and sizes are sane, else the reason.
std::string CheckDeclaredSizes(std::string_view archiveBytes) {
  HeaderLocation where;
  std::string why = LocateHeader(archiveBytes, archiveBytes.size(), where);
  if (!why.empty() || where.size == 0) return why;
  return HeaderWalk(archiveBytes.substr(where.offset, where.size), archiveBytes.size()).Check();
}

// Reads the 32 start bytes and the header, not the packed data, so a large archive costs little
// here. Opening at the end makes tellg give the size.
std::string CheckDeclaredSizesOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::string(kUnreadable);
  const auto total = static_cast<uint64_t>(in.tellg());
  std::string start(kStartHeaderSize, '\0');
  in.seekg(0);
  if (!in.read(start.data(), static_cast<std::streamsize>(start.size()))) return std::string(kNotAnArchive);
  HeaderLocation where;
  std::string why = LocateHeader(start, total, where);
  if (!why.empty() || where.size == 0) return why;
  std::string header(static_cast<std::size_t>(where.size), '\0');
  in.seekg(static_cast<std::streamoff>(where.offset));
  if (!in.read(header.data(), static_cast<std::streamsize>(header.size()))) return "header cannot be read";
  return HeaderWalk(header, total).Check();
}

int32_t RefusalCode(const std::string& why) {
  return why == kNotAnArchive || why == kUnreadable ? SevenZipArchive::kCannotOpen : SevenZipArchive::kDamaged;
}

std::unique_ptr<archive, ReadCloser> NewReader() {
  std::unique_ptr<archive, ReadCloser> a(archive_read_new());
  // No outer filter: an archive must start with the 7z signature before it reaches the reader.
  archive_read_support_format_7zip(a.get());
  return a;
}

}  // namespace

bool SevenZipArchive::IsSafeRelativeName(std::string_view name) {
  HOTFIX_STATIC_RET(SevenZipArchive, IsSafeRelativeName, name);
  return IsSafeLoadName(name);
}

std::string SevenZipArchive::PackOne(std::string_view entryName, std::string_view content) {
  HOTFIX_STATIC_RET(SevenZipArchive, PackOne, entryName, content);
  std::unique_ptr<archive, WriteCloser> writer(archive_write_new());
  std::string out;
  if (archive_write_set_format_7zip(writer.get()) != ARCHIVE_OK ||
      archive_write_set_format_option(writer.get(), "7zip", "compression", "lzma1") != ARCHIVE_OK ||
      archive_write_open(writer.get(), &out, nullptr, AppendToString, nullptr) != ARCHIVE_OK) {
    throw std::runtime_error(std::string("7z writer: ") + ErrorText(writer.get()));
  }
  std::unique_ptr<archive_entry, EntryFree> entry(archive_entry_new());
  archive_entry_set_pathname(entry.get(), std::string(entryName).c_str());
  archive_entry_set_filetype(entry.get(), AE_IFREG);
  archive_entry_set_perm(entry.get(), 0644);
  archive_entry_set_size(entry.get(), static_cast<la_int64_t>(content.size()));
  // The 7z header goes out at closing, so `out` is whole only after archive_write_close, and its
  // result belongs to the test. Empty content skips the data call.
  if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK ||
      (!content.empty() && archive_write_data(writer.get(), content.data(), content.size()) < 0) ||
      archive_write_close(writer.get()) != ARCHIVE_OK) {
    throw std::runtime_error(std::string("7z writer: ") + ErrorText(writer.get()));
  }
  return out;
}

bool SevenZipArchive::ExtractToFolder(std::string_view archiveBytes, const std::string& folder) {
  HOTFIX_STATIC_RET(SevenZipArchive, ExtractToFolder, archiveBytes, folder);
  // The comparison matters: failure codes are negative, and as a plain bool they would be true.
  return ExtractToFolderAnswer(archiveBytes, folder) == kOk;
}

bool SevenZipArchive::ExtractFileToFolder(const std::string& archivePath, const std::string& folder) {
  HOTFIX_STATIC_RET(SevenZipArchive, ExtractFileToFolder, archivePath, folder);
  return ExtractFileToFolderAnswer(archivePath, folder) == kOk;
}

int32_t SevenZipArchive::ExtractToFolderAnswer(std::string_view archiveBytes, const std::string& folder, int32_t* progress) {
  HOTFIX_STATIC_RET(SevenZipArchive, ExtractToFolderAnswer, archiveBytes, folder, progress);
  if (const std::string why = CheckDeclaredSizes(archiveBytes); !why.empty()) {
    ELOG_ERROR("archive in memory refused: {}", why);
    return RefusalCode(why);
  }
  auto reader = NewReader();
  // The reader works on `archiveBytes` in place, so the bytes have to stay valid until Extract
  // returns.
  if (archive_read_open_memory(reader.get(), archiveBytes.data(), archiveBytes.size()) != ARCHIVE_OK) {
    ELOG_ERROR("archive in memory cannot be opened: {}", ErrorText(reader.get()));
    return kCannotOpen;
  }
  return Extract(reader.get(), folder, "memory", progress);
}

int32_t SevenZipArchive::ExtractFileToFolderAnswer(const std::string& archivePath, const std::string& folder,
                                                   int32_t* progress) {
  HOTFIX_STATIC_RET(SevenZipArchive, ExtractFileToFolderAnswer, archivePath, folder, progress);
  if (const std::string why = CheckDeclaredSizesOfFile(archivePath); !why.empty()) {
    ELOG_ERROR("archive '{}' refused: {}", archivePath, why);
    return RefusalCode(why);
  }
  auto reader = NewReader();
  if (archive_read_open_filename(reader.get(), archivePath.c_str(), 64 * 1024) != ARCHIVE_OK) {
    ELOG_ERROR("archive '{}' cannot be opened: {}", archivePath, ErrorText(reader.get()));
    return kCannotOpen;
  }
  return Extract(reader.get(), folder, archivePath, progress);
}
