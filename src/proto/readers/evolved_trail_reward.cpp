/*
 * Turns the fight part of an automatic-fight answer into a reward list plus a copy of its rune
 * records, and hands both to the registered reward screen. Route is the entry: it checks for a
 * screen, then ReadEvolvedTrailAutoFightReward fills the result through FightFinishRewardItems. A
 * missing screen stops the push, while a missing activity converter costs only the activity
 * rewards.
 */
#include "proto/readers/evolved_trail_reward.h"

#include "engine/log/log.h"
#include "proto/evolved_trail.pb.h"

// The special members are defined here because the header only forward-declares
// pb::MsgRuneDataInfo, and the vector of runes needs the complete type.
EvolvedTrailAutoFightReward::EvolvedTrailAutoFightReward() = default;
EvolvedTrailAutoFightReward::~EvolvedTrailAutoFightReward() = default;
EvolvedTrailAutoFightReward::EvolvedTrailAutoFightReward(EvolvedTrailAutoFightReward&&) noexcept = default;

std::vector<RewardItem> FightFinishRewardItems(const pb::MsgFightFinishReward& _reward, const ActivityThingRewards& _activity) {
  using T = eRewardItemType;
  std::vector<RewardItem> items;
  if (_reward.getexp() != 0) items.emplace_back(T::eRTT_Exp, 0, _reward.getexp(), 0);
  if (_reward.gold() != 0) items.emplace_back(T::eRTT_Gold, 0, _reward.gold(), 0);
  for (const pb::MsgFightFinishRewardItem& item : _reward.rwditems()) {
    items.emplace_back(T::eRTT_Item, item.itemid(), item.itemnumber(), 0);
  }
  if (_reward.getdiamond() != 0) items.emplace_back(T::eRTT_Diamond, 0, _reward.getdiamond(), 0);
  if (_reward.getfestivalpoint() != 0) items.emplace_back(T::eRTT_FestivalPointRMB, 0, _reward.getfestivalpoint(), 0);
  if (!_reward.atythingrwditem().empty()) {
    if (_activity) {
      std::vector<RewardItem> things = _activity(_reward.atythingrwditem());
      items.insert(items.end(), things.begin(), things.end());
    } else {
      ELOG_WARN("{} activity rewards of a fight are not shown: no activity tools", _reward.atythingrwditem_size());
    }
  }
  return items;
}

EvolvedTrailAutoFightReward ReadEvolvedTrailAutoFightReward(const pb::MsgEvolvedTrailAutoFightRes& _res,
                                                            const ActivityThingRewards& _activity) {
  EvolvedTrailAutoFightReward reward;
  reward.items = FightFinishRewardItems(_res.fightfinishrwd(), _activity);
  // The records are copied, so the result stays valid after _res is gone.
  reward.runes.assign(_res.fightfinishrwd().runedatalist().begin(), _res.fightfinishrwd().runedatalist().end());
  return reward;
}

bool EvolvedTrailRewardRoute::Route(const pb::MsgEvolvedTrailAutoFightRes& _res) const {
  // Checked before converting, because calling an empty std::function throws.
  if (!onEvolveTrailAutoFightResAction) return false;
  onEvolveTrailAutoFightResAction(ReadEvolvedTrailAutoFightReward(_res, activityThingRewards));
  return true;
}
