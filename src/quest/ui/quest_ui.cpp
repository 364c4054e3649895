/*
 * Binds the panel's widgets and keeps its single line in step with the main-line quest. Init hooks
 * the quest manager's three events, and each of them ends in LoadQuest, which asks the manager for
 * the quest again instead of using what the event carried. Two visibilities are kept apart: the
 * container follows whether a main quest exists, the line follows the player's fold choice. The
 * handlers must be removed before the panel goes, which both Release and the destructor see to.
 */
#include "quest/ui/quest_ui.h"

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/ui_anchor.h"
#include "quest/manager/quest_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

QuestUI::~QuestUI() { unsubscribe(); }

void QuestUI::OnInitUICtrl() {
  HOTFIX_VOID(QuestUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  auto* table = GetChildControl<engine::UITable>("Container/Container/Scroll View/Table");
  engine::GameObject* rowTemplate = widget_tools::Child(root, "Container/Container/Scroll View/QuestWidget");
  if (table != nullptr && rowTemplate != nullptr) questItemDict = std::make_unique<QuestTable>(table, rowTemplate);
  // With nothing saved yet the line starts unfolded. The value is read before the line exists and
  // is applied at the end of this method.
  isExpand = LocalSave::GetBool(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, true);
  containerGO = widget_tools::Child(root, "Container");
  engine::GameObject* line = widget_tools::Child(root, "Container/QuestWidget");
  if (line != nullptr) {
    questUIItem = std::make_unique<QuestUIItem>();
    questUIItem->Init(line);
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "Container/ShowButton", [this] { SetExpand(true); });
  tools.SetButtonEvent(root, "Container/QuestWidget/HideButton", [this] { SetExpand(false); });
  // Clear of a notch or rounded corner on the left.
  if (auto* anchor = GetChildControl<engine::UIAnchor>("Container")) anchor->pixelOffset = {engine::Screen::safeArea().x, 0};
  if (questUIItem) questUIItem->SetVisible(isExpand);
}

void QuestUI::SetExpand(bool _expand) {
  isExpand = _expand;
  LocalSave::SetBool(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, _expand);
  if (questUIItem) questUIItem->SetVisible(_expand);
}

void QuestUI::Init() {
  HOTFIX_VOID(QuestUI, Init);
  BaseUI::Init();
  // Init can run more than once, and without this guard one event would call each handler several
  // times.
  if (subscribed) return;
  QuestMgr& mgr = QuestMgr::Instance();
  mgr.OnQuestSynchronizationDoneAction.Add(this, &QuestUI::LoadQuest);
  mgr.OnQuestChangeAction.Add(this, &QuestUI::OnQuestChange);
  mgr.OnNpcBindQustAction.Add(this, &QuestUI::OnNpcBind);
  subscribed = true;
}

void QuestUI::OnPreOpen() {
  HOTFIX_VOID(QuestUI, OnPreOpen);
  BaseUI::OnPreOpen();
  LoadQuest();
}

void QuestUI::Release() {
  HOTFIX_VOID(QuestUI, Release);
  unsubscribe();
  BaseUI::Release();
}

// Can be called twice, as by Release and then the destructor: the flag makes the second call do
// nothing. HasInstance keeps a late destructor from reaching for a manager that is already gone.
void QuestUI::unsubscribe() {
  if (subscribed && QuestMgr::HasInstance()) {
    QuestMgr& mgr = QuestMgr::Instance();
    mgr.OnQuestSynchronizationDoneAction.Remove(this, &QuestUI::LoadQuest);
    mgr.OnQuestChangeAction.Remove(this, &QuestUI::OnQuestChange);
    mgr.OnNpcBindQustAction.Remove(this, &QuestUI::OnNpcBind);
  }
  subscribed = false;
}

void QuestUI::LoadQuest() {
  HOTFIX_VOID(QuestUI, LoadQuest);
  const QuestInfoPtr main = QuestMgr::Instance().GetMainQuestInfo();
  widget_tools::SetActive(containerGO.Get(), main != nullptr);
  // Without a main quest the line keeps its old texts, unseen inside the hidden container.
  if (main != nullptr && questUIItem) questUIItem->Refresh(main);
}
