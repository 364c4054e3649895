#include "pet/ui/attr/characterstic_info_container.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/guide_pass_events.h"

CharactersticInfoContainer::CharactersticInfoContainer(engine::GameObject* _parentGO)
    : PetAttrPanel(_parentGO), infoLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "InfoLabel")) {
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BlurButton", [this] { SetVisible(false); });
  GuidePassEvents::Instance().OnPassedGuideConfig.Add(this, &CharactersticInfoContainer::OnPassedGuideConfig);
  HOTFIX_CTOR(CharactersticInfoContainer, ctor, _parentGO);
}

CharactersticInfoContainer::~CharactersticInfoContainer() {
  GuidePassEvents::Instance().OnPassedGuideConfig.Remove(this, &CharactersticInfoContainer::OnPassedGuideConfig);
}

void CharactersticInfoContainer::ShowUI(const std::string& _text) {
  HOTFIX_VOID(CharactersticInfoContainer, ShowUI, _text);
  if (engine::UILabel* l = infoLabel.Get()) l->SetText(_text);
  SetVisible(true);
}

void CharactersticInfoContainer::OnPassedGuideConfig(const GuideConfig& _guideCfg) {
  HOTFIX_VOID(CharactersticInfoContainer, OnPassedGuideConfig, _guideCfg);
  if (_guideCfg.ID == kCloseGuideId) SetVisible(false);
}
