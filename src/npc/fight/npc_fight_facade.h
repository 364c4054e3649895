#pragma once
// NPC battles by request (the talk buttons, the NPC directory, the gain-approach screen, a
// quest): ask for the NPC's record, then start a normal battle or sweep it, and buy attempts. One
// request is pending at a time: the record must be of the NPC asked for, a second request while
// one is pending does nothing, and the record step listens once. A battle request for the same
// NPC within 10 game seconds is dropped. Static; its state lives in a singleton. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "core/loop/singleton.h"
#include "proto/npc.pb.h"

class NpcConfig;
class NpcFightConfig;

class NpcFightFacade {
 public:
  static constexpr float kRequestGuard = 10.0f;
  using TimesNotEnough = std::function<void(const pb::MsgNpcFightInfoRes&)>;

  static void FightNpc(const NpcConfig* _npcCfg);
  static void AutoFightNpc(const NpcConfig* _npcCfg, bool _isTen, bool _isShowPowerBuyUI, TimesNotEnough _onTimesNotEnough);
  static void OnNpcAutoFightResAction(const pb::MSgNpcAutoFightRes& _msgRes);
  static void BuyCnt(const NpcConfig* _npcCfg, const NpcFightConfig* _npcFightCfg, const pb::MsgNpcFightInfoRes* _msgNpcFightInfoRes);
  // The daily limit of the NPC's scene: 3 in an elite scene, 10 elsewhere; none without rows.
  static std::optional<std::uint32_t> DailyLimit(const NpcConfig& _npcCfg);
  static bool IsPending();
};

// The facade's request in progress.
class NpcFightFacadeState : public Singleton<NpcFightFacadeState> {
 public:
  ~NpcFightFacadeState();
  bool isAutoFight = false;
  bool isTen = false;
  bool isShowPowerBuyUI = false;
  NpcFightFacade::TimesNotEnough onTimesNotEnough;
  std::optional<std::uint32_t> npcConfigId;
  std::optional<std::uint32_t> pendingNpcCfgId;
  // When the pending request went out (game time): past the guard it is given up.
  float pendingSince = 0.0f;
  std::unordered_map<std::uint32_t, float> lastRequiredNpcTimeDict;
  bool subscribed = false;

  void Subscribe();
  void Unsubscribe();
  // The record step: on the record of the NPC asked for.
  void OnRecord(const pb::MsgNpcFightInfoRes& _res);
  // Gives the pending request up: its record will not come (a disconnect, or the guard passed).
  void ClearPending();
  // Gives up a request unanswered for longer than the guard.
  void ExpireStale();
  void OnDisconnect() { ClearPending(); }
};
