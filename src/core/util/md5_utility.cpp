/*
 * Turns bundle path elements into hashed names and digests file contents, all through OpenSSL's
 * EVP interface. Names go through HashKeyDigits, which builds a key and takes its 32 uppercase
 * digits; the long and short forms then cut and dash those digits. A bundle path hashes each
 * folder to a short name, hashes the joined chain again as one long name and appends the long name
 * of the last element. Set-up, update or finish failures in OpenSSL are thrown as
 * std::runtime_error.
 */
#include "core/util/md5_utility.h"
#include "core/util/hotfix_hook.h"

#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/util/resource_names.h"
#include "core/util/utf8.h"

namespace {

using Digest = std::array<unsigned char, 16>;

// Lets the context be freed on the throwing paths as well as on normal return.
struct MdCtxDeleter {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxDeleter>;

MdCtx NewMd5() {
  MdCtx ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 set-up failed");
  }
  return ctx;
}

Digest Finish(EVP_MD_CTX* ctx) {
  Digest d{};
  unsigned int n = 0;
  // The length check ensures that the whole array was filled, since ToHex prints all 16 bytes.
  if (EVP_DigestFinal_ex(ctx, d.data(), &n) != 1 || n != d.size()) {
    throw std::runtime_error("MD5 digest failed");
  }
  return d;
}

std::string ToHex(const Digest& d, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(d.size() * 2);
  for (unsigned char b : d) {
    // High half first, so byte 0x0A gives "0A" and each byte keeps two digits.
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0x0F]);
  }
  return out;
}

// "<element without separators>_<its UTF-16 length>_<streaming-assets name>", hashed.
std::string HashKeyDigits(std::string_view input) {
  std::string cleaned;
  cleaned.reserve(input.size());
  for (char c : input) {
    if (c != '/' && c != '\\') cleaned.push_back(c);
  }
  // Counted after the separators are gone: "x/y" is hashed as "xy_2_" plus the assets name.
  const std::size_t units = Utf8::Utf16Length(cleaned);
  std::string key = cleaned;
  key += '_';
  key += std::to_string(units);
  key += '_';
  key += ResourceNames::GET_STREAMASSETS_PATHNAME;
  return MD5Utility::Md5Hex(key, true);
}

// Keeps empty parts: "a//b" gives "a", "" and "b", and "a/" ends with "". The views point into
// text, which must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

std::string MD5Utility::Md5Hex(std::string_view bytes, bool upperCase) {
  HOTFIX_STATIC_RET(MD5Utility, Md5Hex, bytes, upperCase);
  MdCtx ctx = NewMd5();
  if (EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1) {
    throw std::runtime_error("MD5 update failed");
  }
  return ToHex(Finish(ctx.get()), upperCase);
}

std::string MD5Utility::GetFileHashMd5String(std::string_view input) {
  HOTFIX_STATIC_RET(MD5Utility, GetFileHashMd5String, input);
  const std::string d = HashKeyDigits(input);
  std::string out;
  out.reserve(36);
  // Cuts the 32 digits at offsets 0, 8, 12, 16 and 20; with four dashes that makes 36 characters.
  out.append(d, 0, 8).append("-").append(d, 8, 4).append("-").append(d, 12, 4).append("-");
  out.append(d, 16, 4).append("-").append(d, 20, 12);
  return out;
}

std::string MD5Utility::GetFileHashMd5String_16(std::string_view input) {
  HOTFIX_STATIC_RET(MD5Utility, GetFileHashMd5String_16, input);
  const std::string d = HashKeyDigits(input);
  std::string out;
  out.reserve(9);
  out.append(d, 0, 4).append("-").append(d, 4, 4);
  return out;
}

std::string MD5Utility::GetABPathMD5String(std::string_view abInfo) {
  HOTFIX_STATIC_RET(MD5Utility, GetABPathMD5String, abInfo);
  if (abInfo.empty()) return std::string(abInfo);
  std::vector<std::string_view> parts;
  // A path holding both separators is split at "\" only.
  if (abInfo.find('\\') != std::string_view::npos) {
    parts = SplitAt(abInfo, '\\');
  } else if (abInfo.find('/') != std::string_view::npos) {
    parts = SplitAt(abInfo, '/');
  } else {
    return GetFileHashMd5String(abInfo);
  }
  std::string folder;
  std::string result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Empty parts add nothing. A trailing separator makes the last part empty, so the branch that
    // writes the result is never reached and "a/b/" gives "".
    if (parts[i].empty()) continue;
    if (i + 1 < parts.size()) {
      folder += GetFileHashMd5String_16(parts[i]);
      folder += '/';
    } else {
      // The chain is hashed as one element, which strips its "/" but keeps its dashes: for "a/b/c"
      // the key holds two 9-character names, so its length field is 18. With no folder before the
      // name, as in "/c", the empty string is hashed.
      result += GetFileHashMd5String(folder);
      result += '/';
      result += GetFileHashMd5String(parts[i]);
    }
  }
  return result;
}

std::string MD5Utility::GetFileInfoHashMd5String(const std::string& filePath) {
  HOTFIX_STATIC_RET(MD5Utility, GetFileInfoHashMd5String, filePath);
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    // The stream may fail without setting errno; ENOENT then stands in, so the exception does not
    // carry a success code.
    throw std::filesystem::filesystem_error("cannot open file for MD5", filePath,
                                            std::error_code(errno != 0 ? errno : ENOENT, std::generic_category()));
  }
  MdCtx ctx = NewMd5();
  std::array<char, 64 * 1024> buffer{};
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::streamsize got = in.gcount();
    // The final short read sets the fail and end flags but still delivers bytes, so they are
    // hashed before the loop tests the stream again: 70000 bytes arrive as 65536 and then 4464.
    if (got > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<std::size_t>(got)) != 1) {
      throw std::runtime_error("MD5 update failed");
    }
  }
  // Reaching the end also sets the fail flag, so only the bad flag tells a real read error from a
  // normal finish.
  if (in.bad()) {
    throw std::filesystem::filesystem_error("cannot read file for MD5", filePath,
                                            std::make_error_code(std::errc::io_error));
  }
  return ToHex(Finish(ctx.get()), false);
}
