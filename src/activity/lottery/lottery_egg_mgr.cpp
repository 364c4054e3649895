/*
 * Each request is sent and forgotten: the draw and both conversions go out as messages, and the
 * replies come back through handlers that Init registers. A handler parses its reply, drops it if
 * that fails or, for draws and token conversions, if it is a refusal, and otherwise passes the
 * content to its event, where the egg screen listens. The reward preview is separate from the
 * network and sorts an activity's entries into rarity tabs.
 */
#include "activity/lottery/lottery_egg_mgr.h"

#include <array>
#include <string>

#include "activity/lottery/lottery_activity_ports.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void LotteryEggMgr::Init() {
  HOTFIX_VOID(LotteryEggMgr, Init);
  // Release leaves them: a second Init must not add them twice.
  if (registered) return;
  registered = true;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_LOTTERYEGG_DRAW_RES, this, &LotteryEggMgr::onDrawRes);
  net.RegMsgAction(MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES, this, &LotteryEggMgr::onConvertEggPointRes);
  net.RegMsgAction(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES, this, &LotteryEggMgr::onConvertLotteryToken);
}

// Checks nothing itself: LotteryEggUI::LotteryEggReq has settled activity, price and points before
// it lets this run.
void LotteryEggMgr::DrawReq(std::uint32_t eggType, bool isTen) {
  HOTFIX_VOID(LotteryEggMgr, DrawReq, eggType, isTen);
  pb::MsgLotteryEggDrawReq req;
  req.set_drawtype(eggType);
  req.set_istendraw(isTen);
  NetMgr::Instance().SendMsg(MSG_LOTTERYEGG_DRAW_REQ, req);
}

void LotteryEggMgr::ConvertEggPointReq(std::uint32_t number) {
  HOTFIX_VOID(LotteryEggMgr, ConvertEggPointReq, number);
  pb::MsgLotteryEggConvertEggPointReq req;
  req.set_convertnumber(number);
  NetMgr::Instance().SendMsg(MSG_LOTTERYEGG_CONVERT_EGGPOINT_REQ, req);
}

void LotteryEggMgr::ConvertLotteryTokenReq() {
  HOTFIX_VOID(LotteryEggMgr, ConvertLotteryTokenReq);
  NetMgr::Instance().SendMsg(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ, pb::MsgLotteryEggConvertLotteryTokenReq());
}

std::vector<RewardPreviewUIData> LotteryEggMgr::GetPreviewDataList(std::uint32_t eggType) const {
  static constexpr std::array<const char*, 5> kTabNames{"Secret", "Legend", "Unique", "Rare", "Normal"};
  std::array<RewardPreviewUIData, 5> tabs;
  // The subtraction in the title key needs this check, as an unsigned type below 30 would wrap.
  // Type 32 gives "LotteryEggMgr_2"; an unknown type goes on with an empty title.
  const bool known = eggType >= lottery_activity::eATYT_PetLotteryEgg && eggType <= lottery_activity::eATYT_PerfectLotteryEgg;
  if (!known) ELOG_WARN("lottery: reward preview asked for activity type {}, not an egg machine", eggType);
  const std::string title =
      known ? MsgCfgTool::GetMsgByMsgId("LotteryEggMgr_" + std::to_string(eggType - lottery_activity::eATYT_PetLotteryEgg))
            : std::string();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    tabs[i].tabName = kTabNames[i];
    tabs[i].titleName = title;
    tabs[i].atyType = static_cast<std::int32_t>(eggType);
  }
  for (const pb::MsgActivityRewardItem& item : LotteryActivityPorts::Instance().RewardItems(eggType, 0)) {
    const float rarity = item.condition1();
    // Negated so that a NaN rarity is skipped too; a value outside 1 to 5 could index past the
    // array below.
    if (!(rarity >= 1.0f && rarity <= 5.0f)) continue;
    // Rarity 5 lands in tab 0, "Secret", and 1 in tab 4, "Normal"; a fraction is cut, so 4.7
    // counts as 4.
    tabs[5 - static_cast<int>(rarity)].rewardItems.push_back(item);
  }
  std::vector<RewardPreviewUIData> out;
  for (auto& tab : tabs) {
    if (!tab.rewardItems.empty()) out.push_back(std::move(tab));
  }
  return out;
}

void LotteryEggMgr::onDrawRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgLotteryEggDrawRes>(data, "lottery", "egg draw reply");
  if (!res) return;
  // A draw without numbers is the server's refusal: nothing was drawn, so nothing is revealed.
  if (res->randnumber_size() == 0) return;
  OnDrawResAction.Invoke(*res);
}

void LotteryEggMgr::onConvertEggPointRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgLotteryEggConvertEggPointRes>(data, "lottery", "point conversion reply");
  if (!res) return;
  // A count of 0 is passed on as well, unlike in the other two handlers; the top bar ignores the
  // number and rereads the balance.
  OnConvertResAction.Invoke(res->convertnumber());
}

void LotteryEggMgr::onConvertLotteryToken(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgLotteryEggConvertLotteryTokenRes>(data, "lottery", "token conversion reply");
  if (!res) return;
  // No diamonds is the server's refusal: no reward window for a conversion that did not happen.
  if (res->getdiamond() == 0) return;
  OnTokenConvertSuccess.Invoke(res->getdiamond());
}
