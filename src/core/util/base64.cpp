/*
 * Wraps OpenSSL's block encoder and decoder. Encoding works in chunks whose output joins
 * seamlessly; decoding strips white space and checks length, padding and alphabet itself before
 * OpenSSL sees the text, then trims the result by the padding it counted.
 */
#include "core/util/base64.h"
#include "core/util/hotfix_hook.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  HOTFIX_STATIC_RET(Base64, Encode_0, bytes);
  std::string out;
  if (bytes.empty()) return out;
  // Four characters for every started group of three bytes, plus one for the terminating NUL that
  // EVP_EncodeBlock writes: 5 bytes need 8 + 1. The last resize cuts the NUL off.
  out.resize(4 * ((bytes.size() + 2) / 3) + 1);
  // EVP_EncodeBlock takes an int length; frames and bodies stay far below it, but chunk anyway.
  std::size_t written = 0;
  constexpr std::size_t kChunk = 3u * 1024u * 1024u;  // multiple of 3 keeps chunks padding-free
  for (std::size_t pos = 0; pos < bytes.size(); pos += kChunk) {
    const std::size_t n = std::min(kChunk, bytes.size() - pos);
    // The returned count leaves out the NUL, so the next chunk overwrites it.
    written += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                                        bytes.data() + pos, static_cast<int>(n)));
  }
  out.resize(written);
  return out;
}

std::string Base64::Encode(std::string_view bytes) {
  HOTFIX_STATIC_RET(Base64, Encode_1, bytes);
  return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

namespace {

bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::optional<std::string> Base64::Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (!IsBase64Space(c)) clean.push_back(c);
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  // At most two signs count as padding; a third stays in the data part and fails the alphabet
  // check below.
  std::size_t pad = 0;
  while (pad < 2 && pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
  for (std::size_t i = 0; i + pad < clean.size(); ++i) {
    if (!IsBase64Char(clean[i])) return std::nullopt;
  }
  // Text of nothing but white space also ends here, as a valid empty result.
  if (clean.empty()) return std::string();
  if (clean.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  // "Zm8=" gives 3 bytes from the decoder, and dropping 1 for the padding leaves the 2 bytes of
  // "fo".
  std::string out(clean.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(clean.data()),
                                static_cast<int>(clean.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock keeps the zero bytes that stand for the padding.
  out.resize(static_cast<std::size_t>(n) - pad);
  return out;
}
