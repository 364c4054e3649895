/*
 * Fills the skill tab from one pet record and handles its buttons. The constructor binds the
 * layout objects by path; each Refresh first blanks the whole tab, then shows a slot for each
 * skill whose slot number has a view and picks one of the two looks of the recall button. The
 * slots share one detail pop-up owned by the module. Clicks on the machine and recall buttons
 * first ask the open pet screen whether it shows a team pet.
 */
#include "pet/ui/skill/pet_skill_info_module.h"

#include <string>

#include "config/tables/achievement_config.h"
#include "config/tables/skill_config.h"
#include "core/util/engine_extends.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Key of the unlock table row that holds the recall reminder; the same number as eFTT_SkillRecall.
constexpr std::uint32_t kSkillRecallFunction = 38;

}  // namespace

PetSkillWidget::PetSkillWidget(engine::GameObject* _parentGO, PetSkillInfoWidget* _skillInfoWidget)
    : parentGO(_parentGO), skillInfoWidget(_skillInfoWidget) {
  // Without a layout object the slot gets no view and no handlers; SetVisible and
  // OnClickInfoButton then do nothing.
  if (_parentGO == nullptr) return;
  view.Bind(_parentGO);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The root only clicks; the info button opens the pop-up.
  if (auto* button = _parentGO->GetComponent<engine::UIButton>()) tools.SetButtonEvent(button, [] {});
  if (EngineExtends::FindChildWithPath(_parentGO, "InfoButton") != nullptr) {
    tools.SetButtonEvent(_parentGO, "InfoButton", [this] { OnClickInfoButton(); });
  }
}

void PetSkillWidget::Refresh(const pb::MsgPetSkillInfo& _skill) {
  // Stored before the row is looked up, so a slot with an unknown skill id still counts as holding
  // a record and its info button passes that id on.
  msgSkillInfo = _skill;
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_skill.skillid()));
  if (row == nullptr) {
    ELOG_WARN("skill tab: no skill row {}", _skill.skillid());
    return;
  }
  view.Fill(*row, _skill.curentpp(), _skill.maxpp());
}

void PetSkillWidget::Clear() {
  view.Clear();
  msgSkillInfo.reset();
}

void PetSkillWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool PetSkillWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void PetSkillWidget::OnClickInfoButton() {
  const engine::GameObject* go = parentGO.Get();
  if (!msgSkillInfo || skillInfoWidget == nullptr || go == nullptr) return;
  // The position is local to the tab. It can be handed to the pop-up because slots and pop-up
  // container are both direct children of the same root.
  const engine::Vector3 pos = go->transform()->localPosition();
  skillInfoWidget->ShowSkillInfo(pos.x, pos.y, pos.z, msgSkillInfo->skillid());
}

PetSkillInfoModule::PetSkillInfoModule(engine::GameObject* _parentGO, bool _isSwitchSkillable) : IPetInfoModule(_parentGO) {
  engine::GameObject* root = _parentGO;
  // Made before the slots, which keep a plain pointer to it. It is also declared before them, so
  // they are destroyed first.
  skillInfoWidget = std::make_unique<PetSkillInfoWidget>(EngineExtends::FindChildWithPath(root, "SkillInfoContainer"));
  skillInfoWidget->SetVisible(false);
  // Slots count from 1, as the records' slot numbers and the layout names do: slot 1 is
  // SkillWidget1.
  for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kSlotCount); ++k) {
    skillWidgetDict[k] = std::make_unique<PetSkillWidget>(EngineExtends::FindChildWithPath(root, "SkillWidget" + std::to_string(k)),
                                                          skillInfoWidget.get());
  }
  skillMachineButton = EngineExtends::FindChildWithPath(root, "SkillMachineButton");
  skillRecallButton = EngineExtends::FindChildWithPath(root, "SkillRecallButton");
  skillRecallSelectGO = EngineExtends::FindChildWithPath(root, "SkillRecallButton/SelectContainer");
  skillRecallUnSelectGO = EngineExtends::FindChildWithPath(root, "SkillRecallButton/UnSelectContainer");
  skillRecallConditionLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "SkillRecallButton/UnSelectContainer/Label");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (skillMachineButton) tools.SetButtonEvent(root, "SkillMachineButton", [this] { OnClickSkillMachineButton(); });
  if (skillRecallButton) tools.SetButtonEvent(root, "SkillRecallButton", [this] { OnClickSkillRecallButton(); });
  if (_isSwitchSkillable) {
    const auto& attach = PetScreenPorts::Instance().addScriptComponent;
    for (auto& [slot, widget] : skillWidgetDict) {
      engine::GameObject* go = widget->GetParentGO();
      if (go == nullptr) continue;
      if (auto* collider = go->GetComponent<engine::UICollider>()) collider->SetEnabled(true);
      // The port may be unset; then the colliders are enabled but no drag component is added.
      if (attach) attach(go, kDragComponent);
    }
  }
}

PetSkillInfoModule::~PetSkillInfoModule() = default;

PetSkillWidget* PetSkillInfoModule::GetSlot(std::int32_t _slot) const {
  const auto it = skillWidgetDict.find(_slot);
  return it == skillWidgetDict.end() ? nullptr : it->second.get();
}

void PetSkillInfoModule::OnPreOpen() {
  IPetInfoModule::OnPreOpen();
  skillInfoWidget->SetVisible(false);
}

// Gives an empty text when the row or its reminder is absent.
std::string PetSkillInfoModule::RecallReminder() {
  const FunctionUnlockConfig* row = FunctionUnlockConfigMgr::Instance().GetConfig(kSkillRecallFunction);
  return row != nullptr ? row->UnlockReminder.value_or("") : std::string();
}

// Hides and blanks slots and buttons, so Refresh has to show only what applies. The detail pop-up
// is left as it is; OnPreOpen hides it.
void PetSkillInfoModule::Clear() {
  IPetInfoModule::Clear();
  for (auto& [slot, widget] : skillWidgetDict) {
    widget->Clear();
    widget->SetVisible(false);
  }
  pet_ui::Shown(skillMachineButton, false);
  pet_ui::Shown(skillRecallButton, false);
  pet_ui::Shown(skillRecallSelectGO, false);
  pet_ui::Shown(skillRecallUnSelectGO, false);
  pet_ui::Text(skillRecallConditionLabel, "");
}

void PetSkillInfoModule::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  // Must come first: run later, it would wipe what was just filled in. With a null record the tab
  // simply stays blank, both buttons hidden.
  Clear();
  IPetInfoModule::Refresh(std::move(_petInfo));
  if (!msgPetInfo) return;
  for (const pb::MsgPetSkillInfo& skill : msgPetInfo->skillinfo()) {
    // A slot number outside 1 to 4 has no view.
    PetSkillWidget* widget = GetSlot(static_cast<std::int32_t>(skill.skillindex()));
    if (widget == nullptr) continue;
    // If two records carry the same slot number, the later one replaces the earlier.
    widget->Refresh(skill);
    widget->SetVisible(true);
  }
  pet_ui::Shown(skillMachineButton, true);
  pet_ui::Shown(skillRecallButton, true);
  // Clear has hidden both looks, so exactly one is visible after this choice.
  if (pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_SkillRecall)) {
    pet_ui::Shown(skillRecallSelectGO, true);
  } else {
    pet_ui::Shown(skillRecallUnSelectGO, true);
    pet_ui::Text(skillRecallConditionLabel, RecallReminder());
  }
}

// Reacts to functions opening or closing while the tab is up. Only the machine button is updated
// here; the look of the recall button is chosen in Refresh.
void PetSkillInfoModule::OnSystemFunctionUpdateAction() {
  IPetInfoModule::OnSystemFunctionUpdateAction();
  pet_ui::Shown(skillMachineButton, pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_SkillMachine));
}

bool PetSkillInfoModule::IsOwnTeamPetShown() {
  // The cast also yields null when no such screen exists, so the answer is then no.
  const auto* screen = dynamic_cast<const PetNewUI*>(FindExistingUI("PetNewUI"));
  return screen != nullptr && screen->GetCurrenctPetInfo() != nullptr && screen->GetPetContainerType() == ePCT_TeamContainer;
}

void PetSkillInfoModule::OnClickSkillMachineButton() {
  if (!IsOwnTeamPetShown()) return;
  if (const auto& show = PetScreenPorts::Instance().showSkillMachine) show();
}

void PetSkillInfoModule::OnClickSkillRecallButton() {
  // The reminder is for a function still closed; once recall is open this click shows no hint.
  if (!IsOwnTeamPetShown() || pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_SkillRecall)) return;
  pet_ui::Hint(RecallReminder());
}
