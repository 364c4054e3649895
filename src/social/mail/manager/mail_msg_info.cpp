/*
 * Answers the screens' questions about a mail from the stored server record and its arrival time.
 * Nothing is cached: each call reads the record again, so a flag the manager flips shows in the
 * next answer. Attachments are read in two ways, a loose test for whether there are any and a
 * stricter conversion into reward entries, and the two can disagree for unknown kinds.
 */
#include "social/mail/manager/mail_msg_info.h"

#include <optional>

#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/server_time_mgr.h"

namespace {

// The reward kind an attachment kind shows as; none for nothing and for kinds past the last.
std::optional<eRewardItemType> RewardTypeOf(std::uint32_t mailType) {
  using R = eRewardItemType;
  // The two enums are separate, so kinds are paired by name and never cast. A kind without a case
  // here still counts in IsHaveThing but yields no reward entry.
  switch (mailType) {
    case pb::eMTT_Gold: return R::eRTT_Gold;
    case pb::eMTT_Diamond: return R::eRTT_Diamond;
    case pb::eMTT_Power: return R::eRTT_Power;
    case pb::eMTT_Rune: return R::eRTT_Rune;
    case pb::eMTT_Pet: return R::eRTT_Pet;
    case pb::eMTT_Item: return R::eRTT_Item;
    case pb::eMTT_PetItemId: return R::eRTT_PetItem;
    case pb::eMTT_Bike: return R::eRTT_Bike;
    case pb::eMTT_GiftBag: return R::eRTT_GiftBag;
    case pb::eMTT_LotteryEggPoint: return R::eRTT_LotteryEggPoint;
    case pb::eMTT_Fatigue: return R::eRTT_Fatigue;
    case pb::eMTT_ArenaPoint: return R::eRTT_ArenaPoint;
    case pb::eMTT_PvpLeaguePoint: return R::eRTT_PvpLeaguePoint;
    case pb::eMTT_CrossPvpLeaguePoint: return R::eRTT_CrossPvpPoint;
    case pb::eMTT_FestivalPointRMB: return R::eRTT_FestivalPointRMB;
    case pb::eMTT_ConsortiaPoint: return R::eRTT_ConsortiaPoint;
    case pb::eMTT_ConsortiaQuestStar: return R::eRTT_ConsortiaQuestStar;
    case pb::eMTT_LendaryPoint: return R::eRTT_LendaryPoint;
    case pb::eMTT_ConsortiaSciTechPoint: return R::eRTT_ConsortiaSciTechPoint;
    case pb::eMTT_FestivalPointFree: return R::eRTT_FestivalPointFree;
    default: return std::nullopt;
  }
}

}  // namespace

std::string MailMsgInfo::GetLeftTimeString() const {
  HOTFIX_RET(MailMsgInfo, GetLeftTimeString);
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  // A server clock behind the arrival counts as no time passed, not as a wrapped-around age.
  const std::uint32_t elapsed = now >= timeSync ? now - timeSync : 0u;
  const std::uint32_t left = mailInfo.lefttime();
  // Also guards the unsigned subtraction below. A lifetime of 0 ends here at once.
  if (elapsed >= left) return {};
  const std::uint32_t remaining = left - elapsed;
  if (remaining < 86400u) return TimeTool::SecondsToTime_0000(remaining);
  // Whole days, rounded down: 259205 seconds left give 3.
  return MsgCfgTool::GetMsgCfgFormat("NumberDay", static_cast<std::int32_t>(remaining / 86400u));
}

bool MailMsgInfo::IsHaveThing() const {
  HOTFIX_RET(MailMsgInfo, IsHaveThing);
  for (const pb::MailThingInfo& thing : mailInfo.thinginfos()) {
    if (thing.mailtype() != pb::eMTT_Nothing) return true;
  }
  return false;
}

bool MailMsgInfo::IsRedPoint() const {
  HOTFIX_RET(MailMsgInfo, IsRedPoint);
  // Once there are attachments the read flag plays no part, so a mail that was read but not taken
  // keeps its mark.
  return IsHaveThing() ? !mailInfo.isgetthing() : !mailInfo.isreaded();
}

std::vector<RewardItem> MailMsgInfo::GetRewardItemList() const {
  std::vector<RewardItem> list;
  for (const pb::MailThingInfo& thing : mailInfo.thinginfos()) {
    const std::optional<eRewardItemType> type = RewardTypeOf(thing.mailtype());
    if (!type) continue;
    switch (thing.mailtype()) {
      case pb::eMTT_Rune:
        // A rune is described by its four parameters alone; id and number stay 0.
        list.emplace_back(*type, thing.param1(), thing.param2(), thing.param3(), thing.param4());
        break;
      case pb::eMTT_Pet: {
        // The first parameter is the pet's id and the number is fixed at 1. The second goes into
        // param1 through the reference, which is valid until the list grows again.
        RewardItem& pet = list.emplace_back(*type, thing.param1(), 1u, 0u);
        pet.param1 = thing.param2();
        break;
      }
      // Id first, then the count.
      case pb::eMTT_Item: list.emplace_back(*type, thing.param1(), thing.param2(), 0u); break;
      case pb::eMTT_PetItemId:
      case pb::eMTT_Bike:
      // These carry just an id; the number stays 0 whatever the second parameter holds.
      case pb::eMTT_GiftBag: list.emplace_back(*type, thing.param1(), 0u, 0u); break;
      // Currencies and points have no id, so the first parameter is the amount.
      default: list.emplace_back(*type, 0u, thing.param1(), 0u); break;
    }
  }
  return list;
}
