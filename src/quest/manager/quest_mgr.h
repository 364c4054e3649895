#pragma once
// The player's quests as the server pushes them: one record per quest, the quests each NPC gives
// and takes back, the accept, reward and NPC-command requests, the accept and complete movies, and
// the events the quest book, the guide and the reward fly-outs listen to. The server decides every
// state; the client sets one only when its accept is answered. Also the quest talk injector of the
// NPC talk manager. A game module on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/slot_dictionary.h"
#include "hotfix/adaptor/feature_interfaces/i_npc_talk_injector.h"
#include "net/manager/msg_sender.h"
#include "net/net_msg_action.h"
#include "proto/quest.pb.h"
#include "quest/manager/quest_info.h"
#include "quest/talk/quest_check_mgr.h"
#include "quest/talk/quest_npc_command_res_handler.h"

using QuestInfoDict = SlotDictionary<std::uint32_t, QuestInfoPtr>;
using NpcQuestDict = std::unordered_map<std::uint32_t, std::vector<std::uint32_t>>;
// Plays a movie and calls the action when it ends; empty, the movie talk manager plays it.
using QuestMoviePlayer = std::function<void(std::int32_t movieId, std::function<void()> endAction)>;

class QuestMgr : public Singleton<QuestMgr>, public IGameModule, public INpcTalkInjector {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  QuestInfoPtr GetQuestInfo(std::uint32_t _questId) const;
  std::vector<QuestInfoPtr> GetAllQuestInfo() const;
  QuestInfoPtr GetMainQuestInfo() const;
  std::uint32_t GetMainQuestId() const;
  bool IsQuestAcceped(std::uint32_t _questId) const;
  bool IsMainQuestFinished(std::uint32_t _questId) const;
  const NpcQuestDict& GetNpcGiverQuestDict() const { return npcGiverQuestDict; }
  const NpcQuestDict& GetNpcResponserQuestDict() const { return npcResponserQuestDict; }

  std::optional<std::vector<NpcTalkItem>> GetNpcTalkItems(std::uint32_t _npcId) override;
  void OnItemSelected(NpcObject* _npcObject, const TalkItemParam& _itemParam) override;

  void AcceptQuestReq(std::uint32_t _questId, std::uint32_t _npcGiverId);
  void GetQuestRewardReq(std::uint32_t _questId, std::uint32_t _npcId);
  void NpcCommandReq(eQuestTargetType _targetType, std::uint32_t _questId, std::uint32_t _npcId, std::uint32_t _param1,
                     std::uint32_t _param2);
  void CheckOpenUIReq(std::uint32_t _questId, std::uint32_t _uiType);
  // Through moviePlayer when set.
  void PlayMovie(std::int32_t _movieId, std::function<void()> _endAction);

  Event<> OnQuestSynchronizationDoneAction;
  Event<QuestInfoPtr> OnQuestChangeAction;
  Event<QuestInfoPtr> OnQuestAcceptAction;
  Event<QuestInfoPtr> OnQuestCompleteAction;
  Event<QuestInfoPtr> OnQuestFinishedAction;
  Event<const pb::MsgQuestGetRewardRes&> OnQuestRewardResAction;
  Event<std::uint32_t> OnNpcBindQustAction;
  Event<std::uint32_t, std::uint32_t> OnNpcQuestViewAction;

  MsgSender sender;
  QuestMoviePlayer moviePlayer;

 private:
  void OnQuestNpcGiverSync(NetMsgData _data);
  void OnQuestNpcResponserSync(NetMsgData _data);
  void OnAllAcceptedQuestSync(NetMsgData _data);
  void OnQuestStateSync(NetMsgData _data);
  void OnQuestTargetStateSync(NetMsgData _data);
  void OnQuestErrReturnSync(NetMsgData _data);
  void OnAcceptedQuestRes(NetMsgData _data);
  void OnCancelQuestRes(NetMsgData _data);
  void OnGetRewardQuestRes(NetMsgData _data);
  void OnQuestNpcCommandRes(NetMsgData _data);
  void OnDisConnec();

  void NpcBind(NpcQuestDict& _dict, std::uint32_t _npcId,
               const google::protobuf::RepeatedPtrField<pb::MsgQuestBaseInfo>& _infos);
  void ApplyState(const pb::MsgQuestStateSync& _sync);
  void ApplyAccept(const pb::MsgQuestAcceptQuestRes& _res);
  void HandleComplete(const QuestInfoPtr& _quest);
  void AcceptTalkCheck(const QuestInfo& _quest);
  void Tidy();

  QuestInfoDict questInfoDict;
  NpcQuestDict npcGiverQuestDict;
  NpcQuestDict npcResponserQuestDict;
  QuestNpcCommandResHandler npcCmdRes;
  QuestCheckMgr questCheckMgr;
};
