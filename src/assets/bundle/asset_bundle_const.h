#pragma once
// Fixed names of bundle delivery and the keys of the per-bundle installed-version records.
#include <string>
#include <string_view>

struct AssetBundleConst {
  static constexpr std::string_view LZMAFILE_POSTFIX = "";
  static constexpr std::string_view ASSETBUNDLEINFOFILE = "assetbundleinfo.txt";
  static constexpr std::string_view DIFFERENCEASSETBUNDLEINFOFILE = "temp_differenceassetbundleinfo.txt";
  static constexpr std::string_view LZMAASSETBUNDLEINFOFILE = "5A7D0F42-B81C-4E93-A6D2-7F18E3C94B05";
  static constexpr std::string_view ENCRYABINFOFILE = "AF787259-D52E-BA1A-FBCA-D307D5DA24E3";
  static constexpr int CANHTTPTRY_DOWNLOADCOUNT = 3;
  static constexpr int CANWWWTRY_DOWNLOADCOUNT = 3;
  static constexpr std::string_view PATCHFILENAME_LOCALAB = "BB690205-7AE5-9C5E-770A-C14585139C7E";
  static constexpr std::string_view PATCHFILENAME_DOWNLOADAB = "67A6EA18-7B1F-4651-C2F1-98696510AD71";
  static constexpr std::string_view PATCHFILENAME_COPYAB = "2F55CF21-E393-6E41-9FD3-513896510FCA";

  static std::string GetLocalABFileName(std::string_view loadName);
  static std::string GetLocalCopyFileName(std::string_view loadName);
  static std::string GetLocalDownloadFileName(std::string_view loadName);
  // True for the names of bundle list files, false for bundle files.
  static bool IsABTxtFile(std::string_view fileName);

  // The content digest listed for a bundle file: MD5 of the file's bytes, 32 lowercase hex digits.
  static std::string GetContentHash(std::string_view fileBytes);
  // True when the bytes match the listed digest (compared without regard to case).
  static bool IsContentHashMatch(std::string_view fileBytes, std::string_view listedHash);
};

// Load names reach file paths (the install's temporary file, simulated bundles): a name that is
// empty, absolute or holds a ".." segment is refused.
bool IsSafeLoadName(std::string_view loadName);
