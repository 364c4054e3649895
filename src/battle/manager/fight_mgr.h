#pragma once
// The battle manager: takes the server's battle messages, owns the one current battle room,
// orders the server's results with their playback (state messages wait while playbacks run,
// results wait while a show runs, the end waits for the last result, a death choice waits for
// the running playback), switches into the battle stage and back, and raises the battle events.
// A game module, registered just before the start process so its listeners run first. Main
// thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "battle/define/fight_define.h"
#include "battle/manager/i_fight_module.h"
#include "core/loop/i_game_module.h"
#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/fight.pb.h"

class FightRoom;
class ICheckCanFight;
class PetObject;

class FightMgr : public Singleton<FightMgr>, public IGameModule, public ICheckCanWalk, public ICheckChangeScene {
 public:
  // Where a PvP battle's playback speed is read (default 1).
  static constexpr const char* kSpeedKey = "FIGHT_ADD_SPEED_VALUE";
  static constexpr std::int32_t kPvpSpeed = 2;

  FightMgr();
  ~FightMgr() override;

  void Init() override;
  void Run() override;
  void Release() override;

  Event<> OnGetStartFightMsg;
  Event<> OnPreStartFightAction;
  Event<> OnStartFightAction;
  Event<eFightRoomState> OnSwitchRoomStateAction;
  Event<> OnReadyUseCommandAction;
  Event<> OnSelectDeathPetAction;
  Event<FightRoom*, const pb::FightFinished&> OnFinishedAction;
  Event<> OnEndFightAction;
  // A pet's hit points changed as a round is staged; the plates follow.
  Event<const PetObject*> OnPetChangeHPAction;
  // Raised by the room's RoundCounter with the new count.
  Event<std::uint32_t> OnBigRoundTurned;

  // The feature module of type T, registered at construction; none for an unknown type.
  template <class T>
  T* GetFightModule() const {
    for (const auto& m : fightModuleList) {
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    }
    return nullptr;
  }

  // None while no battle runs.
  FightRoom* GetFightRoom() const { return fightRoom.get(); }
  const pb::FightBegin& GetFightBein() const { return msgBegin; }
  bool IsInFight() const { return fightRoom != nullptr; }
  bool IsCanWalk() override { return fightRoom == nullptr; }
  bool IsCanChangeScene() override { return !IsInFight(); }
  void RegCheckCanFight(ICheckCanFight* _check);
  void UnRegCheckCanFight(ICheckCanFight* _check);
  bool IsCheckCanFight() const;
  std::uint32_t GetSelectOurFightIndex() const { return selectOurPetIndex; }
  std::uint32_t GetSelectTargetFightIndex() const { return selectTargetPetIndex; }
  // The end-of-battle steps: the finished event, the learned skills, the way back to the world.
  void FightFinshed();
  // Switches to the walk manager's current world scene (after a battle, or when one is left).
  static void ReturnToWorldScene();
  // Playing speed for the battle now running: a PvP battle plays at 2 without storing it.
  std::int32_t GetPlaySpeed() const;

  // Takes the room made from a begin message; the room held before is released first.
  void SetFightRoom(std::unique_ptr<FightRoom> _room);
  // Releases the room and forgets it.
  void ReleaseFightRoom();

  // Message handlers (raw bodies from the network manager).
  void OnFightBegin(NetMsgData _bytes);
  void OnFightRoundChangeInfoSync(NetMsgData _bytes);
  void OnSwitchStateSync(NetMsgData _bytes);
  void OnFightCommandResultSync(NetMsgData _bytes);
  void OnWaitChoosePetDeathSync(NetMsgData _bytes);
  void OnFightPetDeathChooseRes(NetMsgData _bytes);
  void OnFightSurgeRes(NetMsgData _bytes);
  void OnFightFinished(NetMsgData _bytes);

  // Raised by the start process once the server confirmed the battle scene.
  void OnEnterFightStage();
  std::uint32_t GetUnRoundCommandIndex() const { return unRoundCommandIndex; }
  bool IsReadyUseCommand() const { return isReadyUseCommand; }
  void ClearReadyUseCommand() { isReadyUseCommand = false; }

 private:
  void applySwitchState(const pb::FightSwitchStateSync& _sync);
  void handleCommandResult(const pb::FightCommandResultSync& _sync);
  void onRoundPlaybackEnd(FightRoom* _room, bool _deathChoice);
  void releaseUnRound();
  // A playback that holds back the next command selection has started.
  void holdSelection();
  const pb::FightFinished* getMsgFightFinished() const;
  void onSwitchGameStageSuccess(eGameStage _current, eGameStage _last);
  void onDisConnec();
  bool isCurrent(const FightRoom* _room) const { return _room != nullptr && _room == fightRoom.get(); }

  // Feature modules in their fixed order: waiting, PvP.
  std::vector<std::unique_ptr<IFightModule>> fightModuleList;
  std::unique_ptr<FightRoom> fightRoom;
  pb::FightBegin msgBegin;
  std::optional<pb::FightFinished> msgFightFinished;
  bool isRoundHandleFinished = true;
  bool isPetDeathSelect = false;
  std::uint32_t unRoundCommandIndex = 0;
  std::vector<ICheckCanFight*> checkCanFightList;
  bool isEnterScene = false;
  std::uint32_t selectOurPetIndex = 1;
  std::uint32_t selectTargetPetIndex = 1;
  std::deque<pb::FightSwitchStateSync> switchStateTempList;
  std::deque<pb::FightCommandResultSync> cmdRsltSyncTempList;
  // A command-selection state waits for the playbacks; at most one waits at a time.
  std::optional<pb::FightSwitchStateSync> pendingSelect;
  bool waitingSelectShow = false;
  bool isReadyUseCommand = false;
  bool initialised = false;
};
