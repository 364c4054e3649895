/*
 * Looks a skill's row up by its id, writes name and description into two labels below the root,
 * and moves the root next to the given position. Visibility is kept nowhere but in the root's
 * active flag, so without a root object IsVisible answers false and SetVisible does nothing.
 */
#include "pet/ui/skill/pet_skill_info_widget.h"

#include "config/tables/skill_config.h"
#include "core/util/engine_extends.h"
#include "engine/log/log.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetSkillInfoWidget::PetSkillInfoWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  skillNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SkillNameLabel");
  skillDescLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SkillInfoLabel");
  if (EngineExtends::FindChildWithPath(_parentGO, "BlurButton") != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BlurButton", [this] { SetVisible(false); });
  }
}

void PetSkillInfoWidget::ShowSkillInfo(float _x, float _y, float, std::uint32_t _skillId) {
  // This return and the one for a missing row come before any change, so a pop-up that is already
  // open keeps the earlier skill's text and place.
  if (_skillId == 0) return;
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_skillId));
  if (row == nullptr) {
    ELOG_WARN("skill info: no skill row {}", _skillId);
    return;
  }
  // The position is local to the root's parent. An x of 200 puts the root at 120, with y
  // unchanged.
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition({_x + kOffsetX, _y, 0.0f});
  if (skillNameLabel) skillNameLabel->SetText(row->Name.value_or(""));
  if (skillDescLabel) skillDescLabel->SetText(row->Describe.value_or(""));
  SetVisible(true);
}

void PetSkillInfoWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool PetSkillInfoWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}
