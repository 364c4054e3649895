/*
 * Reads and writes whole files and copies or empties folder trees. A text read from disk goes
 * through DecodeText, which turns UTF-16 into UTF-8 by way of FromUtf16 and AppendUtf8; both
 * SaveFile forms make the folder first and then share WriteAll. CopyDir calls itself for
 * subfolders and ends by calling DeleteAllFileBySameFileName on the copy. No state is kept between
 * calls.
 */
#include "sdk/framework/tirq_file_mgr.h"
#include "core/util/hotfix_hook.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/update/bundle_fetch.h"
#include "engine/log/log.h"

namespace fs = std::filesystem;

namespace TirqFrameWork {

namespace {

// Appends one code point in one to four bytes, the lead byte telling the length and the others
// carrying six bits: U+00E9 gives C3 A9. Surrogates are not checked for here; FromUtf16 replaces
// them beforehand.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  // The bytes are made unsigned before they are joined, as a negative char would spread its sign
  // over the high byte.
  auto unit = [&](std::size_t i) -> uint32_t {
    const auto a = static_cast<uint8_t>(bytes[i]), b = static_cast<uint8_t>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t cp = unit(i);
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
      const uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // The pair D83D DC3E gives 0x10000 + (0x3D << 10) + 0x3E = 0x1F43E; the further step of
        // two passes over the low half.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      } else {
        // A high half without its low one becomes the replacement character, and the unit after it
        // is decoded by itself.
        cp = 0xFFFD;
      }
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

// UTF-8 text of the bytes, honouring a byte-order mark.
std::string DecodeText(std::string bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(std::string_view(bytes).substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(std::string_view(bytes).substr(2), true);
  return bytes;
}

bool WriteAll(const std::string& filePath, const char* data, std::size_t size) {
  try {
    std::ofstream out;
    // Set before open, so that a failed open throws as well and ends in the log line.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(filePath, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    // Closed inside the try because buffered bytes may be written only now; the destructor would
    // swallow that error.
    out.close();
    return true;
  } catch (const std::exception& e) {
    ELOG_ERROR("saveFile fail {}: {}", filePath, e.what());
    return false;
  }
}

// The deleting operations act only when the folder holding the path exists.
bool ParentExists(const std::string& path) {
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  // A bare name such as "logs" has an empty parent, which stands for the working directory.
  return fs::is_directory(parent.empty() ? fs::path(".") : parent, ec);
}

}  // namespace

bool _TirqFileMgr::MakeSureDir(const std::string& filePath) {
  HOTFIX_RET(_TirqFileMgr, MakeSureDir, filePath);
  // "save/a.txt" gives "save", and so does "save/"; a bare file name needs no folder.
  const fs::path folder = fs::path(filePath).parent_path();
  if (folder.empty()) return true;
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  if (ec) {
    ELOG_ERROR("MakeSureDir fail {}: {}", folder.string(), ec.message());
    return false;
  }
  return true;
}

void _TirqFileMgr::MakeDir(const std::string& _path) {
  HOTFIX_VOID(_TirqFileMgr, MakeDir, _path);
  if (_path.empty() || fs::exists(_path)) return;
  fs::create_directories(_path);
}

std::string _TirqFileMgr::readFile(const std::string& filePath) {
  HOTFIX_RET(_TirqFileMgr, readFile, filePath);
  if (filePath.find("file://") != std::string::npos) return readFileByWWW(filePath);
  try {
    if (!fs::exists(filePath)) return {};
    std::ifstream in;
    // failbit is left out, so a failed open does not throw here and is tested by hand, which puts
    // the path in the message.
    in.exceptions(std::ios::badbit);
    in.open(filePath, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + filePath);
    return DecodeText(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  } catch (const std::exception& e) {
    ELOG_ERROR("GetFileByBytes fail{}", e.what());
    return {};
  }
}

std::string _TirqFileMgr::readFileByWWW(const std::string& filePath) {
  HOTFIX_RET(_TirqFileMgr, readFileByWWW, filePath);
  BundleFetch fetch(filePath, 0);
  fetch.Block();
  if (!fetch.Succeeded()) {
    ELOG_ERROR("_TirqFileMgr_1: {}", fetch.ErrorText());
    return {};
  }
  // Unlike a text from disk, the body does not go through DecodeText.
  return fetch.Body();
}

bool _TirqFileMgr::SaveFile(const std::string& filePath, const std::vector<uint8_t>& bytes) {
  HOTFIX_RET(_TirqFileMgr, SaveFile_0, filePath, bytes);
  if (filePath.empty() || !MakeSureDir(filePath)) return false;
  return WriteAll(filePath, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool _TirqFileMgr::SaveFile(const std::string& filePath, const std::string& content) {
  HOTFIX_RET(_TirqFileMgr, SaveFile_1, filePath, content);
  if (filePath.empty() || !MakeSureDir(filePath)) return false;
  return WriteAll(filePath, content.data(), content.size());
}

bool _TirqFileMgr::DeleteFile(const std::string& filePath) {
  HOTFIX_RET(_TirqFileMgr, DeleteFile, filePath);
  std::error_code ec;
  // A folder or a missing file answers false without a log line.
  if (!fs::is_regular_file(filePath, ec)) return false;
  fs::remove(filePath, ec);
  if (ec) {
    ELOG_ERROR("DeleteFile fail{}", ec.message());
    return false;
  }
  return true;
}

void _TirqFileMgr::DeleteAllFile(const std::string& _srcPath) {
  HOTFIX_VOID(_TirqFileMgr, DeleteAllFile, _srcPath);
  if (_srcPath.empty() || !ParentExists(_srcPath)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(_srcPath)) fs::remove_all(entry.path());
}

void _TirqFileMgr::DeleteFileBySameFileName(const std::string& _srcPath, const std::string& _sameFileName) {
  HOTFIX_VOID(_TirqFileMgr, DeleteFileBySameFileName, _srcPath, _sameFileName);
  if (_srcPath.empty() || _sameFileName.empty() || !ParentExists(_srcPath)) return;
  // Collected first and deleted after the walk, so that deleting does not disturb the iterator.
  std::vector<fs::path> doomed;
  for (const fs::directory_entry& entry : fs::directory_iterator(_srcPath)) {
    // The whole path is searched, not only the name: under "data/log" the text "log" matches all
    // entries.
    if (entry.path().string().find(_sameFileName) != std::string::npos) doomed.push_back(entry.path());
  }
  for (const fs::path& path : doomed) fs::remove_all(path);
}

void _TirqFileMgr::DeleteAllFileBySameFileName(const std::string& _srcPath, const std::string& _sameFileName) {
  HOTFIX_VOID(_TirqFileMgr, DeleteAllFileBySameFileName, _srcPath, _sameFileName);
  if (_srcPath.empty() || _sameFileName.empty() || !ParentExists(_srcPath)) return;
  std::vector<fs::path> doomed;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_srcPath)) {
    // Folders are passed over even when they match, so a plain remove is enough below.
    if (entry.is_regular_file() && entry.path().string().find(_sameFileName) != std::string::npos) doomed.push_back(entry.path());
  }
  for (const fs::path& path : doomed) fs::remove(path);
}

void _TirqFileMgr::CopyDir(const std::string& _srcPath, const std::string& _targetPath) {
  HOTFIX_VOID(_TirqFileMgr, CopyDir, _srcPath, _targetPath);
  if (_srcPath.empty() || _targetPath.empty()) return;
  std::string target = _targetPath;
  if (target.back() != '/') target += '/';
  fs::create_directories(target);
  for (const fs::directory_entry& entry : fs::directory_iterator(_srcPath)) {
    if (entry.is_directory()) {
      CopyDir(entry.path().string(), target + entry.path().filename().string());
    } else {
      fs::copy_file(entry.path(), target + entry.path().filename().string(), fs::copy_options::overwrite_existing);
    }
  }
  // Subfolder calls have already done this for their part. Files that lay in the target before the
  // copy go too if their path holds the text.
  DeleteAllFileBySameFileName(target, ".manifest");
}

}  // namespace TirqFrameWork
