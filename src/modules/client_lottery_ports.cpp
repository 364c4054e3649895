/*
 * Links the lottery code to the pet conversion screens, the gain-approach list and the activity
 * list. InstallLotteryPorts fills the empty function slots of three shared port singletons, then
 * subscribes a relay so that a successful token conversion travels back to the conversion screens.
 * Requests therefore leave through a slot, and the answer returns through an event.
 */
#include "modules/client_lottery_ports.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "activity/lottery/lottery_activity_ports.h"
#include "activity/lottery/lottery_egg_mgr.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "mainui/approach/approach_ports.h"
#include "pet/ui/convert/pet_convert_hosts.h"
#include "ui/ui_mgr.h"

namespace {

// LotteryEggMgr's token answer, raised again where the conversion screens listen.
struct TokenRelay {
  void OnSuccess(std::uint32_t diamonds) { PetConvertHosts::Instance().onTokenConvertSuccess.Invoke(diamonds); }
};

}  // namespace

void InstallLotteryPorts() {
  PetConvertHosts& convert = PetConvertHosts::Instance();
  if (!convert.convertLotteryToken) convert.convertLotteryToken = [] { LotteryEggMgr::Instance().ConvertLotteryTokenReq(); };
  ApproachPorts& approach = ApproachPorts::Instance();
  if (!approach.showLotteryEgg) {
    approach.showLotteryEgg = [] {
      // The egg screen is found by its registered name; if there is none, the request is dropped.
      if (BaseUI* egg = UIMgr::Instance().GetUI("LotteryEggUI")) egg->SetVisible(true, false);
    };
  }
  LotteryActivityPorts& activity = LotteryActivityPorts::Instance();
  if (!activity.getActivityInfo) {
    activity.getActivityInfo = [](std::uint32_t atyType) -> std::optional<LotteryActivityInfo> {
      const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(atyType);
      // An activity that is not listed gives nullopt, which differs from one that is listed but
      // closed: that one returns a value with its open flag false.
      if (info == nullptr) return std::nullopt;
      // The values are matched to the struct's fields by position, so reordering the fields means
      // reordering this line.
      return LotteryActivityInfo{info->isopen(), info->param1(), info->param2(), info->starttimestamp(), info->endtimestamp()};
    };
  }
  if (!activity.getMsgAtyRwdItemList) {
    activity.getMsgAtyRwdItemList = [](std::uint32_t atyType, std::uint32_t atyRwdType) {
      std::vector<pb::MsgActivityRewardItem> out;
      for (const pb::MsgActivityRewardItem* item : ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(atyType, atyRwdType)) {
        // The items are copied because the pointers refer to messages of the activity manager,
        // whose list can be replaced later.
        out.push_back(*item);
      }
      return out;
    };
  }
  if (!activity.getAtyThingToRewardItem) activity.getAtyThingToRewardItem = &ActivityTool::GetAtyThingToRewardItem;
  static TokenRelay relay;
  LotteryEggMgr& egg = LotteryEggMgr::Instance();
  // Removing the static relay first keeps a repeated install from raising the success event twice.
  egg.OnTokenConvertSuccess.RemoveOwner(&relay);
  egg.OnTokenConvertSuccess.Add(&relay, &TokenRelay::OnSuccess);
}
