/*
 * Checks Base64 by itself first, since the AES tests rely on it, then AES round trips and
 * failures. The failure cases look at how the message starts, which separates a failed decrypt
 * from a failed set-up.
 */
#include "core/util/aes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/util/base64.h"

namespace {

TEST(Base64, RoundTripsAndRefusesBadText) {
  EXPECT_EQ(Base64::Encode(std::string_view("foobar")), "Zm9vYmFy");
  EXPECT_EQ(Base64::Encode(std::string_view("fo")), "Zm8=");
  EXPECT_EQ(Base64::Decode("Zm8="), "fo");
  EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), "foobar");
  EXPECT_EQ(Base64::Decode(""), "");
  // In turn: a length that is not a multiple of 4, a foreign character, three padding signs, and
  // padding at the front and in the middle.
  for (const char* bad : {"Zm8", "Zm9v!mFy", "Z===", "=Zm8", "Zm=8"}) {
    EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
  }
  std::string binary;
  // All 256 byte values, zero included, show that no byte ends the data early.
  for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>(i));
  EXPECT_EQ(Base64::Decode(Base64::Encode(binary)), binary);
}

TEST(AES, RoundTripsWithEveryKeySize) {
  const std::string iv = "0123456789abcdef";
  const std::string plain = "{\"code\":0,\"msg\":\"\xE4\xBD\xA0\xE5\xA5\xBD\"}";
  for (const std::string key : {"k123456789abcdef", "k123456789abcdef01234567", "k123456789abcdef0123456789abcdef"}) {
    const std::string cipher = AES::Encrypt(plain, key, iv);
    EXPECT_NE(cipher, plain);
    EXPECT_EQ(AES::Decrypt(cipher, key, iv), plain) << key.size();
  }
  // PKCS#7 always pads: a 16-byte plain text takes two blocks.
  EXPECT_EQ(Base64::Decode(AES::Encrypt("0123456789abcdef", "k123456789abcdef", iv))->size(), 32u);
  // An empty text still encrypts to one full block of padding, which decrypts back to nothing.
  EXPECT_EQ(AES::Decrypt(AES::Encrypt("", "k123456789abcdef", iv), "k123456789abcdef", iv), "");
}

TEST(AES, FailuresAreReportedNeverReturnedAsText) {
  const std::string key = "k123456789abcdef";
  const std::string iv = "0123456789abcdef";
  const std::string cipher = AES::Encrypt("secret body", key, iv);
  auto decryptMessage = [&](const std::string& text, const std::string& k) {
    try {
      AES::Decrypt(text, k, iv);
    } catch (const CipherError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // rfind with position 0 can match only at the start, so a result of 0 means the message begins
  // with the prefix.
  EXPECT_EQ(decryptMessage("not base64 at all!", key).rfind("decrypt error ", 0), 0u);
  // This key also has 16 bytes, so set-up succeeds and the failure comes from the cipher pass.
  EXPECT_EQ(decryptMessage(cipher, "another key 0000").rfind("decrypt error ", 0), 0u);
  // Valid Base64, but its 5 bytes are not a whole cipher block.
  EXPECT_EQ(decryptMessage(Base64::Encode(std::string_view("short")), key).rfind("decrypt error ", 0), 0u);
  // Set-up errors keep the cipher's own message.
  const std::string badKey = decryptMessage(cipher, "short");
  EXPECT_NE(badKey, "no error");
  EXPECT_NE(badKey.rfind("decrypt error ", 0), 0u);
  EXPECT_THROW(AES::Encrypt("x", key, "short iv"), CipherError);
  EXPECT_THROW(AES::Encrypt("x", "", iv), CipherError);
}

}  // namespace
