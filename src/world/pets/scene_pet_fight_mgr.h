#pragma once
// Which scene pets the server has put in fight state, and the one pet the player is engaged with
// from the fight command to the fight's end. While a pet is engaged the player cannot walk; until
// the pet's pre-fight line has been read the battle manager holds the battle back. A game module,
// a walk check and a fight check; main thread only.
#include <cstdint>
#include <vector>

#include "hotfix/adaptor/feature_interfaces/i_check_can_fight.h"
#include "core/loop/i_game_module.h"
#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "net/net_msg_action.h"
#include "proto/scene_pet.pb.h"

namespace pb {
class FightFinished;
}
class FightRoom;
class ScenePetObject;
class SceneObject;

class ScenePetFightMgr : public Singleton<ScenePetFightMgr>, public IGameModule, public ICheckCanWalk, public ICheckCanFight {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void FightWithScenePet(ScenePetObject* _scenePet, std::uint32_t _param1, std::uint32_t _param2);
  bool IsInFightState(std::uint32_t _objId) const;
  ScenePetObject* GetScenePetObject() const { return scenePetObject; }
  bool IsShowScenePetFightTalk() const { return isShowScenePetFightTalk; }
  const std::vector<std::uint32_t>& GetFightScenePetList() const { return fightScenePetList; }

  bool IsCanWalk() override { return scenePetObject == nullptr; }
  bool IsCanFight() override { return !isShowScenePetFightTalk; }

  void OnScenePetCommandResAction(const pb::MsgScenePetSelectCommandRes& _res);
  void OnFightFinishedAction(FightRoom* _room, const pb::FightFinished& _finished);

 private:
  void onFightStateRes(NetMsgData _data);
  void onDisConnecAction();
  void OnRemoveObjectAction(SceneObject* _object);
  void drop();

  ScenePetObject* scenePetObject = nullptr;
  std::vector<std::uint32_t> fightScenePetList;
  bool isShowScenePetFightTalk = false;
  bool initialised = false;
};
