/*
 * Subscribes to the quest manager's finished event and turns one fixed quest's end into a talk. If
 * the NPC is not in the scene at that moment, the talk is skipped and not tried again later.
 */
#include "quest/talk/quest_event_mgr.h"

#include "npc/talk/npc_talk_mgr.h"
#include "quest/manager/quest_mgr.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"

void QuestEventMgr::Init() { QuestMgr::Instance().OnQuestFinishedAction.Add(this, &QuestEventMgr::OnQuestFinished); }

void QuestEventMgr::Release() {
  if (QuestMgr::HasInstance()) QuestMgr::Instance().OnQuestFinishedAction.Remove(this, &QuestEventMgr::OnQuestFinished);
}

void QuestEventMgr::OnQuestFinished(QuestInfoPtr _quest) {
  if (_quest == nullptr || _quest->questId != kEndTalkQuestId) return;
  if (NpcObject* npc = SceneObjectMgr::Instance().GetNpcObjectByCfgId(kEndTalkNpcCfgId)) NpcTalkMgr::Instance().TalkToNpc(*npc, false);
}
