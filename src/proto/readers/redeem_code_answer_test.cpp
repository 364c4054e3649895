/*
 * Checks which answers count as accepted, the order of the reward list, and the record built for a
 * given rune. Answer builds a message from a code and an optional filler, and EveryGift loads it
 * with gifts, so the refusal cases prove that the code alone decides.
 */
#include "proto/readers/redeem_code_answer.h"

#include <gtest/gtest.h>

#include <functional>

#include "proto/redeem.pb.h"

namespace {

using T = eRewardItemType;

pb::MsgRedeemCodeRes Answer(std::int32_t code, const std::function<void(pb::MsgRedeemCodeRes&)>& fill = {}) {
  pb::MsgRedeemCodeRes res;
  res.set_errorcode(code);
  // The default filler is an empty std::function, and calling one would throw.
  if (fill) fill(res);
  return res;
}

// Gifts on every field, so a refusal that still read them would show.
void EveryGift(pb::MsgRedeemCodeRes& r) {
  r.set_gold(100);
  r.set_diamond(20);
  r.set_power(5);
  auto* item = r.add_iteminfos();
  item->set_itemid(31001);
  item->set_itemnumber(3);
  r.mutable_petinfo()->set_petid(4);
  r.mutable_petinfo()->set_isegg(false);
}

TEST(RedeemCodeAnswerTest, OnlyCodeZeroShowsRewardsInTheScreensOrder) {
  struct Case {
    const char* name;
    pb::MsgRedeemCodeRes res;
    std::optional<std::string> hint;
    std::vector<RewardItem> rewards;
  };
  // Codes 3 and -2 are on no list of the reader; both must fall back to the hint for an unknown
  // code even though gifts are present.
  const Case cases[] = {
      {"unknown code", Answer(-1, EveryGift), "RedeemCodeUI_NoCode", {}},
      {"used already", Answer(1, EveryGift), "RedeemCodeUI_HaveGet", {}},
      {"expired", Answer(2, EveryGift), "RedeemCodeUI_OverTime", {}},
      {"a code the screen does not know", Answer(3, EveryGift), "RedeemCodeUI_NoCode", {}},
      {"another negative code", Answer(-2, EveryGift), "RedeemCodeUI_NoCode", {}},
      {"accepted with gold and power",
       Answer(0,
              [](pb::MsgRedeemCodeRes& r) {
                // Power is set before gold, while the expected list has gold first: the order
                // belongs to the reader.
                r.set_power(5);
                r.set_gold(100);
              }),
       std::nullopt,
       {RewardItem(T::eRTT_Gold, 0u, 100u, 0u), RewardItem(T::eRTT_Power, 0u, 5u, 0u)}},
      {"accepted with nothing: an empty list still opens the reward screen", Answer(0), std::nullopt, {}},
      {"accepted with everything, the pet last",
       Answer(0, EveryGift),
       std::nullopt,
       {RewardItem(T::eRTT_Gold, 0u, 100u, 0u), RewardItem(T::eRTT_Diamond, 0u, 20u, 0u), RewardItem(T::eRTT_Power, 0u, 5u, 0u),
        RewardItem(T::eRTT_Item, 31001u, 3u, 0u), RewardItem(T::eRTT_Pet, 4u, 1u, 0u)}},
      {"an egg",
       Answer(0, [](pb::MsgRedeemCodeRes& r) {
         // Same fields as the pet in EveryGift; only the egg flag changes the reward type.
         r.mutable_petinfo()->set_petid(7);
         r.mutable_petinfo()->set_isegg(true);
       }),
       std::nullopt,
       {RewardItem(T::eRTT_Egg, 7u, 1u, 0u)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RedeemCodeAnswer answer = ReadRedeemCodeAnswer(c.res);
    EXPECT_EQ(answer.hintKey, c.hint);
    // Acceptance follows from the missing hint, not from the number of rewards: an accepted answer
    // may be empty.
    EXPECT_EQ(answer.IsAccepted(), !c.hint.has_value());
    EXPECT_EQ(answer.rewards, c.rewards);
    // No case here sets a rune, so accepted answers must not invent one.
    EXPECT_FALSE(answer.rune.has_value());
  }
}

TEST(RedeemCodeAnswerTest, AGivenRuneIsADisplayRecordOfLevelOne) {
  // Only the rune is filled, which shows that it arrives without any reward item.
  pb::MsgRedeemCodeRes res = Answer(0, [](pb::MsgRedeemCodeRes& r) {
    auto* rune = r.mutable_runeinfo();
    rune->set_type(12);
    rune->set_pos(4);
    rune->set_star(3);
    rune->set_rarity(2);
  });
  const RedeemCodeAnswer answer = ReadRedeemCodeAnswer(res);
  ASSERT_TRUE(answer.rune.has_value());
  EXPECT_TRUE(answer.rewards.empty());
  const pb::MsgRuneDataInfo& rune = *answer.rune;
  EXPECT_EQ(rune.runeid(), "0");
  EXPECT_EQ(rune.runetype(), 12u);
  EXPECT_EQ(rune.pos(), 4u);
  EXPECT_EQ(rune.star(), 3u);
  EXPECT_EQ(rune.rarity(), 2u);
  EXPECT_EQ(rune.lv(), 1u);
  // True only when each required field is set, including those the answer does not provide.
  EXPECT_TRUE(rune.IsInitialized());
  // A refused answer drops the rune as well.
  res.set_errorcode(1);
  // The same message still holds its rune; only the code has changed.
  EXPECT_FALSE(ReadRedeemCodeAnswer(res).rune.has_value());
}

}  // namespace
