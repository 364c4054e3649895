#include "assets/bundle/seven_zip_archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "assets/bundle/asset_bundle_const.h"
#include "engine/log/log.h"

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

int32_t Extract(archive* reader, const std::string& folder, std::string_view source, int32_t* progress) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    ELOG_ERROR("archive '{}': cannot create folder {}: {}", source, folder, ec.message());
    return SevenZipArchive::kWriteFailed;
  }
  archive_entry* entry = nullptr;
  int rc;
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
      out.seekp(offset);
      out.write(static_cast<const char*>(block), static_cast<std::streamsize>(size));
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

std::unique_ptr<archive, ReadCloser> NewReader() {
  std::unique_ptr<archive, ReadCloser> a(archive_read_new());
  archive_read_support_format_7zip(a.get());
  archive_read_support_filter_all(a.get());
  return a;
}

}  // namespace

bool SevenZipArchive::IsSafeRelativeName(std::string_view name) { return IsSafeLoadName(name); }

std::string SevenZipArchive::PackOne(std::string_view entryName, std::string_view content) {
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
  if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK ||
      (!content.empty() && archive_write_data(writer.get(), content.data(), content.size()) < 0) ||
      archive_write_close(writer.get()) != ARCHIVE_OK) {
    throw std::runtime_error(std::string("7z writer: ") + ErrorText(writer.get()));
  }
  return out;
}

bool SevenZipArchive::ExtractToFolder(std::string_view archiveBytes, const std::string& folder) {
  return ExtractToFolderAnswer(archiveBytes, folder) == kOk;
}

bool SevenZipArchive::ExtractFileToFolder(const std::string& archivePath, const std::string& folder) {
  return ExtractFileToFolderAnswer(archivePath, folder) == kOk;
}

int32_t SevenZipArchive::ExtractToFolderAnswer(std::string_view archiveBytes, const std::string& folder, int32_t* progress) {
  auto reader = NewReader();
  if (archive_read_open_memory(reader.get(), archiveBytes.data(), archiveBytes.size()) != ARCHIVE_OK) {
    ELOG_ERROR("archive in memory cannot be opened: {}", ErrorText(reader.get()));
    return kCannotOpen;
  }
  return Extract(reader.get(), folder, "memory", progress);
}

int32_t SevenZipArchive::ExtractFileToFolderAnswer(const std::string& archivePath, const std::string& folder,
                                                   int32_t* progress) {
  auto reader = NewReader();
  if (archive_read_open_filename(reader.get(), archivePath.c_str(), 64 * 1024) != ARCHIVE_OK) {
    ELOG_ERROR("archive '{}' cannot be opened: {}", archivePath, ErrorText(reader.get()));
    return kCannotOpen;
  }
  return Extract(reader.get(), folder, archivePath, progress);
}
