/*
 * Takes the player to where a quest goes on and starts the talk there. AutoWalk finds the quest,
 * works out a spot from its status and first open target, and then flies or walks. A finished walk
 * comes back through OnWalkFinished, which picks the NPC to approach. An NPC out of talking range
 * causes another walk a frame later, up to a limit. questInfo is the shared state that ties these
 * steps together: clearing it cancels what is still to come.
 */
#include "quest/walk/quest_auto_walk_mgr.h"

#include <array>
#include <utility>
#include <vector>

#include "config/tables/npc_config.h"
#include "config/tables/scene_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/math_tool.h"
#include "engine/log/log.h"
#include "guild/script/script_singleton.h"
#include "item/manager/item_mgr.h"
#include "npc/manager/npc_mgr.h"
#include "npc/talk/npc_talk_mgr.h"
#include "proto/quest.pb.h"
#include "quest/manager/quest_mgr.h"
#include "quest/talk/quest_hand_in_tools.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_check_npc_in_the_way_mgr.h"
#include "world/walk/walk_fly_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

using TT = eQuestTargetType;

// The walker used when no other is set. It passes calls on to the walk and fly managers, marking
// flights as quest flights.
class WorldQuestWalker final : public IQuestWalker {
 public:
  void WalkToScenePos(std::int32_t _sceneId, engine::Vector3 _pos, Arrival _arrival, engine::Vector3 _originPos) override {
    AutoWalkMgr::Instance().WalkToScenePos(_sceneId, _pos, std::move(_arrival), _originPos);
  }
  bool IsCanFly(std::uint32_t _questId, std::uint32_t _sceneId) override {
    return WalkFlyMgr::Instance().IsCanFly(WalkFlyMgr::kFlyQuest, _questId, _sceneId, 0);
  }
  void WalkFly(const std::string& _text, std::uint32_t _questId, std::uint32_t _sceneId) override {
    WalkFlyMgr::Instance().WalkFly(_text, WalkFlyMgr::kFlyQuest, _questId, _sceneId, 0);
  }
};

// A guild quest as the script answers it: a quest record whose quest and targets are in the tables.
}  // namespace

// Asks the guild script for the quest and builds a fresh record on each call; it is not added to
// QuestMgr. Null comes back when the script has no such quest, the answer lacks its base part or
// the quest has no row.
QuestInfoPtr QuestAutoWalkMgr::GuildQuestInfo(std::uint32_t _questId) {
  const std::array<engine::script::Value, 1> args{engine::script::Value(static_cast<std::int64_t>(_questId))};
  const std::optional<pb::MsgQuestInfo> record = guildQuestModule.Record<pb::MsgQuestInfo>("GetQuestInfo", args);
  if (!record || !record->has_baseinfo()) return nullptr;
  const pb::MsgQuestBaseInfo& base = record->baseinfo();
  auto row = QuestConfigMgr::Instance().GetSharedConfig(base.questid());
  if (row == nullptr) {
    ELOG_WARN("quests: the guild quest module named quest {}, which is in no quest row", base.questid());
    return nullptr;
  }
  auto quest = std::make_shared<QuestInfo>();
  quest->questId = base.questid();
  quest->questCfg = std::move(row);
  quest->questStatus = static_cast<eQuestStatus>(base.queststatus());
  quest->updateTime = base.updatetime();
  quest->npcGiverId = base.npcgiverid();
  quest->npcResponserId = base.npcresponserid();
  // Each target keeps its index from the record. One without a row leaves its slot empty, and
  // targets beyond kQuestTargetMaxCount are dropped.
  for (int i = 0; i < record->questtarget_size() && i < static_cast<int>(kQuestTargetMaxCount); ++i) {
    const pb::MsgQuestTargetStatus& status = record->questtarget(i);
    auto targetRow = QuestTargetConfigMgr::Instance().GetSharedConfig(status.questtargetid());
    if (targetRow == nullptr) continue;
    quest->targetInfo[static_cast<std::size_t>(i)] =
        QuestTargetInfo{status.questtargetid(), std::move(targetRow), status.currentcount(), status.iscompleted()};
  }
  return quest;
}

namespace {

bool IsRuneTarget(TT _type) { return _type == TT::eQTT_NpcLookRune || _type == TT::eQTT_GiveNpcRune; }

// A pet, egg or rune hand-in the player can already meet: it is taken back at the responder.
bool IsSatisfiableHandIn(const QuestTargetInfo& _target) {
  // The target must have its row; GetFirstOpenTarget returns only such targets.
  const TT type = _target.questTargetCfg->TargetType;
  std::vector<std::uint64_t> reserve;
  if (QuestPetTool::IsGiveNpcPetQuestTargetType(type)) return QuestPetTool::IsQuestTargetGiveNpcPetCatchAll(_target, reserve);
  if (type == TT::eQTT_GiveNpcEgg) return QuestEggTool::IsQuestTargetGiveNpcEggCatchAll(_target, reserve);
  // One fitting rune is enough here, whereas the pet and egg tools check the whole target.
  if (IsRuneTarget(type)) return QuestRuneTool::GetRuneNumber(_target.questTargetCfg.get()) != 0;
  return false;
}

// The exact spot of the NPC or target, before the walking distance is taken into account.
struct Aim {
  std::int32_t sceneId = 0;
  engine::Vector3 pos;
};

std::optional<Aim> NpcAim(const NpcConfig* _npc) {
  if (_npc == nullptr) return std::nullopt;
  return Aim{_npc->SceneId, _npc->Position};
}

// An available quest leads to its giver and a completed one to its responder. One in progress goes
// by its first open target. Other statuses, a missing row or a missing NPC give no aim, and then
// no walk starts.
std::optional<Aim> QuestAim(const QuestInfo& _quest) {
  const QuestConfig* row = _quest.questCfg.get();
  if (row == nullptr) return std::nullopt;
  switch (_quest.questStatus) {
    case eQuestStatus::eQS_Available:
      return NpcAim(row->GiverNpcCfg.get());
    case eQuestStatus::eQS_Complete:
      return NpcAim(row->ResponseNpcCfg.get());
    case eQuestStatus::eQS_InComplete: {
      const QuestTargetInfo* target = QuestAutoWalkMgr::GetFirstOpenTarget(_quest);
      if (target == nullptr) return std::nullopt;
      const QuestTargetConfig& t = *target->questTargetCfg;
      // Comes before the target's own place: a player who already holds the pet, egg or rune is
      // sent to hand it in, not to look for another.
      if (IsSatisfiableHandIn(*target)) return NpcAim(row->ResponseNpcCfg.get());
      // A single item in the bag is enough to go to the NPC, even if the target asks for five.
      // With none, the walk leads to the target's position.
      if (t.TargetType == TT::eQTT_GiveNpcItem && ItemMgr::Instance().GetItemNumber(t.Param2) > 0) {
        return NpcAim(NpcConfigMgr::Instance().GetConfig(t.Param1));
      }
      return Aim{t.TargetSceneId, t.TargetPos};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

void QuestAutoWalkMgr::Init() {
  if (subscribed) return;
  WalkCheckNpcInTheWayMgr::Instance().OnNpcInTheWayAction.Add(this, &QuestAutoWalkMgr::OnNpcInTheWay);
  subscribed = true;
}

void QuestAutoWalkMgr::Release() {
  // HasInstance keeps a late Release from reaching for a manager that is already gone.
  if (subscribed && WalkCheckNpcInTheWayMgr::HasInstance()) {
    WalkCheckNpcInTheWayMgr::Instance().OnNpcInTheWayAction.Remove(this, &QuestAutoWalkMgr::OnNpcInTheWay);
  }
  subscribed = false;
  Clear();
}

// With questInfo null, both a pending arrival and a delayed retry return without doing anything.
void QuestAutoWalkMgr::Clear() {
  questInfo = nullptr;
  approachTries = 0;
}

void QuestAutoWalkMgr::OnNpcInTheWay() { Clear(); }

// The player's own quests come first; the guild script is asked only when QuestMgr does not know
// the id.
QuestInfoPtr QuestAutoWalkMgr::FindQuestInfo(std::uint32_t _questId) {
  if (QuestInfoPtr quest = QuestMgr::Instance().GetQuestInfo(_questId)) return quest;
  return GuildQuestInfo(_questId);
}

// Looks past empty slots and slots without a row, unlike the tracker's count, which stops at the
// first gap. The pointer leads into the quest, so the caller must keep that alive.
const QuestTargetInfo* QuestAutoWalkMgr::GetFirstOpenTarget(const QuestInfo& _quest) {
  for (const auto& slot : _quest.targetInfo) {
    if (slot && !slot->isCompleted && slot->questTargetCfg != nullptr) return &*slot;
  }
  return nullptr;
}

std::optional<QuestAutoWalkPos> QuestAutoWalkMgr::GetQuestWalkPos(const QuestInfo& _quest) {
  const std::optional<Aim> aim = QuestAim(_quest);
  if (!aim) return std::nullopt;
  QuestAutoWalkPos walkPos;
  walkPos.sceneId = aim->sceneId;
  walkPos.originPos = aim->pos;
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  // Without a player object the aim itself serves as the starting point.
  const engine::Vector3 from = player != nullptr ? player->GetPosition() : aim->pos;
  walkPos.pos = MathTool::GetPosistionFromDistanceTargetPos(from, aim->pos, kWalkDistance);
  return walkPos;
}

void QuestAutoWalkMgr::AutoWalk(std::uint32_t _questId, bool _ingoreQuestInfo) {
  // Drops the old quest up front, so it does not stay current if the new id is not found.
  if (_ingoreQuestInfo) Clear();
  AutoWalk(_questId);
}

void QuestAutoWalkMgr::AutoWalk(std::uint32_t _questId) {
  // A walk asked for from outside starts a fresh count of approach tries.
  if (!retrying) approachTries = 0;
  startWalk(_questId);
}

void QuestAutoWalkMgr::startWalk(std::uint32_t _questId) {
  // Reset before the lookups, so a start that fails does not leave the previous walk's position
  // behind.
  lastWalkPos.reset();
  QuestInfoPtr quest = FindQuestInfo(_questId);
  if (quest == nullptr) return;
  questInfo = quest;
  lastWalkPos = GetQuestWalkPos(*quest);
  if (!lastWalkPos) return;
  const QuestAutoWalkPos walkPos = *lastWalkPos;
  const auto sceneId = static_cast<std::uint32_t>(walkPos.sceneId);
  IQuestWalker& world = Walker();
  if (world.IsCanFly(_questId, sceneId)) {
    const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(walkPos.sceneId);
    if (scene == nullptr) {
      ELOG_WARN("quests: no scene row {} to fly to for quest {}", walkPos.sceneId, _questId);
      return;
    }
    // A flight is given no arrival callback, so OnWalkFinished runs only for walks.
    world.WalkFly(MsgCfgTool::GetMsgCfgFormat("WalkFly_Quest", scene->ShowName.value_or(std::string())), _questId, sceneId);
    return;
  }
  // The callback carries no quest id: on arrival it acts on whatever questInfo holds by then.
  auto arrival = [this](bool isFinish, bool fromClick) { OnWalkFinished(isFinish, fromClick); };
  world.WalkToScenePos(walkPos.sceneId, walkPos.pos, arrival, walkPos.originPos);
}

IQuestWalker& QuestAutoWalkMgr::Walker() {
  // Built on first use and shared from then on; a walker that was set takes precedence.
  static WorldQuestWalker world;
  return walker != nullptr ? *walker : world;
}

void QuestAutoWalkMgr::OnWalkFinished(bool _isFinish, bool) {
  // During a stage switch questInfo is kept, while an unfinished walk below drops it.
  if (questInfo == nullptr || StageMgr::Instance().IsInSwitchStage()) return;
  if (!_isFinish) {
    Clear();
    return;
  }
  // Holds the quest for the rest of this method, because a listener of OnReachPosition may call
  // Clear or start another walk.
  const QuestInfoPtr quest = questInfo;
  OnReachPosition.Invoke(quest);
  const QuestConfig* row = quest->questCfg.get();
  if (row == nullptr) return;
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  switch (quest->questStatus) {
    case eQuestStatus::eQS_Available:
      if (row->GiverNpcCfg != nullptr) ApproachNpcByCfgId(row->GiverNpcCfg->ID);
      return;
    case eQuestStatus::eQS_Complete: {
      if (row->ResponseNpcCfg == nullptr) return;
      const std::uint32_t cfgId = row->ResponseNpcCfg->ID;
      // If the NPC is not in the scene, the completion movie is not played either.
      if (objects.GetNpcObjectByCfgId(cfgId) == nullptr) return;
      if (row->CompleteMovieId < 1) {
        ApproachNpcByCfgId(cfgId);
      } else {
        // The callback keeps the NPC's id and not its object, which may be gone by the end of the
        // movie, so it is looked up again then. Movie ids below 1 mean there is none.
        QuestMgr::Instance().PlayMovie(row->CompleteMovieId, [this, cfgId] { ApproachNpcByCfgId(cfgId); });
      }
      return;
    }
    case eQuestStatus::eQS_InComplete: {
      const QuestTargetInfo* target = GetFirstOpenTarget(*quest);
      if (target == nullptr) return;
      const QuestTargetConfig& t = *target->questTargetCfg;
      // For the first group Param1 is the NPC to talk to, and for KillOrCatch it is the quest's
      // giver. Any other type goes on only if it is a hand-in that can be met; otherwise reaching
      // the spot is all.
      switch (t.TargetType) {
        case TT::eQTT_TalkWithNpc:
        case TT::eQTT_FightWithNpc:
        case TT::eQTT_GiveNpcItem:
        case TT::eQTT_NoForceNpc:
        case TT::eQTT_SelectInitPet:
          ApproachNpcByCfgId(t.Param1);
          return;
        case TT::eQTT_KillOrCatch:
          if (row->GiverNpcCfg != nullptr) ApproachNpcByCfgId(row->GiverNpcCfg->ID);
          return;
        default:
          break;
      }
      if (IsSatisfiableHandIn(*target) && row->ResponseNpcCfg != nullptr) ApproachNpcByCfgId(row->ResponseNpcCfg->ID);
      return;
    }
    default:
      return;
  }
}

void QuestAutoWalkMgr::ApproachNpcByCfgId(std::uint32_t _npcCfgId) { ApproachNpc(SceneObjectMgr::Instance().GetNpcObjectByCfgId(_npcCfgId)); }

// Talks at once when the NPC is in range and otherwise plans another walk for the next frame. An
// NPC missing from the scene arrives here as null and ends the attempt.
void QuestAutoWalkMgr::ApproachNpc(NpcObject* _npc) {
  if (_npc == nullptr || _npc->GetNpcConfig() == nullptr) return;
  if (NpcMgr::Instance().IsTalkNpcInRankge(_npc->GetNpcConfig()->ID)) {
    approachTries = 0;
    NpcTalkMgr::Instance().TalkToNpc(*_npc, false);
    return;
  }
  // Counts before comparing: with a limit of 3, the first three misses each plan a walk and the
  // fourth gives up.
  if (++approachTries > kMaxApproachTries) {
    ELOG_INFO("quests: NPC {} stayed out of talking range after {} walks; the walk for quest {} ends", _npc->GetNpcConfig()->ID,
              kMaxApproachTries, questInfo != nullptr ? questInfo->questId : 0);
    Clear();
    return;
  }
  // The NPC may have walked on: the next walk is worked out from the new positions.
  CoDelegator::DelayFrameAction([this] {
    // The quest may have been dropped during the frame in between, for instance by OnNpcInTheWay.
    if (questInfo == nullptr) return;
    // Set only around this call, so that AutoWalk can tell a retry from a walk asked for outside.
    retrying = true;
    AutoWalk(questInfo->questId);
    retrying = false;
  });
}
