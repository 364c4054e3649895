/*
 * Keeps one shared QuestInfo per quest id and turns server pushes into changes of those records,
 * followed by events. NPC syncs, the full sync and accept answers can create records; a state sync
 * only changes one already held. ApplyState and ApplyAccept do their work at once or as the end
 * action of a movie, and both run Tidy before the change event. Requests only send a message and
 * leave the records alone until an answer or sync arrives.
 */
#include "quest/manager/quest_mgr.h"

#include <utility>

#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "npc/talk/movie_talk_mgr.h"
#include "npc/talk/npc_talk_mgr.h"
#include "proto/msg_types.h"
#include "quest/talk/quest_target_talk_tool.h"
#include "quest/talk/quest_tool.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace {

std::shared_ptr<const QuestConfig> QuestRow(std::uint32_t _questId) {
  auto row = QuestConfigMgr::Instance().GetSharedConfig(_questId);
  if (row == nullptr) ELOG_WARN("quests: no quest row {}", _questId);
  return row;
}

std::shared_ptr<const QuestTargetConfig> TargetRow(std::uint32_t _targetId) {
  auto row = QuestTargetConfigMgr::Instance().GetSharedConfig(_targetId);
  if (row == nullptr) ELOG_WARN("quests: no quest target row {}", _targetId);
  return row;
}

bool IsDone(eQuestStatus _status) { return _status == eQuestStatus::eQS_Over || _status == eQuestStatus::eQS_Complete; }

// Reads the target slots, so it is false until they are filled. It steers both the completion
// movie and the reward request in HandleComplete.
bool HasHandInTarget(const QuestInfo& _quest) {
  return _quest.IsHaveGivePetQuest() || _quest.IsHaveQuestTargetType(eQuestTargetType::eQTT_GiveNpcEgg) ||
         _quest.IsHaveGiveRuneQuest();
}

}  // namespace

// Each message registered here has its counterpart in Release; a handler added to one list has to
// be added to the other.
void QuestMgr::Init() {
  HOTFIX_VOID(QuestMgr, Init);
  questCheckMgr.Init();
  NpcTalkMgr::Instance().RegInjector(this);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_QUEST_NPC_GIVER_SYNC, this, &QuestMgr::OnQuestNpcGiverSync);
  net.RegMsgAction(MSG_QUEST_NPC_RESPONSER_SYNC, this, &QuestMgr::OnQuestNpcResponserSync);
  net.RegMsgAction(MSG_QUEST_ACCEPTED_QUEST_SYNC, this, &QuestMgr::OnAllAcceptedQuestSync);
  net.RegMsgAction(MSG_QUEST_QUEST_STATE_SYNC, this, &QuestMgr::OnQuestStateSync);
  net.RegMsgAction(MSG_QUEST_QUEST_TARGET_STATE_SYNC, this, &QuestMgr::OnQuestTargetStateSync);
  net.RegMsgAction(MSG_QUEST_ERR_RETURN, this, &QuestMgr::OnQuestErrReturnSync);
  net.RegMsgAction(MSG_QUEST_ACCEPT_QUEST_RES, this, &QuestMgr::OnAcceptedQuestRes);
  net.RegMsgAction(MSG_QUEST_CANCEL_QUEST_RES, this, &QuestMgr::OnCancelQuestRes);
  net.RegMsgAction(MSG_QUEST_GET_REWARD_RES, this, &QuestMgr::OnGetRewardQuestRes);
  net.RegMsgAction(MSG_QUEST_NPC_COMMAND_RES, this, &QuestMgr::OnQuestNpcCommandRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &QuestMgr::OnDisConnec);
}

void QuestMgr::Release() {
  HOTFIX_VOID(QuestMgr, Release);
  questCheckMgr.Release();
  // HasInstance is asked first because the other singletons may already be gone at shutdown.
  if (NpcTalkMgr::HasInstance()) NpcTalkMgr::Instance().UnRegInjector(this);
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_QUEST_NPC_GIVER_SYNC, this, &QuestMgr::OnQuestNpcGiverSync);
    net.UnRegMsgAction(MSG_QUEST_NPC_RESPONSER_SYNC, this, &QuestMgr::OnQuestNpcResponserSync);
    net.UnRegMsgAction(MSG_QUEST_ACCEPTED_QUEST_SYNC, this, &QuestMgr::OnAllAcceptedQuestSync);
    net.UnRegMsgAction(MSG_QUEST_QUEST_STATE_SYNC, this, &QuestMgr::OnQuestStateSync);
    net.UnRegMsgAction(MSG_QUEST_QUEST_TARGET_STATE_SYNC, this, &QuestMgr::OnQuestTargetStateSync);
    net.UnRegMsgAction(MSG_QUEST_ERR_RETURN, this, &QuestMgr::OnQuestErrReturnSync);
    net.UnRegMsgAction(MSG_QUEST_ACCEPT_QUEST_RES, this, &QuestMgr::OnAcceptedQuestRes);
    net.UnRegMsgAction(MSG_QUEST_CANCEL_QUEST_RES, this, &QuestMgr::OnCancelQuestRes);
    net.UnRegMsgAction(MSG_QUEST_GET_REWARD_RES, this, &QuestMgr::OnGetRewardQuestRes);
    net.UnRegMsgAction(MSG_QUEST_NPC_COMMAND_RES, this, &QuestMgr::OnQuestNpcCommandRes);
  }
  if (LoginEventsHost::HasInstance()) LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &QuestMgr::OnDisConnec);
}

// The shared pointer is copied out, so the caller's record survives a later Tidy or disconnect.
// Null for an unknown id.
QuestInfoPtr QuestMgr::GetQuestInfo(std::uint32_t _questId) const {
  const QuestInfoPtr* found = questInfoDict.Find(_questId);
  return found == nullptr ? nullptr : *found;
}

std::vector<QuestInfoPtr> QuestMgr::GetAllQuestInfo() const { return questInfoDict.Values(); }

// Walks the whole dictionary without stopping, so the last main-line record in its order wins. A
// non-null result has a config row, which IsMainQuestFinished relies on.
QuestInfoPtr QuestMgr::GetMainQuestInfo() const {
  QuestInfoPtr main;
  for (const auto& [id, quest] : questInfoDict) {
    if (quest->questCfg != nullptr && quest->questCfg->QuestType == eQuestType::eQT_MainLine) main = quest;
  }
  return main;
}

std::uint32_t QuestMgr::GetMainQuestId() const {
  const QuestInfoPtr main = GetMainQuestInfo();
  return main == nullptr ? 0 : main->questId;
}

bool QuestMgr::IsQuestAcceped(std::uint32_t _questId) const {
  const QuestInfoPtr quest = GetQuestInfo(_questId);
  return quest != nullptr && quest->questStatus == eQuestStatus::eQS_InComplete;
}

// Relies on main-line ids rising with progress. With main quest 120 held, 110 is finished, 130 is
// not, and 120 is finished only in status Complete. An id without a row or of another quest type
// gives false; with no main-line record held, any main-line id counts as finished.
bool QuestMgr::IsMainQuestFinished(std::uint32_t _questId) const {
  const QuestConfig* row = QuestConfigMgr::Instance().GetConfig(_questId);
  if (row == nullptr || row->QuestType != eQuestType::eQT_MainLine) return false;
  const QuestInfoPtr main = GetMainQuestInfo();
  if (main == nullptr) return true;
  const std::uint32_t mainId = main->questCfg->ID;
  return _questId < mainId || (_questId == mainId && main->questStatus == eQuestStatus::eQS_Complete);
}

std::optional<std::vector<NpcTalkItem>> QuestMgr::GetNpcTalkItems(std::uint32_t _npcId) {
  return QuestTargetTalkTool::GetListNpcTalkItem(_npcId, questInfoDict, npcGiverQuestDict, npcResponserQuestDict);
}

void QuestMgr::OnItemSelected(NpcObject* _npcObject, const TalkItemParam& _itemParam) {
  if (_npcObject == nullptr) return;
  QuestTargetTalkTool::OnQuestItemSelected(*_npcObject, _itemParam,
                                           [](const QuestInfoPtr& quest, bool isAccept) { QuestTool::HandleFight(quest, isAccept); });
}

// Only sends. The record changes once the answer reaches OnAcceptedQuestRes, so IsQuestAcceped
// keeps its old result until then.
void QuestMgr::AcceptQuestReq(std::uint32_t _questId, std::uint32_t _npcGiverId) {
  pb::MsgQuestAcceptQuestReq req;
  req.set_questid(_questId);
  req.set_npcgiverid(_npcGiverId);
  SendMsgThrough(sender, MSG_QUEST_ACCEPT_QUEST_REQ, req);
}

void QuestMgr::GetQuestRewardReq(std::uint32_t _questId, std::uint32_t _npcId) {
  pb::MsgQuestGetRewardReq req;
  req.set_questid(_questId);
  req.set_npcid(_npcId);
  SendMsgThrough(sender, MSG_QUEST_GET_REWARD_REQ, req);
}

void QuestMgr::NpcCommandReq(eQuestTargetType _targetType, std::uint32_t _questId, std::uint32_t _npcId, std::uint32_t _param1,
                             std::uint32_t _param2) {
  pb::MsgQuestNpcCommandReq req;
  req.set_questtargettype(static_cast<std::uint32_t>(_targetType));
  req.set_questid(_questId);
  req.set_npcid(_npcId);
  req.set_param1(_param1);
  req.set_param2(_param2);
  SendMsgThrough(sender, MSG_QUEST_NPC_COMMAND_REQ, req);
}

void QuestMgr::CheckOpenUIReq(std::uint32_t _questId, std::uint32_t _uiType) {
  pb::MsgQuestCheckOpenUIReq req;
  req.set_questid(_questId);
  req.set_uitype(_uiType);
  SendMsgThrough(sender, MSG_QUEST_CHECKOPENUI_REQ, req);
}

// Shared by the giver and responder syncs, which differ in the dictionary they pass. Ids are added
// to the NPC's list and not taken out here; an empty sync still creates the NPC's entry through
// operator[].
void QuestMgr::NpcBind(NpcQuestDict& _dict, std::uint32_t _npcId,
                       const google::protobuf::RepeatedPtrField<pb::MsgQuestBaseInfo>& _infos) {
  std::vector<std::uint32_t>& list = _dict[_npcId];
  for (const pb::MsgQuestBaseInfo& info : _infos) {
    // A repeated sync must not list a quest twice. The id is stored before the row lookup, so a
    // list may name a quest without a record, and GetQuestInfo then returns null.
    if (std::find(list.begin(), list.end(), info.questid()) == list.end()) list.push_back(info.questid());
    // A held record is updated in place, which keeps its config row and target progress and
    // reaches everyone sharing the pointer.
    if (QuestInfoPtr* held = questInfoDict.Find(info.questid())) {
      QuestInfo& quest = **held;
      quest.questStatus = static_cast<eQuestStatus>(info.queststatus());
      quest.updateTime = info.updatetime();
      quest.npcGiverId = info.npcgiverid();
      quest.npcResponserId = info.npcresponserid();
      continue;
    }
    auto row = QuestRow(info.questid());
    if (row == nullptr) continue;
    auto quest = std::make_shared<QuestInfo>();
    quest->questId = info.questid();
    quest->questStatus = static_cast<eQuestStatus>(info.queststatus());
    quest->questCfg = std::move(row);
    quest->updateTime = info.updatetime();
    quest->npcGiverId = info.npcgiverid();
    quest->npcResponserId = info.npcresponserid();
    questInfoDict.Add(quest->questId, quest);
  }
  OnNpcBindQustAction.Invoke(_npcId);
}

void QuestMgr::OnQuestNpcGiverSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgQuestNpcGiverSync>(_data, "quests", "giver sync");
  if (msg) NpcBind(npcGiverQuestDict, msg->npcid(), msg->questnpcgiverinfo());
}

void QuestMgr::OnQuestNpcResponserSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgQuestNpcResponserSync>(_data, "quests", "responder sync");
  if (msg) NpcBind(npcResponserQuestDict, msg->npcid(), msg->questnpcresponserinfo());
}

void QuestMgr::OnAllAcceptedQuestSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgQuestAcceptedQuestSync>(_data, "quests", "accepted quest sync");
  if (!msg) return;
  for (const pb::MsgQuestInfo& entry : msg->questinfolist()) {
    const pb::MsgQuestBaseInfo& base = entry.baseinfo();
    auto row = QuestRow(base.questid());
    if (row == nullptr) continue;
    QuestInfoPtr quest = GetQuestInfo(base.questid());
    if (quest == nullptr) {
      quest = std::make_shared<QuestInfo>();
      questInfoDict.Add(base.questid(), quest);
    }
    quest->questId = base.questid();
    quest->questCfg = std::move(row);
    quest->questStatus = static_cast<eQuestStatus>(base.queststatus());
    quest->updateTime = base.updatetime();
    quest->npcGiverId = base.npcgiverid();
    quest->npcResponserId = base.npcresponserid();
    if (entry.questtarget_size() > static_cast<int>(kQuestTargetMaxCount)) {
      ELOG_WARN("quests: quest {} sent {} targets, the first {} kept", base.questid(), entry.questtarget_size(), kQuestTargetMaxCount);
    }
    // Slot i holds the target sent at position i, and OnQuestTargetStateSync later addresses it by
    // that index. A target without a row is therefore skipped, not closed up: if the second of
    // three has none, the others still go to slots 0 and 2.
    for (int i = 0; i < entry.questtarget_size() && i < static_cast<int>(kQuestTargetMaxCount); ++i) {
      const pb::MsgQuestTargetStatus& status = entry.questtarget(i);
      auto targetRow = TargetRow(status.questtargetid());
      if (targetRow == nullptr) continue;
      quest->targetInfo[static_cast<std::size_t>(i)] =
          QuestTargetInfo{status.questtargetid(), std::move(targetRow), status.currentcount(), status.iscompleted()};
    }
    // Comes after the slots are filled because HandleComplete looks at the target types.
    if (IsDone(quest->questStatus)) HandleComplete(quest);
  }
  OnQuestSynchronizationDoneAction.Invoke();
}

// Only a Complete status can wait for a movie; other statuses are applied at once. A sync for a
// quest without a record is dropped.
void QuestMgr::OnQuestStateSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgQuestStateSync>(_data, "quests", "state sync");
  if (!msg) return;
  const QuestInfoPtr quest = GetQuestInfo(msg->questnpcinfo().questid());
  if (quest == nullptr) return;
  if (static_cast<eQuestStatus>(msg->questnpcinfo().queststatus()) == eQuestStatus::eQS_Complete) {
    const auto row = QuestRow(quest->questId);
    if (row == nullptr) return;
    // Given a movie id above 0, the movie plays if the row names no responder NPC or the quest has
    // a hand-in target. A quest with a responder and only talk targets goes straight to
    // ApplyState.
    if (row->CompleteMovieId > 0 && !(row->ResponseNpcCfg != nullptr && !HasHandInTarget(*quest))) {
      // Applied when the movie ends, to the record as it is then.
      PlayMovie(row->CompleteMovieId, [this, sync = *msg] { ApplyState(sync); });
      return;
    }
  }
  ApplyState(*msg);
}

void QuestMgr::ApplyState(const pb::MsgQuestStateSync& _sync) {
  // Looked up again, since the record may have been removed while a movie played.
  const QuestInfoPtr quest = GetQuestInfo(_sync.questnpcinfo().questid());
  if (quest == nullptr) return;
  const QuestStateNpcs npcs = ReadQuestStateNpcs(_sync);
  quest->questStatus = static_cast<eQuestStatus>(_sync.questnpcinfo().queststatus());
  quest->updateTime = _sync.questnpcinfo().updatetime();
  quest->npcGiverId = npcs.npcGiverId;
  quest->npcResponserId = npcs.npcResponserId;
  // HandleComplete runs while the record is still in the dictionary, so its listeners can find an
  // Over quest by id. Tidy then removes it, and the local shared pointer keeps it alive for the
  // change event.
  if (IsDone(quest->questStatus)) HandleComplete(quest);
  Tidy();
  OnQuestChangeAction.Invoke(quest);
}

// A Complete quest without a responder requests its reward at once under kQuestNoResponderNpc; one
// with a hand-in target requests it with the responder's id; otherwise no request is sent here.
// The complete event follows in each case. Statuses other than Complete and Over do nothing.
void QuestMgr::HandleComplete(const QuestInfoPtr& _quest) {
  if (_quest->questStatus == eQuestStatus::eQS_Complete) {
    if (!QuestHasResponder(_quest->npcResponserId)) {
      GetQuestRewardReq(_quest->questId, kQuestNoResponderNpc);
    } else if (HasHandInTarget(*_quest)) {
      // The hand-in already took place at the responder.
      GetQuestRewardReq(_quest->questId, _quest->npcResponserId);
    }
    OnQuestCompleteAction.Invoke(_quest);
  } else if (_quest->questStatus == eQuestStatus::eQS_Over) {
    OnQuestFinishedAction.Invoke(_quest);
  }
}

// Complete and Failed records stay. The NPC lists are not touched, so they can still name a quest
// removed here.
void QuestMgr::Tidy() {
  for (const QuestInfoPtr& quest : questInfoDict.Values()) {
    if (quest->questStatus == eQuestStatus::eQS_Over || quest->questStatus == eQuestStatus::eQS_Unavailable) {
      questInfoDict.Remove(quest->questId);
    }
  }
}

void QuestMgr::OnQuestTargetStateSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgQuestTargetStateSync>(_data, "quests", "target sync");
  if (!msg) return;
  const QuestInfoPtr quest = GetQuestInfo(msg->questid());
  if (quest == nullptr) return;
  // The order of the tests matters: the index is bounded before it reaches the array, and the slot
  // is known to be filled before its id is read. With ten slots, index 10 is refused. The id
  // comparison rejects a sync for another target than the slot holds.
  if (msg->index() >= kQuestTargetMaxCount || !quest->targetInfo[msg->index()] ||
      quest->targetInfo[msg->index()]->questTargetId != msg->targetstatus().questtargetid()) {
    ELOG_WARN("quests: target sync of quest {} at slot {} for target {} ignored", msg->questid(), msg->index(),
              msg->targetstatus().questtargetid());
    return;
  }
  // Points into the record, which the local shared pointer keeps alive even if a listener drops it
  // from the dictionary.
  QuestTargetInfo& target = *quest->targetInfo[msg->index()];
  target.isCompleted = msg->targetstatus().iscompleted();
  target.currentCount = msg->targetstatus().currentcount();
  OnQuestChangeAction.Invoke(quest);
  // Unlike a quest's own completion, the progress is already stored and announced, so the movie's
  // end action is empty.
  if (target.isCompleted && target.questTargetCfg != nullptr && target.questTargetCfg->CompleteMovieId > 0) {
    PlayMovie(target.questTargetCfg->CompleteMovieId, [] {});
  }
}

void QuestMgr::OnQuestErrReturnSync(NetMsgData _data) { (void)ParseOrLog<pb::MsgQuestErrReturn>(_data, "quests", "error push"); }

void QuestMgr::OnAcceptedQuestRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgQuestAcceptQuestRes>(_data, "quests", "accept answer");
  if (!msg) return;
  const auto row = QuestRow(msg->questid());
  if (row == nullptr) return;
  if (row->AcceptMovieId < 1) {
    ApplyAccept(*msg);
  } else {
    // The answer is copied into the action because msg ends with this handler and the movie ends
    // later.
    PlayMovie(row->AcceptMovieId, [this, res = *msg] { ApplyAccept(res); });
  }
}

void QuestMgr::ApplyAccept(const pb::MsgQuestAcceptQuestRes& _res) {
  // Row and record are fetched afresh, as a movie may have run since the answer came. A held
  // record is reused, and its NPC ids stay as they were.
  auto row = QuestRow(_res.questid());
  if (row == nullptr) return;
  QuestInfoPtr quest = GetQuestInfo(_res.questid());
  if (quest == nullptr) {
    quest = std::make_shared<QuestInfo>();
    questInfoDict.Add(_res.questid(), quest);
  }
  quest->questId = _res.questid();
  quest->questCfg = std::move(row);
  quest->questStatus = eQuestStatus::eQS_InComplete;
  quest->updateTime = _res.accepttime();
  for (int i = 0; i < _res.questtarget_size() && i < static_cast<int>(kQuestTargetMaxCount); ++i) {
    auto targetRow = TargetRow(_res.questtarget(i));
    if (targetRow == nullptr) continue;
    // Copied first, since targetRow is null once it has been moved into the slot.
    const std::uint32_t id = targetRow->ID;
    quest->targetInfo[static_cast<std::size_t>(i)] = QuestTargetInfo{id, std::move(targetRow), 0, false};
  }
  Tidy();
  OnQuestChangeAction.Invoke(quest);
  QuestTool::HandleFight(quest, true);
  AcceptTalkCheck(*quest);
  OnQuestAcceptAction.Invoke(quest);
}

// Carries on the conversation when a talk target is the quest's own giver. If NPC 501 gives a
// quest with an open target to talk with 501, that talk starts right after the accept. Row i and
// slot i are taken as the same target. The first match ends the search, even if the NPC is not
// found in the scene.
void QuestMgr::AcceptTalkCheck(const QuestInfo& _quest) {
  if (_quest.questCfg == nullptr || _quest.questCfg->GiverNpcCfg == nullptr) return;
  const std::uint32_t giver = _quest.questCfg->GiverNpcCfg->ID;
  const auto& targets = _quest.questCfg->QuestTarget;
  for (std::size_t i = 0; i < targets.size() && i < kQuestTargetMaxCount; ++i) {
    const auto& row = targets[i];
    if (row == nullptr || row->TargetType != eQuestTargetType::eQTT_TalkWithNpc) continue;
    const QuestTargetInfo* slot = _quest.GetTargetInfo(static_cast<std::uint32_t>(i));
    if (slot == nullptr || slot->isCompleted || row->Param1 != giver) continue;
    if (NpcObject* npc = SceneObjectMgr::Instance().GetNpcObjectByCfgId(row->Param1)) NpcTalkMgr::Instance().TalkToNpc(*npc, false);
    return;
  }
}

void QuestMgr::OnCancelQuestRes(NetMsgData _data) { (void)ParseOrLog<pb::MsgQuestCancelQuestRes>(_data, "quests", "cancel answer"); }

void QuestMgr::OnGetRewardQuestRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgQuestGetRewardRes>(_data, "quests", "reward answer");
  // Listeners get a reference to the local message and must copy what they keep beyond the call.
  if (msg) OnQuestRewardResAction.Invoke(*msg);
}

void QuestMgr::OnQuestNpcCommandRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgQuestNpcCommandRes>(_data, "quests", "NPC command answer");
  if (msg) npcCmdRes.Handle(*msg);
}

void QuestMgr::OnDisConnec() {
  // Records still held elsewhere live on after this. The NPC keys stay with empty lists, so a
  // lookup by NPC may find an entry without quests.
  questInfoDict.Clear();
  for (auto& [npc, list] : npcGiverQuestDict) list.clear();
  for (auto& [npc, list] : npcResponserQuestDict) list.clear();
}

// The end action can carry ApplyState or ApplyAccept, so a player set in moviePlayer has to call
// it or the new state never reaches the record.
void QuestMgr::PlayMovie(std::int32_t _movieId, std::function<void()> _endAction) {
  if (moviePlayer) {
    moviePlayer(_movieId, std::move(_endAction));
  } else {
    MovieTalkMgr::Instance().Play(_movieId, std::move(_endAction));
  }
}
