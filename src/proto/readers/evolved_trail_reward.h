#pragma once
// The evolved trail's automatic-fight answer (177009) as the reward screen shows it: the reward
// items in the push's order and the rune records of the fight.
#include <functional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace pb {
class MsgActivityThingRewardItem;
class MsgEvolvedTrailAutoFightRes;
class MsgFightFinishReward;
class MsgRuneDataInfo;
}  // namespace pb

using ActivityThingRewards =
    std::function<std::vector<RewardItem>(const google::protobuf::RepeatedPtrField<pb::MsgActivityThingRewardItem>&)>;

struct EvolvedTrailAutoFightReward {
  std::vector<RewardItem> items;
  std::vector<pb::MsgRuneDataInfo> runes;  // fightFinishRwd.runeDataList
  EvolvedTrailAutoFightReward();
  ~EvolvedTrailAutoFightReward();
  EvolvedTrailAutoFightReward(EvolvedTrailAutoFightReward&&) noexcept;
};

// A fight's rewards in order: experience, gold, each item (count 0 included), diamonds, festival
// points, then the activity things as _activity turns them; each amount only when not 0.
std::vector<RewardItem> FightFinishRewardItems(const pb::MsgFightFinishReward& _reward, const ActivityThingRewards& _activity);
EvolvedTrailAutoFightReward ReadEvolvedTrailAutoFightReward(const pb::MsgEvolvedTrailAutoFightRes& _res,
                                                            const ActivityThingRewards& _activity);

// Seam to the reward screens and the activity tools, which fill it when they are built; until then
// it is on the modules layer's waiting list.
class EvolvedTrailRewardRoute : public Singleton<EvolvedTrailRewardRoute> {
 public:
  // RewardEventHandler.onEvolveTrailAutoFightResAction: opens the reward screen at once.
  std::function<void(const EvolvedTrailAutoFightReward&)> onEvolveTrailAutoFightResAction;
  // ActivityTool.GetRewardItemByThingList.
  ActivityThingRewards activityThingRewards;

  // Converts the answer and hands it to the reward screens; false while nothing shows it.
  bool Route(const pb::MsgEvolvedTrailAutoFightRes& _res) const;
};
