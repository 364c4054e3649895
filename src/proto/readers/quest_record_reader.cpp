/*
 * Reads quest messages into a fixed array of targets and applies later progress to it. Both target
 * readers go through FillTargets, which keeps list positions unchanged, because
 * ApplyQuestTargetProgress finds a target by that same position.
 */
#include "proto/readers/quest_record_reader.h"

#include "engine/log/log.h"
#include "proto/quest.pb.h"

namespace {

// _make turns one list element into a state, which lets the same rules serve a list of status
// records and a list of bare ids.
template <class List, class Make>
QuestTargets FillTargets(const List& _list, uint32_t _questId, const QuestTargetRowExists& _hasRow, Make _make) {
  QuestTargets targets;
  const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(_list.size()), kQuestTargetMaxCount);
  if (static_cast<std::size_t>(_list.size()) > kQuestTargetMaxCount) {
    ELOG_WARN("quest {} lists {} targets; the client keeps the first {}", _questId, _list.size(), kQuestTargetMaxCount);
  }
  for (std::size_t i = 0; i < kept; ++i) {
    QuestTargetState state = _make(_list[static_cast<int>(i)]);
    // Skipping leaves the slot empty instead of moving later targets up, which would break the
    // indexes of progress updates. An empty _hasRow accepts every id.
    if (_hasRow && !_hasRow(state.questTargetId)) continue;
    targets[i] = state;
  }
  return targets;
}

}  // namespace

QuestTargets ReadQuestTargets(const pb::MsgQuestInfo& _info, const QuestTargetRowExists& _hasRow) {
  return FillTargets(_info.questtarget(), _info.baseinfo().questid(), _hasRow, [](const pb::MsgQuestTargetStatus& t) {
    return QuestTargetState{t.questtargetid(), t.currentcount(), t.iscompleted()};
  });
}

QuestTargets ReadAcceptedQuestTargets(const pb::MsgQuestAcceptQuestRes& _res, const QuestTargetRowExists& _hasRow) {
  return FillTargets(_res.questtarget(), _res.questid(), _hasRow, [](uint32_t id) { return QuestTargetState{id, 0, false}; });
}

bool ApplyQuestTargetProgress(QuestTargets& _targets, const pb::MsgQuestTargetStateSync& _sync) {
  // Must come before the array access; the index is taken straight from the message.
  if (_sync.index() >= kQuestTargetMaxCount) return false;
  std::optional<QuestTargetState>& held = _targets[_sync.index()];
  const pb::MsgQuestTargetStatus& status = _sync.targetstatus();
  // The empty check comes first because reading through an empty optional is undefined.
  if (!held || held->questTargetId != status.questtargetid()) return false;
  held->currentCount = status.currentcount();
  held->isCompleted = status.iscompleted();
  return true;
}

bool QuestHasResponder(uint32_t _npcResponserId) { return _npcResponserId != kQuestNoResponderNpc; }

QuestStateNpcs ReadQuestStateNpcs(const pb::MsgQuestStateSync& _sync) {
  return {_sync.npcgiverid(), _sync.npcresponserid()};
}
