/*
 * Checks the two readers on raw message bytes, so that absent fields are tested as they arrive and
 * not as setters would leave them. FromBytes does the parsing for both tests.
 */
#include "proto/readers/rune_record_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/rune.pb.h"
#include "proto/rune_tower.pb.h"

namespace {

// Partial parsing accepts a message that lacks required fields, which these cases need. EXPECT is
// used because gtest's ASSERT macros cannot be used in a function that returns a value.
template <class T>
T FromBytes(const std::string& bytes) {
  T record;
  EXPECT_TRUE(record.ParsePartialFromString(bytes));
  return record;
}

TEST(RuneRecordReader, PowerUpAnswerWithOrWithoutItsRune) {
  struct Case {
    const char* what;
    std::string bytes;
    bool hasRune;
    const char* runeId;
  };
  // The lengths are passed explicitly because the data contains zero bytes, at which a plain C
  // string would end.
  const Case cases[] = {
      {"failed attempt, no rune", std::string("\x0a\x04\x08\x00\x10\x02\x10\x00", 8), false, ""},
      {"success without the rune", std::string("\x0a\x04\x08\x00\x10\x02\x10\x01", 8), false, ""},
      {"rune present", std::string("\x0a\x04\x08\x00\x10\x02\x10\x01\x1a\x03\x0a\x01\x37", 13), true, "7"},
      {"rune present with nothing in it", std::string("\x0a\x04\x08\x00\x10\x02\x10\x01\x1a\x00", 10), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto res = FromBytes<pb::MsgRunePowerUpRes>(c.bytes);
    const pb::MsgRuneDataInfo* rune = RunePowerUpResult(res);
    // An empty rune record still counts as present, so its pointer must not be null.
    ASSERT_EQ(rune != nullptr, c.hasRune);
    if (rune) {
      // The result must be the record inside res and not a copy, so it is valid only as long as
      // res is.
      EXPECT_EQ(rune, &res.runedata());
      EXPECT_EQ(rune->runeid(), c.runeId);
    }
  }
}

TEST(RuneRecordReader, CancelEndsTheRunWhateverTheIndex) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<uint32_t> next;
  };
  const Case cases[] = {
      {"cancel with a next NPC", std::string("\x08\x01\x10\x02", 4), std::nullopt},
      {"cancel at index 0", std::string("\x08\x01\x10\x00", 4), std::nullopt},
      {"cancel at the line's end", std::string("\x08\x01\x10\x05", 4), std::nullopt},
      {"go on with the first NPC", std::string("\x08\x00\x10\x00", 4), 0u},
      {"go on with the third NPC", std::string("\x08\x00\x10\x02", 4), 2u},
      {"last NPC fought: the index is the line's length", std::string("\x08\x00\x10\x05", 4), 5u},
      {"no cancel flag reads as going on", std::string("\x10\x03", 2), 3u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The parsed message is a temporary, which is fine because the index is returned by value.
    EXPECT_EQ(RuneTowerContinueNpcIndex(FromBytes<pb::MsgRuneTowerContinueFightRes>(c.bytes)), c.next);
  }
}

}  // namespace
