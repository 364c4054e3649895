/*
 * Listens for opened screens, maps the resource name to a report code and has the quest manager
 * send it for each held quest with an open-screen target.
 */
#include "quest/talk/quest_check_mgr.h"

#include "quest/manager/quest_mgr.h"
#include "ui/base_ui.h"
#include "ui/ui_mgr.h"

void QuestCheckMgr::Init() { UIMgr::Instance().OnOpenUIAction.Add(this, &QuestCheckMgr::OnOpenUI); }

void QuestCheckMgr::Release() {
  // The screen manager may be gone before this one at shutdown, hence the question first.
  if (UIMgr::HasInstance()) UIMgr::Instance().OnOpenUIAction.Remove(this, &QuestCheckMgr::OnOpenUI);
}

std::uint32_t QuestCheckMgr::UITypeOf(const std::string& _screenName) {
  if (_screenName == "PvpLeagueUI") return kLeagueUI;
  if (_screenName == "ArenaNewUI") return kArenaUI;
  return 0;
}

void QuestCheckMgr::OnOpenUI(BaseUI* _ui) {
  if (_ui == nullptr) return;
  const std::uint32_t kind = UITypeOf(_ui->ResourceName());
  if (kind == 0) return;
  QuestMgr& mgr = QuestMgr::Instance();
  for (const QuestInfoPtr& quest : mgr.GetAllQuestInfo()) {
    if (quest->IsHaveQuestTargetType(eQuestTargetType::eQTT_OpenUI)) mgr.CheckOpenUIReq(quest->questId, kind);
  }
}
