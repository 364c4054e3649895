#pragma once
// The bundle cipher. A file enciphered for a load path reads back only under that path:
//   masked key string (N bytes) | length field (4 base-255 digits) | content (L bytes) | padding (N)
// where N is the length of the Base64 text of the load path and the mask R (N bytes, 0..254) is
// drawn per file. Content and header bytes are mixed with R and the two key tables.
#include <array>
#include <cstdint>
#include <fstream>
#include <istream>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include "core/util/hotfix_hook.h"

class AssetBundleEncryptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetBundleEncryption {
 public:
  using Keys1 = std::array<uint8_t, 7>;
  using Keys2 = std::array<uint8_t, 14>;
  static constexpr Keys1 DEFAULT_KEYS_1 = {0x3A, 0x91, 0x5C, 0xE7, 0x12, 0xB8, 0x6D};
  static constexpr Keys2 DEFAULT_KEYS_2 = {0xC4, 0x27, 0x8E, 0x53, 0xF9, 0x0B, 0x76,
                                           0xA2, 0x4F, 0xD1, 0x68, 0x1E, 0xB5, 0x39};
  // The key tables are a setting; the packer and the client must use the same pair.
  static void SetKeyTables(const Keys1& keys1, const Keys2& keys2);
  static const Keys1& KEYS_1();
  static const Keys2& KEYS_2();

  // Base64 text of the UTF-8 bytes.
  static std::string ToBase64(std::string_view text);

  // Enciphers the source file for the load path into outPath (replaced when present); returns the
  // content length L. Throws AssetBundleEncryptionError on an empty load path, an unreadable
  // source, a source of 2 GiB or more, or an unwritable output.
  static int64_t EncryFile(const std::string& sourcePath, std::string_view loadPath, const std::string& outPath);
  // The same for bytes in memory.
  static std::string EncryBytes(std::string_view plain, std::string_view loadPath);

  // Reads one enciphered file from the stream's position and writes the plain content. A file
  // enciphered for another path decodes to noise without error. Throws on an empty load path, a
  // header cut short, or a length field that decodes negative.
  static void DecryStream(std::istream& in, std::string_view loadPath, std::ostream& out);
  static void DecryFile(const std::string& path, std::string_view loadPath, std::ostream& out);
  // Writes the plain content to outPath, truncating what was there.
  static void DecryFile(const std::string& path, std::string_view loadPath, const std::string& outPath);
  static std::string DecryBytes(std::string_view enciphered, std::string_view loadPath);

  static constexpr std::size_t kChunk = 1024;
};

// A read-only file stream that deciphers while it reads, with seeking over the content.
class AssetBundleEncryptionFileStream {
 public:
  enum class SeekOrigin { Begin, Current, End };

  // Opens the file for reading; throws AssetBundleEncryptionError when it cannot be opened.
  explicit AssetBundleEncryptionFileStream(const std::string& path);

  // Once, at file position 0, before the first Read.
  void Init(std::string_view loadPath);
  // Deciphers up to `count` bytes into array[start...]; returns how many (0 at the end of the file).
  // Reads run on into the padding, which comes out as noise.
  int32_t Read(std::span<uint8_t> array, int32_t start, int32_t count);
  // Moves to content position `position`; the next Read starts there. Returns the raw file
  // position the underlying seek reached.
  int64_t Seek(int64_t position, SeekOrigin origin);

  int64_t length() const {
    HOTFIX_RET(AssetBundleEncryptionFileStream, length);
    return length_;
  }
  const std::vector<uint8_t>& randKeys() const { return randKeys_; }

 private:
  std::ifstream file_;
  int64_t length_ = 0;
  std::vector<uint8_t> randKeys_;
  int32_t offset_ = 0;
  int32_t readPos_ = 0;
  bool isSeek_ = false;
  bool inited_ = false;
};
