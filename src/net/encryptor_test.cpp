/*
 * Checks that encrypting leaves a frame unchanged, that keys reach the expected table bytes, and
 * that bad keys change nothing.
 */
#include "net/encryptor.h"

#include <gtest/gtest.h>

namespace {

TEST(EncryptorTest, LeavesDataAloneAndChangesKeysByWords) {
  Encryptor cipher;
  std::vector<std::uint8_t> frame{12, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
  const auto before = frame;
  cipher.Encrypt(frame, 12, static_cast<std::int32_t>(frame.size()));
  EXPECT_EQ(frame, before);
  EXPECT_EQ(cipher.Release(), 0u);

  const Encryptor::Table t1 = cipher.Table1();
  const Encryptor::Table t2 = cipher.Table2();
  cipher.ChangeCode(std::string_view("305419896"));  // 0x12345678
  EXPECT_EQ(cipher.Table1()[0], t1[0] ^ 0x78);
  // Byte 255 is the last of its word (252 + 3), so it takes the key's top byte.
  EXPECT_EQ(cipher.Table1()[255], t1[255] ^ 0x12);
  const std::uint32_t squared = 0x12345678u * 0x12345678u;
  EXPECT_EQ(cipher.Table2()[1], t2[1] ^ static_cast<std::uint8_t>(squared >> 8));

  for (const char* ignored : {"", "12x", "-1", "4294967296"}) {
    const Encryptor::Table now = cipher.Table1();
    cipher.ChangeCode(std::string_view(ignored));
    EXPECT_EQ(cipher.Table1(), now) << ignored;
  }
  // XOR with the same word twice cancels out, so the number undoes the text key and the first
  // table is back at its start.
  cipher.ChangeCode(0x12345678u);
  EXPECT_EQ(cipher.Table1(), t1);

  const auto copy = cipher.Duplicate();
  EXPECT_EQ(static_cast<const Encryptor&>(*copy).Table1(), t1);
}

}  // namespace
