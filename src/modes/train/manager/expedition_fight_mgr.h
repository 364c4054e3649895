#pragma once
// The train challenge's fights while a run is in the fight scene: the period's row and the NPC
// ladder of the run's period and difficulty the server named, which NPCs count as beaten by the
// pass level, the next NPC, and the player's automatic-battle setting. Fight results and the quit
// reply are raised for the run driver and the script layer. A game module on the main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/expedition_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/expedition.pb.h"

class ExpeditionFightMgr : public Singleton<ExpeditionFightMgr>, public IGameModule {
 public:
  using NpcCfgList = std::vector<const ExpeditionNpcConfig*>;

  // The ladder handed out is the manager's own: clear empties it for every holder, and the next
  // fight-scene push makes a new one.
  Event<const std::shared_ptr<NpcCfgList>&> OnExpeditionFightStartAction;
  Event<const pb::MsgExpeditionFightResultSync&> OnFightResultAction;
  Event<> OnQuitFightAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsInFight() const { return expeditionCfg != nullptr; }
  bool IsFinished() const { return isFinished; }
  void SetFinished(bool _isFinished) { isFinished = _isFinished; }
  bool IsAutoFight() const;
  const ExpeditionConfig* GetExpeditionCfg() const { return expeditionCfg; }
  const std::shared_ptr<NpcCfgList>& GetNpcCfgList() const { return expeditionNpcCfgList; }
  // The ladder's first row at the pass level + 1, or null.
  const ExpeditionNpcConfig* GetNextNpcCfg() const;
  bool IsWinNpc(std::uint32_t _npcCfgId) const;
  void clear();

 private:
  void onExpeditionBattleRes(NetMsgData _data);
  void onExpeditionContinueBattleRes(NetMsgData _data);
  void onExpeditionQuitBattleRes(NetMsgData _data);
  void onEnterFightSceneSync(NetMsgData _data);
  void onFightResultSync(NetMsgData _data);
  void onFightNpcRes(NetMsgData _data);
  void OnDisConnecAction();

  const ExpeditionConfig* expeditionCfg = nullptr;
  std::shared_ptr<NpcCfgList> expeditionNpcCfgList = std::make_shared<NpcCfgList>();
  bool isFinished = false;
};
