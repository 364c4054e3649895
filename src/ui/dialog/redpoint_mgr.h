#pragma once
// The marks that tell the player something new waits behind a menu entry, kept as a small tree:
// a leaf holds its stored flag, a parent is lit while any child is, and every stored change is
// announced so screens can show or hide their marks.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

enum class eRedpointType : std::int32_t {
  None = 0,
  Consortia = 10000,
  ConsortiaInfo = 10001,
  ConsortiaLevelUp = 10002,
  ConsortiaMember = 10003,
  ConsortiaApplyListUpdate = 10004,
  ConsortiaQuest = 10005,
  ConsortiaCanAcceptQuest = 10006,
  ConsortiaQuestCanGetReward = 10007,
  ConsortiaBoss = 10008,
  ConsortiaCanSummonBoss = 10009,
  ConsortiaCanFightBoss = 10010,
  ConsortiaRedPocket = 10011,
  ConsortiaRedPocketWelfare = 10012,
  ConsortiaRedPocketGet = 10013,
  ConsortiaBox = 10014,
  ConsortiaPray = 10015,
  ConsortiaTech = 10016,
  ConsortiaGym = 10017,
  ConsortiaPve = 10018,
  ConsortiaDonateBox = 10019,
  Bag = 11000,
  ItemSynthesizable = 11001,
  FragmentSynthesizable = 11002,
  Map = 12000,
  MapPetDexReward = 12001,
  ChallengeEntry = 12050,
  TownPatrol = 12100,
  TownPatrolNodeCouldOpen = 12101,
  TownPatrolEmptyNode = 12102,
  TownPatrolFullGains = 12103,
  TownPatrolFreeQuickFinish = 12104,
  TownPatrolEvent = 12105,
  Detective = 12200,
  DetectiveAchieveBaseCondition = 12201,
  DetectiveGCanRevieveReward = 12202,
  Festival = 12300,
  FestivalSuperServ = 12301,
  FestivalFreeExchange = 12302,
  FestivalRMBExchange = 12303,
  LuckWheel = 12400,
  ShinyPetCome = 12500,
};

class RedpointMgr : public Singleton<RedpointMgr>, public IGameModule {
 public:
  Event<eRedpointType, bool> OnChangeStateAction;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(RedpointMgr, Run);
  }

  // Stores and announces the value; with _includeParent the parents up the tree are recomputed,
  // stored and announced in turn.
  void SetValue(eRedpointType _type, bool _value, bool _includeParent);
  // A parent answers from its children (its own stored flag is not read); a leaf its stored flag.
  bool GetValue(eRedpointType _type) const;
  // Clears the direct children and then the type itself, without touching the parents.
  void DisableRedpoint(eRedpointType _type);
  // The first parent, in the order the tree was built, listing the type; None when there is none.
  eRedpointType GetParentType(eRedpointType _type) const;

 private:
  struct Relative {
    eRedpointType parent;
    std::vector<eRedpointType> children;
  };
  void AddRelative(eRedpointType parent, std::vector<eRedpointType> children);
  const std::vector<eRedpointType>* Children(eRedpointType type) const;

  std::unordered_map<eRedpointType, bool> redpointDict;
  // Built once and never shrunk before Release: the build order decides GetParentType.
  std::vector<Relative> relativeDict;
};
