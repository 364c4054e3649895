/*
 * Unpacks an archive into the folder part of a target path. Both forms cut that folder off, create
 * it if need be, run the extractor and turn its answer into a bool. The name after the last slash
 * does not name an output file; the bytes form uses it for the log line.
 */
#include "sdk/framework/tirq_lzma_decompress_mgr.h"
#include "core/util/hotfix_hook.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "assets/bundle/seven_zip_archive.h"
#include "engine/log/log.h"

namespace TirqFrameWork {

namespace {

// The folder part of the output path; empty when the path starts with its only "/".
std::string OutFolder(const std::string& outFile) {
  // "out/pack/a.7z" gives "out/pack".
  const std::size_t slash = outFile.rfind('/');
  if (slash == std::string::npos) throw std::invalid_argument("unpack target without a folder: " + outFile);
  return outFile.substr(0, slash);
}

bool MakeFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    ELOG_ERROR("_TirqLzmaDecompressMgr: cannot create {}: {}", folder, ec.message());
    return false;
  }
  return true;
}

bool Answered(int32_t answer, std::string_view name) {
  if (answer == SevenZipArchive::kOk) return true;
  ELOG_ERROR("_TirqLzmaDecompressMgr_0: {} unpacking answered {}", name, answer);
  return false;
}

}  // namespace

bool _TirqLzmaDecompressMgr::DecompressFileLZMA(std::span<const uint8_t> _bytes, const std::string& _outFile) {
  HOTFIX_STATIC_RET(_TirqLzmaDecompressMgr, DecompressFileLZMA_0, _bytes, _outFile);
  const std::string folder = OutFolder(_outFile);
  if (folder.empty() || !MakeFolder(folder)) return false;
  // A view of the caller's bytes with their length, so zero bytes in the archive do not end it and
  // nothing is copied here.
  const std::string_view archive(reinterpret_cast<const char*>(_bytes.data()), _bytes.size());
  return Answered(SevenZipArchive::ExtractToFolderAnswer(archive, folder), _outFile.substr(_outFile.rfind('/') + 1));
}

bool _TirqLzmaDecompressMgr::DecompressFileLZMA(const std::string& _inFile, const std::string& _outFile) {
  HOTFIX_STATIC_RET(_TirqLzmaDecompressMgr, DecompressFileLZMA_1, _inFile, _outFile);
  const std::string folder = OutFolder(_outFile);
  if (folder.empty() || !MakeFolder(folder)) return false;
  ELOG_INFO("{} -> {}", _inFile, folder);
  // Reset before the extractor gets the address. The counter is static, so two file unpackings at
  // once would share it.
  progressCount[0] = 0;
  return Answered(SevenZipArchive::ExtractFileToFolderAnswer(_inFile, folder, &progressCount[0]), _inFile);
}

}  // namespace TirqFrameWork
