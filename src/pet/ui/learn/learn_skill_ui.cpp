/*
 * Shows a pet's skills beside a new one and turns the player's pick into a single choice. Show
 * copies the pet, fills the widgets and opens the screen a little later; a slot click or the
 * give-up button then ends in onSelectSkill. That method reports the choice through
 * onSelectSkillAction and, after a delay, calls the finish action given to Show. While the screen
 * is open, team syncs refill the slots from the pet's current record. The widgets share one skill
 * info popup owned by the screen.
 */
#include "pet/ui/learn/learn_skill_ui.h"

#include <string>

#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_tool.h"
#include "proto/msg_types.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// Without a game object the widget stays unbound and gets no button events. The popup pointer is
// not owned, so whoever creates the widget must keep the popup alive as long as the widget can be
// clicked.
LearnSkillWidget::LearnSkillWidget(engine::GameObject* _parentGO, std::uint32_t _unIndex, SelectAction _onSelectSkillAction,
                                   PetSkillInfoWidget* _skillInfoWidget)
    : parentGO(_parentGO), unIndex(_unIndex), onSelectSkillAction(std::move(_onSelectSkillAction)), skillInfoWidget(_skillInfoWidget) {
  if (_parentGO == nullptr) return;
  view.Bind(_parentGO);
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgSprite");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The new skill's widget chooses nothing; a slot waits for the server's answer to the choice.
  if (onSelectSkillAction) {
    if (auto* button = _parentGO->GetComponent<engine::UIButton>()) {
      tools.SetButtonEvent_MsgCallbackResumeNormal(button, [this] { OnClick(); }, MSG_PET_TEAM_SELECT_NEW_SKILL_RES, nullptr);
    }
  }
  if (EngineExtends::FindChildWithPath(_parentGO, "InfoButton") != nullptr) {
    tools.SetButtonEvent(_parentGO, "InfoButton", [this] {
      // Position and skill id are read at the click, not when the button is set up, so the popup
      // follows the latest Refresh.
      const engine::GameObject* go = parentGO.Get();
      if (skillInfoWidget == nullptr || go == nullptr) return;
      const engine::Vector3 pos = go->transform()->localPosition();
      skillInfoWidget->ShowSkillInfo(pos.x, pos.y, pos.z, skillId);
    });
  }
}

// Fills the widget without a pet record. The new skill uses this overload directly, since the pet
// does not have it yet; slots reach it through the overload below.
void LearnSkillWidget::Refresh(const SkillConfig& _row, std::uint32_t _curentPP, std::uint32_t _maxPP) {
  skillId = static_cast<std::uint32_t>(_row.ID);
  view.Fill(_row, _curentPP, _maxPP);
  SetAttributeType(static_cast<std::int32_t>(_row.Type));
}

void LearnSkillWidget::Refresh(const pb::MsgPetSkillInfo& _skill) {
  fieldPetSkillInfo = _skill;
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_skill.skillid()));
  if (row == nullptr) {
    ELOG_WARN("learn skill: no skill row {}", _skill.skillid());
    return;
  }
  Refresh(*row, _skill.curentpp(), _skill.maxpp());
}

void LearnSkillWidget::SetAttributeType(std::int32_t _type) {
  view.SetAttributeType(_type);
  // The sprite name is built from the type number: type 3 gives "Petdy3".
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(bgSprite.Get(), "FightAttrAtlas", StringFormat("Petdy{0}", _type));
}

void LearnSkillWidget::Clear() {
  fieldPetSkillInfo.reset();
  // Id 0 is what OnClick takes for a free slot.
  skillId = 0;
  view.Clear();
}

void LearnSkillWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

// A free slot is chosen at once, while a slot with a skill asks first and chooses only on Yes.
// Without a message box nothing is chosen.
void LearnSkillWidget::OnClick() {
  HOTFIX_VOID(LearnSkillWidget, OnClick);
  if (!onSelectSkillAction) return;
  if (skillId == 0) {
    onSelectSkillAction(unIndex, 0);
    return;
  }
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(skillId));
  // The record's own slot, so a list out of slot order still replaces the skill shown here.
  const std::uint32_t index = fieldPetSkillInfo && fieldPetSkillInfo->skillindex() != 0 ? fieldPetSkillInfo->skillindex() : unIndex;
  // Slot and skill are copied into the box's callback, so a team sync that refills this widget
  // while the box is open does not change what the player confirms.
  const std::uint32_t replaced = skillId;
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                    MsgCfgTool::GetMsgCfgFormat("LearnSkillUI_ForgetSkill", row != nullptr ? row->Name.value_or("") : std::string()),
                    [action = onSelectSkillAction, index, replaced] { action(index, replaced); }, nullptr, true);
}

void LearnSkillUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  petLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "PetLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "DescLabel");
  // Created before the skill widgets, because each of them is handed its raw pointer.
  skillInfoWidget = std::make_unique<PetSkillInfoWidget>(EngineExtends::FindChildWithPath(root, "SkillInfoContainer"));
  skillInfoWidget->SetVisible(false);
  // With no select action this widget gets no click event; its info button still works.
  newSkillWidget = std::make_unique<LearnSkillWidget>(EngineExtends::FindChildWithPath(root, "LeanSkillWidget"), 0, nullptr,
                                                      skillInfoWidget.get());
  // Slots count from 1 and the array from 0, so SkillWidget1 is element 0 with index 1. That
  // leaves index 0 free to mean giving up.
  for (std::size_t k = 1; k <= kSlotCount; ++k) {
    petSkillWidgetList[k - 1] = std::make_unique<LearnSkillWidget>(
        EngineExtends::FindChildWithPath(root, "SkillWidget" + std::to_string(k)), static_cast<std::uint32_t>(k),
        [this](std::uint32_t index, std::uint32_t replaced) { onSelectSkill(index, replaced); }, skillInfoWidget.get());
  }
  UILogicToolMgr::Instance().SetButtonEvent(root, "GiveButton", [this] { OnGiveUpClicked(); });
}

void LearnSkillUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Paired with the removal in OnPreClose, so syncs reach the screen only between opening and
  // closing.
  PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &LearnSkillUI::OnTeamPetInfoSyncAction);
}

void LearnSkillUI::OnPreClose() {
  BaseUI::OnPreClose();
  // Instance() is not called when the pet manager no longer exists, as can happen when the screen
  // closes late.
  if (PetMgr::HasInstance()) PetMgr::Instance().OnTeamPetInfoSyncAction.Remove(this, &LearnSkillUI::OnTeamPetInfoSyncAction);
}

// Looks the pet up in the team by id, so the screen shows its current record and not one the
// caller kept. False means the skill has no row or the pet is not in the team.
bool LearnSkillUI::Show(std::uint64_t _petId, const pb::MsgPetLearnSkillInfo* _info, std::function<void()> _onFinished,
                        SelectAction _onSelect) {
  if (_info == nullptr) return false;
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_info->skillid()));
  if (row == nullptr) return false;
  PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfoByPetId(_petId);
  if (!pet) return false;
  return Show(pet.get(), static_cast<std::uint32_t>(row->ID), std::move(_onFinished), std::move(_onSelect));
}

bool LearnSkillUI::Show(const pb::MsgPetInfo* _petInfo, std::uint32_t _newSkillId, std::function<void()> _onFinished,
                        SelectAction _onSelect) {
  // The widgets are used without a null check further down, so the resources are loaded first.
  CheckLoadResource();
  if (_petInfo == nullptr) return false;
  onHandleFinishedAction = std::move(_onFinished);
  onSelectSkillAction = std::move(_onSelect);
  // Kept as a copy, as the choice and later syncs need the pet after the caller's pointer may be
  // gone.
  petInfo = *_petInfo;
  newSkillId = _newSkillId;
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_newSkillId));
  if (row == nullptr || PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petInfo->petcfgid())) == nullptr) return false;
  if (petLabel) petLabel->SetText(PetTool::GetPetName(_petInfo, true));
  if (descLabel) descLabel->SetText(MsgCfgTool::GetMsgCfgFormat("LearnSkillUI_LearnSkill", row->Name.value_or("")));
  // Clearing comes before filling because fillSlots touches only as many widgets as the pet has
  // skills. A pet with three skills after one with four would otherwise keep the old fourth skill.
  newSkillWidget->Clear();
  for (auto& widget : petSkillWidgetList) widget->Clear();
  // A negative PP becomes 0; cast as it stands, -1 would turn into 4294967295.
  const auto pp = static_cast<std::uint32_t>(row->PP < 0 ? 0 : row->PP);
  newSkillWidget->Refresh(*row, pp, pp);
  fillSlots();
  // True is returned before the screen opens, so it tells the caller that the content is filled
  // in, not that the screen is visible.
  CoDelegator::DelayFrameAction([this] { MainSceneOpenUIMgr::Instance().OpenUI(this); });
  return true;
}

void LearnSkillUI::fillSlots() {
  if (!petInfo) return;
  std::size_t k = 0;
  // Goes by the order of the records, not by their slot numbers; OnClick looks up the real slot.
  // Records beyond kSlotCount are ignored.
  for (const pb::MsgPetSkillInfo& skill : petInfo->skillinfo()) {
    if (k >= kSlotCount) break;
    petSkillWidgetList[k++]->Refresh(skill);
  }
}

// Asks for confirmation, then reports slot 0 with no replaced skill. The choice takes the same
// path as a slot, so the finish action follows here too.
void LearnSkillUI::OnGiveUpClicked() {
  HOTFIX_VOID(LearnSkillUI, OnGiveUpClicked);
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(newSkillId));
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (row == nullptr || box == nullptr) return;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("LearnSkillUI_GiveUpNewSkill", row->Name.value_or("")),
                    [this] { onSelectSkill(0, 0); }, nullptr, true);
}

void LearnSkillUI::onSelectSkill(std::uint32_t _index, std::uint32_t _replacedSkillId) {
  HOTFIX_VOID(LearnSkillUI, onSelectSkill, _index, _replacedSkillId);
  // The choice is reported before the finish is scheduled, so the request goes out ahead of the
  // next record. The widgets know only slot and replaced skill; the pet and the new skill are
  // added here.
  if (petInfo && onSelectSkillAction) onSelectSkillAction(petInfo->petobjid(), _index, newSkillId, _replacedSkillId);
  // Dropped in any case: a second choice before the next show finishes nothing.
  std::function<void()> finished = std::move(onHandleFinishedAction);
  // A moved-from std::function is not guaranteed to be empty, so it is reset explicitly.
  onHandleFinishedAction = nullptr;
  if (finished) CoDelegator::DelaySecondsAction(kFinishDelay, std::move(finished));
}

void LearnSkillUI::OnItemSyncAction() {
  if (!petInfo) return;
  PetInfoPtr fresh = PetMgr::Instance().GetPetInfoByPetId(petInfo->petobjid());
  // A pet that can no longer be found leaves the screen as it was.
  if (!fresh) return;
  petInfo = *fresh;
  fillSlots();
}

// The sync brings no data along, so the shown pet is looked up again by its id.
void LearnSkillUI::OnTeamPetInfoSyncAction() { OnItemSyncAction(); }
