#pragma once
// What the icon bars and the context buttons ask of features not built yet: charge, activities,
// the seven-day and recruit events, berries, fishing, NPC talk, dropped items, scene-pet talks and
// fights, and the bag's item picker. Each is installed where the client is assembled; unset, it
// answers as an empty account would (no activity, events finished, no plot, no fishing, nothing
// to talk to) and the actions log that their feature is missing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/loop/singleton.h"
#include "core/util/event.h"

class ItemConfig;

// The region check of both icon bars: the current scene's region is a gym or a repetition.
bool InGymOrRepetition();
class SceneObject;

class MainIconHosts : public Singleton<MainIconHosts> {
 public:
  // ActivityInfoMgr.IsOpen(activity type).
  std::function<bool(std::int32_t)> isActivityOpen;
  // The script manager "OpenRankAtyMgr" answers "IsInAtyTime".
  std::function<bool()> isOpenRankAtyTime;
  // OpenServMgr.IsFinish.
  std::function<bool()> isOpenServFinish;
  // NewerRecruitMgr.GetTodayRwdItemList is not empty.
  std::function<bool()> hasNewerRecruitTodayRwd;
  // VipBuyUITool.ShowCharge.
  std::function<void()> showCharge;

  // NpcTalkMgr.TalkToNpc(npc, fromClick = true).
  std::function<void(SceneObject*)> talkToNpc;
  // DropItemMgr.PickDropItem.
  std::function<void(SceneObject*)> pickDropItem;
  // ScenePetTalkMgr.TalkToScenePet and ScenePetFightMgr.FightWithScenePet(pet, 0, 0).
  std::function<void(SceneObject*)> talkToScenePet;
  std::function<void(SceneObject*)> fightWithScenePet;

  // The plot's berryStage (BerrySoftSoilObject.GetBerrySoftSoilInfo); none for another object.
  std::function<std::optional<std::int32_t>(SceneObject*)> berryStage;
  // SelectItemUI.ShowUI(filter, onSelect).
  std::function<void(std::function<bool(const ItemConfig&)>, std::function<void(const ItemConfig&)>)> showSelectItem;

  // FishMgr: the cast and line requests (sent only when the manager allows them) and the rod.
  std::function<void()> fishReq;
  std::function<void()> fishActionReq;
  std::function<std::uint32_t()> getSelectRod;

  // Relays the owners raise: charge info arrived, a berry plot was pushed, the fishing area and
  // state changed.
  Event<> OnChargeInfoAction;
  Event<> OnBerryInfoSyncAction;
  Event<> OnEnterFishAreaAction;
  Event<> OnExitFishAreaAction;
  Event<> OnChangeFishInfoAction;
  Event<std::int32_t> OnChangeFishingStateAction;

  bool IsActivityOpen(std::int32_t _type) const { return isActivityOpen && isActivityOpen(_type); }
  bool IsOpenRankAtyTime() const { return isOpenRankAtyTime && isOpenRankAtyTime(); }
  bool IsOpenServFinish() const { return !isOpenServFinish || isOpenServFinish(); }
  bool HasNewerRecruitTodayRwd() const { return hasNewerRecruitTodayRwd && hasNewerRecruitTodayRwd(); }
  std::optional<std::int32_t> BerryStage(SceneObject* _obj) const { return berryStage ? berryStage(_obj) : std::nullopt; }
  std::uint32_t GetSelectRod() const { return getSelectRod ? getSelectRod() : 0u; }
};
