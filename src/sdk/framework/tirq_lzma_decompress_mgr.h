#pragma once
// Unpacks 7z/LZMA archives, from memory or from a file, into the folder of a target path, through
// the client's one archive extractor.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace TirqFrameWork {

class _TirqLzmaDecompressMgr {
 public:
  // Files written by the running file unpacking; reset to 0 before each one.
  static inline std::array<int32_t, 1> progressCount = {0};

  // True when the archive was unpacked into the folder of _outFile (the part before its last "/").
  // False, with an error line naming the extractor's answer, when it was not or when that folder
  // part is empty; std::invalid_argument for an _outFile without any "/".
  static bool DecompressFileLZMA(std::span<const uint8_t> _bytes, const std::string& _outFile);
  static bool DecompressFileLZMA(const std::string& _inFile, const std::string& _outFile);
};

}  // namespace TirqFrameWork
