/*
 * Answers what other subsystems ask about quests, stamina, daily tasks and the first pet, by
 * putting callbacks and small adapter objects into their port singletons. A slot is filled only
 * while it is empty, so one set earlier stays and a repeated call leaves it alone; the first-pet
 * query is the exception and is set on each call. The callbacks look their managers up when they
 * run, not when they are installed. The first-pet query answers 0 while no MiscMgr exists.
 */
#include "modules/client_quest_ports.h"

#include <memory>

#include "activity/daily/daily_mgr.h"
#include "activity/daily/daily_quest_page.h"
#include "activity/stamina/power_mgr.h"
#include "config/tables/npc_fight_config.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/reward/reward_fly_event_mgr.h"
#include "net/values/misc_mgr.h"
#include "npc/object/npc_event_tool.h"
#include "proto/achievement.pb.h"
#include "quest/achievement/achievement_mgr.h"
#include "quest/manager/quest_mgr.h"
#include "quest/talk/quest_tool.h"
#include "quest/ui/daily_quest_info_ui_module.h"
#include "quest/ui/quest_info_ui.h"
#include "quest/walk/quest_auto_walk_mgr.h"
#include "pet/ui/pet_screen_ports.h"
#include "ui/ui_mgr.h"
#include "world/walk/npc_in_the_way_hosts.h"

namespace {

class PowerStamina final : public IQuestStamina {
 public:
  // Equality is enough: with 30 power a cost of 30 passes and 31 does not.
  bool HasEnoughPower(std::uint32_t _cost) override { return PowerMgr::Instance().GetCurPowerValue() >= _cost; }
};

class DailyTaskRedPoints final : public IQuestDailySource {
 public:
  bool IsHaveTaskRedPoint() override { return DailyMgr::Instance().IsHaveTaskRedPoint(); }
};

// This function and the next hold no state, so several hosts can share their addresses for the
// life of the program.
bool IsQuestAcceped(std::uint32_t _id) { return QuestMgr::Instance().IsQuestAcceped(_id); }
bool IsMainQuestFinished(std::uint32_t _id) { return QuestMgr::Instance().IsMainQuestFinished(_id); }

}  // namespace

void InstallQuestPorts() {
  NpcInTheWayHosts& way = NpcInTheWayHosts::Instance();
  if (!way.isQuestAcceped) way.isQuestAcceped = &IsQuestAcceped;
  if (!way.isMainQuestFinished) way.isMainQuestFinished = &IsMainQuestFinished;
  NpcEventHosts& npcEvents = NpcEventHosts::Instance();
  if (!npcEvents.isQuestAcceped) npcEvents.isQuestAcceped = &IsQuestAcceped;
  if (!npcEvents.isMainQuestFinished) npcEvents.isMainQuestFinished = &IsMainQuestFinished;
  ApproachPorts& approach = ApproachPorts::Instance();
  if (!approach.isMainQuestFinished) approach.isMainQuestFinished = &IsMainQuestFinished;
  RewardFlyEventRoutes& fly = RewardFlyEventRoutes::Instance();
  if (!fly.questReward) {
    fly.questReward.subscribe = [](RewardFlyEventMgr& m) {
      // The Remove below has to name the same object and method as this Add to find the
      // subscription.
      QuestMgr::Instance().OnQuestRewardResAction.Add(&m, &RewardFlyEventMgr::OnQuestRewardResAction);
    };
    fly.questReward.unsubscribe = [](RewardFlyEventMgr& m) {
      // The instance is checked first, so a handler that unsubscribes after the quest manager has
      // gone does not call on it.
      if (QuestMgr::HasInstance()) QuestMgr::Instance().OnQuestRewardResAction.Remove(&m, &RewardFlyEventMgr::OnQuestRewardResAction);
    };
  }
  if (!fly.achieveReward) {
    // The answer carries the id alone; the fly-out reads the row's rewards from it.
    static engine::Event<std::uint32_t>::Token achieveToken = 0;
    fly.achieveReward.subscribe = [](RewardFlyEventMgr& m) {
      // The lambda holds m by reference, so the handler must unsubscribe before it is destroyed. A
      // lambda offers no object and method pair to match on, hence the token kept for Remove.
      achieveToken = AchievementMgr::Instance().OnGetRewardResAction.Add([&m](std::uint32_t _id) {
        pb::AchievementGetRewardRes res;
        res.set_id(_id);
        m.OnAchieveGetRewardResAction(res);
      });
    };
    fly.achieveReward.unsubscribe = [](RewardFlyEventMgr&) {
      if (AchievementMgr::HasInstance()) AchievementMgr::Instance().OnGetRewardResAction.Remove(achieveToken);
      // Cleared even when the manager is gone, so an old token is not handed to a later instance.
      achieveToken = 0;
    };
  }
  QuestFightPorts& fights = QuestFightPorts::Instance();
  if (!fights.IsStaminaFilled()) {
    // The port gets a plain pointer, so the object is static to outlive this call.
    static PowerStamina stamina;
    fights.SetStamina(&stamina);
  }
  PetScreenPorts& petScreens = PetScreenPorts::Instance();
  if (!petScreens.refreshQuestPetRedPoint) {
    petScreens.refreshQuestPetRedPoint = [] {
      // Only a book that exists: closing the pet screen never makes it.
      if (UIMgr::Instance().IsContainUI("QuestInfoUI")) {
        // The cast yields null if the name belongs to a screen of another type, and the refresh is
        // then skipped.
        if (auto* book = dynamic_cast<QuestInfoUI*>(UIMgr::Instance().GetUI("QuestInfoUI"))) book->RefreshPetInfoRedPoint();
      }
    };
  }
  QuestDailyPorts& daily = QuestDailyPorts::Instance();
  if (!daily.IsDailySourceFilled()) {
    static DailyTaskRedPoints source;
    daily.SetDailySource(&source);
  }
  if (!daily.makeDailyView) {
    daily.makeDailyView = [](engine::GameObject* page) -> std::unique_ptr<IQuestDailyView> { return std::make_unique<DailyQuestPage>(page); };
  }
  if (!fights.autoWalk) fights.autoWalk = [](std::uint32_t _questId) { QuestAutoWalkMgr::Instance().AutoWalk(_questId, true); };
  // The first pet as the server pushed it: the quest rows' partner rewards and the NPC battles'
  // relative pet ids read their slot from it.
  FirstPetCfgIdQuery::Instance().Set([] { return MiscMgr::HasInstance() ? MiscMgr::Instance().GetFirstPetCfgId() : 0u; });
}
