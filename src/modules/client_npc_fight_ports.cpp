/*
 * Connects NPC fights to the quests, the gain-approach screen, the reward events and the fight
 * code's own needs, such as power, VIP level and diamonds. InstallNpcFightPorts fills the empty
 * slots of several shared port singletons with functions that forward to the managers, the fight
 * facade or a screen. Quest fights use a starter object in place of a function slot. A relay
 * brings the fight manager's record event back to the gain-approach screen, which asks for records
 * through one slot and reads them through another.
 */
#include "modules/client_npc_fight_ports.h"

#include <utility>

#include "activity/stamina/power_mgr.h"
#include "activity/stamina/stamina_screens.h"
#include "battle/ui/sweep_gain_approach_ui.h"
#include "config/tables/npc_config.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/reward/reward_event_handler.h"
#include "npc/fight/npc_fight_facade.h"
#include "npc/fight/npc_fight_mgr.h"
#include "npc/fight/npc_fight_ports.h"
#include "npc/manager/npc_mgr.h"
#include "npc/ui/world_npc_new_ui.h"
#include "quest/manager/quest_mgr.h"
#include "quest/talk/quest_tool.h"
#include "store/currency/currency_mgr.h"
#include "store/vip/vip_mgr.h"
#include "store/vip/vip_msg_box_ui_tool.h"
#include "world/objects/npc_object.h"

namespace {

// A quest's fight goes through the battle manager (a target's difficulty) or the facade.
class NpcQuestFightStarter final : public IQuestFightStarter {
 public:
  void FightWithNpc(NpcObject& _npc, std::uint32_t _difficulty, std::uint32_t _questTargetId) override {
    NpcFightMgr::Instance().FightWithNpc(&_npc, _difficulty, _questTargetId);
  }
  // The facade is given only the NPC's config, whereas the call above passes the object itself
  // along with the difficulty and the quest target.
  void FightNpc(NpcObject& _npc) override { NpcFightFacade::FightNpc(_npc.GetNpcConfig()); }
};

// The battle manager's record event, relayed to the gain-approach screen.
struct NpcFightInfoRelay {
  void OnNpcFightInfo() { ApproachPorts::Instance().OnNpcFightInfoAction.Invoke(); }
};

}  // namespace

void InstallNpcFightPorts() {
  QuestFightPorts& quests = QuestFightPorts::Instance();
  if (!quests.IsFightStarterFilled()) {
    // The ports receive a bare pointer, so the starter is static and stays alive after this
    // function returns.
    static NpcQuestFightStarter starter;
    quests.SetFightStarter(&starter);
  }

  ApproachPorts& approach = ApproachPorts::Instance();
  if (!approach.requireNpcFightInfo) approach.requireNpcFightInfo = [](std::uint32_t npc) { NpcMgr::Instance().RequireNpcFightInfo(npc); };
  if (!approach.getFightInfoRes) {
    approach.getFightInfoRes = [](std::uint32_t npc) { return NpcFightMgr::Instance().GetFightInfoRes(npc); };
  }
  if (!approach.autoFightNpc) {
    approach.autoFightNpc = [](std::uint32_t npc, bool multi, bool buyPower, std::function<void()> onNoCount) {
      NpcFightFacade::TimesNotEnough notEnough;
      // The facade's callback carries the fight record, which the approach screen does not need,
      // so it is dropped here. An empty onNoCount leaves notEnough empty too; wrapping it would
      // produce a callback that looks usable but throws when called.
      if (onNoCount) notEnough = [onNoCount = std::move(onNoCount)](const pb::MsgNpcFightInfoRes&) { onNoCount(); };
      NpcFightFacade::AutoFightNpc(NpcConfigMgr::Instance().GetConfig(npc), multi, buyPower, std::move(notEnough));
    };
  }
  if (!approach.showWorldNpcByCurrentMap) approach.showWorldNpcByCurrentMap = [] { WorldNpcNewUI::ShowByCurrentMap(); };
  if (!approach.showWorldNpcByNpc) approach.showWorldNpcByNpc = [](std::uint32_t npc) { WorldNpcNewUI::ShowByNpcConfigId(npc); };
  if (!approach.buyCnt) {
    // The NPC id selects both the config row and the fight record, while the second id selects the
    // fight's own row.
    approach.buyCnt = [](std::uint32_t npc, std::uint32_t fightCfgId) {
      const NpcConfig* row = NpcConfigMgr::Instance().GetConfig(npc);
      const NpcFightConfig* fight = NpcFightConfigMgr::Instance().GetConfig(fightCfgId);
      NpcFightFacade::BuyCnt(row, fight, NpcFightMgr::Instance().GetFightInfoRes(npc));
    };
  }
  // Added again after a reset of the managers, never twice.
  static NpcFightInfoRelay relay;
  // The same static relay is removed and then added, so a repeated install leaves one subscription
  // and one event for each record.
  NpcFightMgr::Instance().OnNpcFightInfoAction.Remove(&relay, &NpcFightInfoRelay::OnNpcFightInfo);
  NpcFightMgr::Instance().OnNpcFightInfoAction.Add(&relay, &NpcFightInfoRelay::OnNpcFightInfo);

  RewardEventRoutes& routes = RewardEventRoutes::Instance();
  if (!routes.npcAutoFight) {
    // The route is a pair: the first function subscribes a reward handler, the second unsubscribes
    // it. Both must name the same event and method, or the handler would stay subscribed.
    routes.npcAutoFight = {
        [](RewardEventHandler& h) { NpcMgr::Instance().OnNpcAutoFightResAction.Add(&h, &RewardEventHandler::OnNpcAutoFightResAction); },
        [](RewardEventHandler& h) {
          // A handler may be released after the NPC manager is gone. The test avoids calling
          // Instance() in that case, when there is nothing left to unsubscribe from.
          if (NpcMgr::HasInstance()) NpcMgr::Instance().OnNpcAutoFightResAction.Remove(&h, &RewardEventHandler::OnNpcAutoFightResAction);
        }};
  }
  if (!routes.npcAutoFightRes) routes.npcAutoFightRes = &NpcFightFacade::OnNpcAutoFightResAction;

  NpcFightPorts& ports = NpcFightPorts::Instance();
  if (!ports.isMainQuestFinished) {
    ports.isMainQuestFinished = [](std::uint32_t quest) { return QuestMgr::Instance().IsMainQuestFinished(quest); };
  }
  if (!ports.isQuestTargetFinished) {
    // The answer has three states: nullopt if the quest manager has no info, otherwise true or
    // false for the target.
    ports.isQuestTargetFinished = [](std::uint32_t quest, std::uint32_t target) -> std::optional<bool> {
      const QuestInfoPtr info = QuestMgr::Instance().GetQuestInfo(quest);
      if (info == nullptr) return std::nullopt;
      // The id is compared first, so info that belongs to another quest gives false and its
      // targets are not consulted. Asked for quest 7, an info with questId 8 yields false, not
      // nullopt.
      return info->questId == quest && info->IsQuestTargetFinish(target);
    };
  }
  if (!ports.closeWorldNpc) {
    ports.closeWorldNpc = [] {
      // The screen is closed only if it exists and is visible.
      if (WorldNpcNewUI* ui = WorldNpcNewUI::Instance(); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    };
  }
  if (!ports.curPower) ports.curPower = [] { return PowerMgr::Instance().GetCurPowerValue(); };
  if (!ports.showBuyPower) {
    ports.showBuyPower = [] {
      if (BuyPowerUI* buy = BuyPowerUI::Instance()) buy->SetVisible(true, false);
    };
  }
  if (!ports.vipLevel) ports.vipLevel = [] { return VipMgr::Instance().GetCurVipType(); };
  if (!ports.showVipMsgBox) ports.showVipMsgBox = &VipMsgBoxUITool::ShowVipMsgBox;
  if (!ports.diamonds) ports.diamonds = [] { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond); };
  if (!ports.showSweepResult) {
    ports.showSweepResult = [](const std::vector<std::vector<RewardItem>>& rewards, std::function<void()> onAgain) {
      SweepGainApproachUI* ui = SweepGainApproachUI::Instance();
      // Without the sweep screen the rewards are not shown, and onAgain is dropped without being
      // called.
      if (ui == nullptr) return;
      // A single batch is shown through the overload for one flat reward list. With two or more
      // batches, or none, the whole nested list is passed on.
      if (rewards.size() == 1) {
        ui->ShowUI(rewards.front(), std::move(onAgain));
      } else {
        ui->ShowUI(rewards, std::move(onAgain));
      }
    };
  }
}
