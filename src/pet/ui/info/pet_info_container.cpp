/*
 * Shows the base data of one species and opens the pop-ups and script screens that go deeper.
 * Refresh clears the tab, keeps a copy of the data in containerData and fills ability, types,
 * stats, radar and egg groups from it; the click handlers later read that copy and do nothing
 * while it holds no row. The stat rows are keyed 1 to 6, the numbers cast to ePetValueType, so one
 * loop fills labels, bars and total. The radar preview is held by a raw pointer and must be closed
 * through ModelPreviewMgr before another is requested.
 */
#include "pet/ui/info/pet_info_container.h"

#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/attr/pet_ability_more_info_container.h"
#include "pet/ui/attr/pet_attr_more_info_container.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_ui_tool.h"
#include "pet/view/ability_plane_preview.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_ability_effect.h"
#include "world/preview/model_preview_mgr.h"

namespace {

constexpr std::int32_t kEggGroupFirst = 1;
constexpr std::int32_t kEggGroupLast = 15;

// Does nothing without routes or without a row, so the handlers can pass containerData's pointer
// unchecked.
void ShowScript(const char* _type, const char* _method, const PetConfig* _cfg) {
  const auto& routes = PetScreenPorts::Instance().routes;
  if (routes && _cfg != nullptr) routes->ShowScriptScreen(_type, _method, nullptr, _cfg, false);
}

}  // namespace

PetInfoContainer::PetInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  engine::GameObject* root = _parentGO;
  petAttr1Sprite = EngineExtends::GetChildControl<engine::UISprite>(root, "AttrContainer/AttrSprite1");
  petAttr1Label = EngineExtends::GetChildControl<engine::UILabel>(root, "AttrContainer/AttrSprite1/AttrLabel");
  petAttr2Sprite = EngineExtends::GetChildControl<engine::UISprite>(root, "AttrContainer/AttrSprite2");
  petAttr2Label = EngineExtends::GetChildControl<engine::UILabel>(root, "AttrContainer/AttrSprite2/AttrLabel");
  attrButton = EngineExtends::FindChildWithPath(root, "AttrContainer/AttrButton");
  attrButtonSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "AttrContainer/AttrButton");
  // Read before PlaceAttrButton first sets the width, so each later placement starts from the
  // template's value.
  if (attrButtonSprite) defaultAttrButtonSpriteWidget = attrButtonSprite->width();
  abilityLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "AbilityContainer/Ability1Button/NewLabel");
  ability2Label = EngineExtends::GetChildControl<engine::UILabel>(root, "AbilityContainer/Ability2Button/NewLabel");
  hiddenContainer = EngineExtends::FindChildWithPath(root, "AbilityContainer/HiddenContainer");
  hiddenAbilityLabel = EngineExtends::GetChildControl<engine::UILabel>(hiddenContainer.Get(), "Button/Label");
  engine::GameObject* eggBlur = EngineExtends::FindChildWithPath(root, "EggGroupInfoContainer/BlurButton");
  // The panel is reached as the parent of its blur button, so without that button
  // eggGroupInfoPanel stays null.
  if (eggBlur != nullptr && eggBlur->parent() != nullptr) {
    eggGroupInfoPanel = eggBlur->parent();
    eggGroupInfoPanel->SetActive(false);
  }
  eggContainer = EngineExtends::FindChildWithPath(root, "AbilityContainer/EggContainer");
  eggGroupLabel = EngineExtends::GetChildControl<engine::UILabel>(eggContainer.Get(), "Button/Label");
  petTypeContainer = EngineExtends::FindChildWithPath(root, "AbilityContainer/PetTypeContainer");
  petTypeLabel = EngineExtends::GetChildControl<engine::UILabel>(petTypeContainer.Get(), "Button/Label");
  // The key also names the controls: k = 3 reads AttrTitleLabel3 with its NumberLabel and
  // ProgressBar. Refresh casts the same key to the stat type, so the numbering of the template and
  // of the enum must agree.
  for (std::int32_t k = 1; k <= 6; ++k) {
    const std::string title = "AttrTitleLabel" + std::to_string(k);
    attrLabelDict[k] = PetCommonInfoAttr{EngineExtends::GetChildControl<engine::UILabel>(root, title),
                                         EngineExtends::GetChildControl<engine::UILabel>(root, title + "/NumberLabel"),
                                         {},
                                         EngineExtends::GetChildControl<engine::UIProgressBar>(root, title + "/ProgressBar")};
  }
  totalAttrLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "TotalContainer/NumLabel");
  abilityMoreInfoContainer = std::make_unique<PetAbilityMoreInfoContainer>(EngineExtends::FindChildWithPath(root, "AbilityMoreInfoContainer"));
  abilityMoreInfoContainer->SetVisible(false);
  attrMoreInfoContainer = std::make_unique<PetAttrMoreInfoContainer>(EngineExtends::FindChildWithPath(root, "AttrMoreInfoContainer"));
  attrMoreInfoContainer->SetVisible(false);
  abilityPlaneTexture = EngineExtends::GetChildControl<engine::UITexture>(root, "AttrValueSprite/AbilityTexture");

  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Skips a path that the template lacks. The lambda refers to locals of the constructor and must
  // not outlive it, while the actions it passes on capture this.
  const auto bind = [&](const char* path, std::function<void()> action) {
    if (EngineExtends::FindChildWithPath(root, path) != nullptr) tools.SetButtonEvent(root, path, std::move(action));
  };
  bind("AttrContainer/AttrButton", [this] { OnClickAttrButton(); });
  bind("AbilityContainer/Info1Button", [this] { OnClickInfo1Button(); });
  bind("AbilityContainer/Info2Button", [this] { OnClickInfo2Button(); });
  bind("AbilityContainer/HiddenContainer/InfoButton", [this] { OnClickHiddenInfoButton(); });
  bind("AbilityContainer/EggContainer/InfoButton", [this] { pet_ui::Shown(eggGroupInfoPanel, true); });
  bind("EggGroupInfoContainer/BlurButton", [this] { pet_ui::Shown(eggGroupInfoPanel, false); });
  bind("Container/InfoButton", [this] { attrMoreInfoContainer->SetVisible(true); });
}

// Defined here, where the two pop-up classes are complete; the header only forward-declares them,
// which is not enough for their unique_ptr members.
PetInfoContainer::~PetInfoContainer() = default;

// Each stat has its own scale, so equal bars do not mean equal values: an attack of 95 and a
// defense of 115 both fill half a bar.
float PetInfoContainer::GetBarMax(ePetValueType _type) {
  switch (_type) {
    case ePetValueType::ePVT_Hp: return 255.0f;
    case ePetValueType::ePVT_Attack: return 190.0f;
    case ePetValueType::ePVT_Defense: return 230.0f;
    case ePetValueType::ePVT_SpeficAttack: return 194.0f;
    case ePetValueType::ePVT_SpeficDefense: return 230.0f;
    case ePetValueType::ePVT_Speed: return 160.0f;
    default: return 255.0f;
  }
}

std::vector<float> PetInfoContainer::GetRadarValues(const PetConfig& _cfg, ePetType _type) {
  std::vector<float> values;
  // This is the order in which Refresh hands the values to the radar effect, and it differs from
  // the numbering of the stat rows. HP 75 gives 75 / 150 = 0.5, and HP 255 gives 1.7, so values
  // may exceed 1.
  for (const ePetValueType v : {ePetValueType::ePVT_Hp, ePetValueType::ePVT_SpeficDefense, ePetValueType::ePVT_SpeficAttack,
                                ePetValueType::ePVT_Speed, ePetValueType::ePVT_Defense, ePetValueType::ePVT_Attack}) {
    values.push_back(static_cast<float>(_cfg.GetPetValue(v, _type)) / kRadarDivisor);
  }
  return values;
}

std::string PetInfoContainer::GetEggGroupText(const PetConfig& _cfg) {
  std::string text;
  for (const ePetEggGroupType group : _cfg.EggGroup) {
    const auto n = static_cast<std::int32_t>(group);
    if (n >= kEggGroupFirst && n <= kEggGroupLast) text += MsgCfgTool::GetMessage("PetEggGroup_" + std::to_string(n));
    // Added outside the range test, so a group outside 1 to 15 still leaves its dot: groups 1 and
    // 20 give the first name followed by "..".
    text += ".";
  }
  return text;
}

void PetInfoContainer::SetVisible(bool _isVisible) {
  // Closed on showing, so a pop-up left open earlier does not come back with the tab.
  if (_isVisible) abilityMoreInfoContainer->SetVisible(false);
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_isVisible);
}

bool PetInfoContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

// Also the first step of Refresh, which relies on it to close the previous radar.
void PetInfoContainer::Clear() {
  abilityMoreInfoContainer->SetVisible(false);
  pet_ui::Shown(petAttr1Sprite, false);
  pet_ui::Shown(petAttr2Sprite, false);
  pet_ui::Text(abilityLabel, "");
  for (auto& [k, attr] : attrLabelDict) {
    pet_ui::Text(attr.numerLabel, "");
    if (attr.progressBar) attr.progressBar->SetValue(0.0f);
  }
  CloseRadar();
}

void PetInfoContainer::CloseRadar() {
  if (abilityPlanePreview == nullptr) return;
  // Close gets a local base-class pointer, so the member is reset separately below. Left set, it
  // would make the next Clear close the same preview again.
  ModelBasePreview* base = abilityPlanePreview;
  ModelPreviewMgr::Instance().Close(base);
  abilityPlanePreview = nullptr;
}

// _index counts from 0 and the template's buttons from 1, so index 0 turns on Ability1Button and
// Info1Button. An index past the list, or an ability without a config row, returns early and
// leaves the buttons as Refresh hid them.
void PetInfoContainer::SetAbilityText(std::size_t _index) {
  const PetConfig* cfg = containerData.petCfg.get();
  if (cfg == nullptr || _index >= cfg->Ability.size()) return;
  const PetAbilityConfig* row = PetAbilityConfigMgr::Instance().GetConfig(cfg->Ability[_index]);
  if (row == nullptr) return;
  pet_ui::Text(abilityLabel, row->Name.value_or(""));
  const std::string n = std::to_string(_index + 1);
  EngineExtends::SetActive(parentGO.Get(), "AbilityContainer/Ability" + n + "Button", true);
  EngineExtends::SetActive(parentGO.Get(), "AbilityContainer/Info" + n + "Button", true);
}

// Left edge 10 right of the sprite's right edge, as wide as the template made it.
void PetInfoContainer::PlaceAttrButton(const engine::UISprite* _beside) {
  engine::GameObject* button = attrButton.Get();
  if (button == nullptr || _beside == nullptr || attrButtonSprite == nullptr) return;
  // A pivot offset of 0 is the left edge and 0.5 the middle. A sprite at x = 100, 60 wide with a
  // middle pivot, ends at 100 + 60 * 0.5 = 130, so the button's left edge is 140; 40 wide with a
  // middle pivot, the button goes to x = 160. Both positions are local, so the sprite and the
  // button must share a parent.
  const engine::Vector3 at = _beside->transform()->localPosition();
  const float rightEdge = at.x + static_cast<float>(_beside->width()) * (1.0f - engine::PivotOffset(_beside->pivot).x);
  const float width = static_cast<float>(defaultAttrButtonSpriteWidget);
  attrButtonSprite->SetWidth(defaultAttrButtonSpriteWidget);
  const float left = rightEdge + 10.0f;
  const engine::Vector3 pos = button->transform()->localPosition();
  button->transform()->SetLocalPosition({left + width * engine::PivotOffset(attrButtonSprite->pivot).x, pos.y, pos.z});
}

void PetInfoContainer::Refresh(const PetInfoContainerData& _data) {
  // Comes before the null test, so a call without a row leaves the tab emptied and its radar
  // closed.
  Clear();
  if (!_data.petCfg) return;
  // The click handlers read this copy after the call has ended, and it keeps the row alive for
  // them.
  containerData = _data;
  const PetConfig& cfg = *_data.petCfg;
  engine::GameObject* root = parentGO.Get();
  // Both ability pairs are hidden first, since the tab may still show the last species;
  // SetAbilityText(0) then brings back the first pair if its ability has a row.
  for (const char* path : {"AbilityContainer/Info1Button", "AbilityContainer/Info2Button", "AbilityContainer/Ability1Button",
                           "AbilityContainer/Ability2Button"}) {
    EngineExtends::SetActive(root, path, false);
  }
  SetAbilityText(0);
  pet_ui::Text(petTypeLabel, MsgCfgTool::GetMsgByMsgId("PetType_" + std::to_string(static_cast<std::int32_t>(_data.petType))));
  pet_ui::Shown(petAttr1Sprite, true);
  // Exactly two types fill both sprites; another non-empty count shows the first type alone.
  if (cfg.Type.size() == 2) {
    PetTool::SetAttrSprite(petAttr1Sprite.Get(), cfg.Type[0]);
    PetTool::SetAttrLabel(petAttr1Label.Get(), cfg.Type[0]);
    PetTool::SetAttrSprite(petAttr2Sprite.Get(), cfg.Type[1]);
    PetTool::SetAttrLabel(petAttr2Label.Get(), cfg.Type[1]);
    pet_ui::Shown(petAttr2Sprite, true);
  } else if (!cfg.Type.empty()) {
    PetTool::SetAttrSprite(petAttr1Sprite.Get(), cfg.Type[0]);
    PetTool::SetAttrLabel(petAttr1Label.Get(), cfg.Type[0]);
    pet_ui::Shown(petAttr2Sprite, false);
  }
  // The button follows the second sprite from two types on, and the first sprite otherwise. The
  // positions of the sprites themselves are not changed here.
  PlaceAttrButton(cfg.Type.size() >= 2 ? petAttr2Sprite.Get() : petAttr1Sprite.Get());
  std::uint32_t total = 0;
  for (auto& [k, attr] : attrLabelDict) {
    // The label and the total take the raw value and only the bar is scaled: a speed of 80 adds 80
    // to the total and sets the bar to 80 / 160 = 0.5.
    const auto type = static_cast<ePetValueType>(k);
    const std::uint32_t value = cfg.GetPetValue(type, _data.petType);
    total += value;
    pet_ui::Text(attr.numerLabel, std::to_string(value));
    if (attr.progressBar) attr.progressBar->SetValue(static_cast<float>(value) / GetBarMax(type));
  }
  pet_ui::Text(totalAttrLabel, std::to_string(total));
  if (abilityPlaneTexture) {
    // Clear has already closed the last preview, so overwriting the pointer loses nothing. The
    // result may be null, and so may its effect; the radar is then left unset and the rest of the
    // tab still fills.
    abilityPlanePreview = AbilityPlanePreview::GetAbilityPlanePreview(abilityPlaneTexture.Get(), kRadarTextureSize, kRadarScale);
    if (abilityPlanePreview != nullptr) {
      if (UIAbilityEffect* effect = abilityPlanePreview->GetAbilityEffect()) {
        effect->abilityList = GetRadarValues(cfg, _data.petType);
        effect->SetColor(kRadarColor);
      }
    }
  }
  pet_ui::Text(eggGroupLabel, GetEggGroupText(cfg));
  // Filled while the tab refreshes, so the detail button only has to show it. Hiding it afterwards
  // keeps a pop-up opened for the previous species from staying up. The row passed by pointer is
  // kept alive by containerData.
  attrMoreInfoContainer->ShowPetMoreInfo(&cfg);
  attrMoreInfoContainer->SetVisible(false);
}

void PetInfoContainer::OnClickAttrButton() { ShowScript("AttributeRestraintUI", "ShowByCfg", containerData.petCfg.get()); }

void PetInfoContainer::OnClickInfo1Button() { ShowScript("PetAbilityDetailUI", "Show", containerData.petCfg.get()); }

// The second ability is Ability[1], so the list needs at least two. The checks come before the
// first change, so a missing row leaves the label and the pop-up as they were.
void PetInfoContainer::OnClickInfo2Button() {
  const PetConfig* cfg = containerData.petCfg.get();
  if (cfg == nullptr || cfg->Ability.size() < 2) return;
  const PetAbilityConfig* row = PetAbilityConfigMgr::Instance().GetConfig(cfg->Ability[1]);
  if (row == nullptr) return;
  pet_ui::Text(ability2Label, row->Name.value_or(""));
  // Filled before it is shown, so the pop-up does not appear with the ability of an earlier tap.
  abilityMoreInfoContainer->ShowPetAbility(cfg->Ability[1]);
  abilityMoreInfoContainer->SetVisible(true);
}

void PetInfoContainer::OnClickHiddenInfoButton() {
  const PetConfig* cfg = containerData.petCfg.get();
  // -1 stands for no hidden ability and is ruled out before the cast to the enum below.
  if (cfg == nullptr || cfg->HiddenAbility == -1) return;
  const auto ability = static_cast<ePetAbilityType>(cfg->HiddenAbility);
  // A missing row shows nothing rather than a stale ability.
  const PetAbilityConfig* row = PetAbilityConfigMgr::Instance().GetConfig(ability);
  if (row == nullptr) return;
  pet_ui::Text(hiddenAbilityLabel, row->Name.value_or(""));
  abilityMoreInfoContainer->ShowPetAbility(ability);
  abilityMoreInfoContainer->SetVisible(true);
}
