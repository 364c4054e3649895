/*
 * Turns the answer to a redeem code into either a hint key or the rewards to show. The switch
 * settles refusals first and returns at once, so the code below it runs only for error code 0 and
 * a refusal cannot carry gifts.
 */
#include "proto/readers/redeem_code_answer.h"

#include "engine/log/log.h"
#include "proto/redeem.pb.h"

RedeemCodeAnswer ReadRedeemCodeAnswer(const pb::MsgRedeemCodeRes& _res) {
  RedeemCodeAnswer answer;
  switch (_res.errorcode()) {
    case 0: break;
    case -1: answer.hintKey = "RedeemCodeUI_NoCode"; return answer;
    case 1: answer.hintKey = "RedeemCodeUI_HaveGet"; return answer;
    case 2: answer.hintKey = "RedeemCodeUI_OverTime"; return answer;
    default:
      // Showing rewards for a code the screen cannot read would report a failure as a gift.
      ELOG_WARN("redeem code: answer code {} is not known; shown as an unknown code", _res.errorcode());
      answer.hintKey = "RedeemCodeUI_NoCode";
      return answer;
  }
  using T = eRewardItemType;
  std::vector<RewardItem>& out = answer.rewards;
  if (_res.gold() != 0) out.emplace_back(T::eRTT_Gold, 0u, _res.gold(), 0u);
  if (_res.diamond() != 0) out.emplace_back(T::eRTT_Diamond, 0u, _res.diamond(), 0u);
  if (_res.power() != 0) out.emplace_back(T::eRTT_Power, 0u, _res.power(), 0u);
  for (const pb::MsgRedeemItemInfo& item : _res.iteminfos()) out.emplace_back(T::eRTT_Item, item.itemid(), item.itemnumber(), 0u);
  // A pet has no count in the answer, so it is listed as one; isegg selects the reward type.
  if (_res.has_petinfo()) out.emplace_back(_res.petinfo().isegg() ? T::eRTT_Egg : T::eRTT_Pet, _res.petinfo().petid(), 1u, 0u);
  // The rune goes into its own field and not into the reward list, so an answer with only a rune
  // leaves rewards empty.
  if (_res.has_runeinfo()) {
    const pb::MsgRedeemRuneInfo& given = _res.runeinfo();
    pb::MsgRuneDataInfo rune;
    rune.set_runeid("0");
    rune.set_runetype(given.type());
    rune.set_pos(given.pos());
    rune.set_star(given.star());
    rune.set_rarity(given.rarity());
    rune.set_lv(1);
    // The rest of a full record, so the display rune travels and copies like a held one.
    rune.set_groupid(0);
    rune.mutable_mainstats()->set_statstype(0);
    rune.mutable_mainstats()->set_statsvalue(0.0f);
    rune.set_islock(false);
    rune.set_isdiscard(false);
    // The answer gives a single rarity, which serves as both the current and the original one.
    rune.set_originrarity(given.rarity());
    answer.rune = std::move(rune);
  }
  return answer;
}
