#include "pet/growth/hatch/hatch_select_pet_ui.h"

#include <cstdio>

#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "pet/ui/attr/characterstic_info_container.h"
#include "pet/ui/attr/pet_ability_more_info_container.h"
#include "pet/ui/attr/pet_attr_more_info_container.h"
#include "ui/dialog/common_ui_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/ui/ui_scroll_view.h"
#include "core/services/co_delegator.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ports.h"
#include "ui/dialog/ui_tool.h"
#include "net/manager/net_mgr.h"
#include "pet/growth/hatch/pet_hatch_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_hatch_tool.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/pet_ui_tool.h"
#include "proto/hatch.pb.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/preview/create_model_preview_info.h"

namespace {

const PetConfig* Species(const pb::MsgPetInfo& pet) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
}

void SetText(const engine::ObjectRef<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

void Shown(const engine::ObjectRef<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

bool Active(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

}  // namespace

HatchSelectPetTeamWidget::HatchSelectPetTeamWidget(engine::GameObject* _parentGO, std::function<void(HatchSelectPetTeamWidget*)> _onSelect)
    : parentGO(_parentGO), onSelect(std::move(_onSelect)) {
  if (_parentGO == nullptr) return;
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  lockSprite = EngineExtends::FindChildWithPath(_parentGO, "LockSprite");
  Shown(lockSprite, false);
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { SelectBtnClicked(); });
}

void HatchSelectPetTeamWidget::Refresh(HatchPetInfoPtr _pet, std::uint32_t _index) {
  msgPetInfo = std::move(_pet);
  index = _index;
  if (petIconWidget) petIconWidget->Refresh(msgPetInfo);
  Shown(lockSprite, msgPetInfo && msgPetInfo->islock());
}

void HatchSelectPetTeamWidget::Clear() {
  msgPetInfo = nullptr;
  index = 0;
  if (petIconWidget) petIconWidget->Clear();
  Shown(lockSprite, false);
  SetSelected(false);
}

void HatchSelectPetTeamWidget::SelectBtnClicked() {
  if (msgPetInfo && onSelect) onSelect(this);
}

void HatchSelectPetTeamWidget::SetSelected(bool _selected) { Shown(selectedSprite, _selected); }
bool HatchSelectPetTeamWidget::IsSelected() const { return Active(selectedSprite); }

std::string HatchSelectPetComputerGridItem::KeyName(std::uint64_t _key) {
  char text[24];
  std::snprintf(text, sizeof(text), "%010llu", static_cast<unsigned long long>(_key));
  return text;
}

std::uint32_t HatchSelectPetComputerGridItem::SortKey(std::int32_t _sortType, std::uint32_t _star, std::uint32_t _level) {
  // Wraps as unsigned arithmetic does past star 10 or level 100.
  const std::uint32_t star = 10u - _star;
  const std::uint32_t level = 100u - _level;
  const std::uint32_t lead = _sortType == static_cast<std::int32_t>(eHatchSelectPetSortType::eHSPST_Star)    ? star
                             : _sortType == static_cast<std::int32_t>(eHatchSelectPetSortType::eHSPST_Level) ? level
                                                                                                             : 0u;
  return lead * 10000000u + star * 100000u + level;
}

void HatchSelectPetComputerGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  markSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  lockSprite = EngineExtends::FindChildWithPath(_parentGO, "LockSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (msgPetInfo && onSelect) onSelect(this);
  });
  SetCheck(false);
}

void HatchSelectPetComputerGridItem::Refresh(HatchPetInfoPtr _pet, std::uint32_t _index, std::int32_t _sortType) {
  msgPetInfo = std::move(_pet);
  if (!msgPetInfo || Species(*msgPetInfo) == nullptr) return;
  index = _index;
  Shown(lockSprite, msgPetInfo->islock());
  if (petIconWidget) petIconWidget->Refresh(msgPetInfo);
  SetName(KeyName(SortKey(_sortType, msgPetInfo->star(), msgPetInfo->level())));
}

void HatchSelectPetComputerGridItem::Empty() {
  SetCheck(false);
  msgPetInfo = nullptr;
  index = 0;
  if (petIconWidget) petIconWidget->Clear();
  Shown(lockSprite, false);
}

void HatchSelectPetComputerGridItem::SetCheck(bool _check) { Shown(markSprite, _check); }
bool HatchSelectPetComputerGridItem::IsCheck() const { return Active(markSprite); }

HatchSelectPetComputerContainer::HatchSelectPetComputerContainer(engine::GameObject* _parentGO,
                                                                 std::function<void(HatchSelectPetComputerGridItem*)> _onSelect)
    : onSelect(std::move(_onSelect)) {
  if (_parentGO == nullptr) return;
  sortLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SortTitleLabel/SortButton/SortLabel");
  sortContainer = std::make_unique<HatchSelectPetSortContainer>(EngineExtends::FindChildWithPath(_parentGO, "SortTitleLabel/Container"),
                                                                [this](std::int32_t) { Refresh(); });
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "SortTitleLabel/SortButton", [this] { sortContainer->SetVisible(true); });
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "PetScrollView/Grid");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(_parentGO, "PetScrollView/Grid/PetButton");
  if (grid != nullptr && cell != nullptr) {
    allPetItemGrid = std::make_unique<Grid>(grid, cell, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("HatchSelectPetUI: no PetScrollView/Grid or its cell template");
  }
}

void HatchSelectPetComputerContainer::Refresh() {
  const std::int32_t sortType = sortContainer ? sortContainer->GetSortType() : 2;
  SetText(sortLabel, MsgCfgTool::GetMsgByMsgId("PetUI_Computer_SortType" + std::to_string(sortType)));
  if (!allPetItemGrid) return;
  const PetInfoDict& bag = PetMgr::Instance().GetBagAllPetInfo();
  std::vector<std::uint64_t> ids;
  for (const auto& [pos, pet] : bag) {
    if (pet != nullptr && !pet->isegg()) ids.push_back(pet->petobjid());
  }
  allPetItemGrid->DeleteNoInList(ids);
  for (const auto& [pos, pet] : bag) {
    if (pet == nullptr || pet->isegg()) continue;
    HatchSelectPetComputerGridItem* item = allPetItemGrid->GetValue(pet->petobjid());
    if (item == nullptr) item = allPetItemGrid->Add(pet->petobjid(), std::make_unique<HatchSelectPetComputerGridItem>());
    if (item == nullptr) continue;
    item->onSelect = onSelect;
    item->Refresh(pet, pos, sortType);
  }
  for (std::int32_t i = allPetItemGrid->GetCount(); i < kMinCells; ++i) {
    const std::uint64_t key = kPlaceholderKey - static_cast<std::uint64_t>(i);
    HatchSelectPetComputerGridItem* item = allPetItemGrid->GetValue(key);
    if (item == nullptr) item = allPetItemGrid->Add(key, std::make_unique<HatchSelectPetComputerGridItem>());
    if (item == nullptr) break;
    item->Empty();
    item->SetName(HatchSelectPetComputerGridItem::KeyName(key));
  }
  allPetItemGrid->SpringBegin(engine::Vector3(1.0f, -4.0f, 0.0f), 50.0f);
  if (engine::UIGrid* grid = allPetItemGrid->GetUIGrid()) grid->Reposition();
}

void HatchSelectPetComputerContainer::Clear() {
  if (allPetItemGrid) allPetItemGrid->RemoveAll();
}

void HatchSelectPetComputerContainer::UncheckAll() {
  if (!allPetItemGrid) return;
  for (const auto& [key, item] : allPetItemGrid->GetAllGridItem()) item->SetCheck(false);
}

HatchSelectPetMainInfoContainer::HatchSelectPetMainInfoContainer(engine::GameObject* _parentGO) {
  if (_parentGO == nullptr) return;
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetTopContainer/LvLabel/NumberLabel");
  petNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetTopContainer/NameLabel");
  characterLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetTopContainer/CharacterButton/CharacterLabel");
  sexSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetTopContainer/SexSprite");
  hpProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "PetDownContainer/HpWidget/HpProgressBar");
  hpLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetDownContainer/HpWidget/HpProgressBar/NumberLabel");
  expProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "PetDownContainer/ExpWidget/ExpProgressBar");
  expLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetDownContainer/ExpWidget/ExpProgressBar/NumberLabel");
  petAttr1Sprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetDownContainer/AttrContainer/AttrSprite1");
  petAttr1Label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetDownContainer/AttrContainer/AttrSprite1/AttrLabel");
  petAttr2Sprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetDownContainer/AttrContainer/AttrSprite2");
  petAttr2Label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetDownContainer/AttrContainer/AttrSprite2/AttrLabel");
  eggGroupLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetDownContainer/EggGroupWidget/EggGroupLabel");
  abilityLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetDownContainer/AbilityContainer/AbilityButton/NewLabel");
  previewWidget = std::make_unique<ModelPreviewWidget>(EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "PetTopContainer/PetTexture"));
  carryButton = EngineExtends::FindChildWithPath(_parentGO, "PetTopContainer/CarryItemButton");
  carryBgItemSprite = EngineExtends::FindChildWithPath(_parentGO, "PetTopContainer/CarryItemButton/NewSprite");
  if (engine::GameObject* widget = EngineExtends::FindChildWithPath(_parentGO, "PetTopContainer/CarryItemButton/RwdItemWidget")) {
    carryItemWidget = std::make_unique<RewardItemWidget>(widget, false);
  }
  if (engine::GameObject* button = carryButton.Get()) {
    engine::UIEventListener::Get(button)->onPress.Add([this](engine::GameObject*, bool pressed) { OnCarryPress(pressed); });
  }
  Shown(carryButton, false);
  for (int k = 1; k <= 6; ++k) {
    starSpriteList.emplace_back(EngineExtends::FindChildWithPath(_parentGO, "PetTopContainer/StarContainer/StarSprite" + std::to_string(k)));
  }
  if (engine::GameObject* tip = EngineExtends::FindChildWithPath(_parentGO, "PetTopContainer/CharactersticInfoContainer")) {
    charactersticInfoContainer = std::make_unique<CharactersticInfoContainer>(tip);
    charactersticInfoContainer->SetVisible(false);
  }
  if (engine::GameObject* more = EngineExtends::FindChildWithPath(_parentGO, "PetDownContainer/AbilityMoreInfoContainer")) {
    abilityMoreInfoContainer = std::make_unique<PetAbilityMoreInfoContainer>(more);
    abilityMoreInfoContainer->SetVisible(false);
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  for (const auto& [path, action] : {std::pair<const char*, void (HatchSelectPetMainInfoContainer::*)()>{
                                         "PetTopContainer/CharacterButton/InfoButton", &HatchSelectPetMainInfoContainer::OnCharacterInfoClick},
                                     {"PetDownContainer/AbilityContainer/InfoButton", &HatchSelectPetMainInfoContainer::OnAbilityInfoClick}}) {
    if (EngineExtends::FindChildWithPath(_parentGO, path) != nullptr) tools.SetButtonEvent(_parentGO, path, [this, action] { (this->*action)(); });
  }
}

void HatchSelectPetMainInfoContainer::OnCharacterInfoClick() {
  const CharacteristicsConfig* row = shownNature != 0 ? CharacteristicsConfigMgr::Instance().GetConfig(shownNature) : nullptr;
  if (row == nullptr || !charactersticInfoContainer) return;
  const auto name = [](std::int32_t type) {
    return type < 1 ? MsgCfgTool::GetMsgByMsgId("PetUI_MainInfo_Nothing") : MsgCfgTool::GetMsgByMsgId("PetFightAttrName_" + std::to_string(type));
  };
  charactersticInfoContainer->ShowUI(name(row->AddValueType) + "+10% " + name(row->DelValueType) + "-10%");
}

void HatchSelectPetMainInfoContainer::OnAbilityInfoClick() {
  // Only the shown pet's ability: a panel left from an earlier pet stays shut.
  if (abilityFilled && abilityMoreInfoContainer) abilityMoreInfoContainer->SetVisible(true);
}

HatchSelectPetMainInfoContainer::~HatchSelectPetMainInfoContainer() {
  if (engine::GameObject* button = carryButton.Get()) {
    if (auto* listener = button->GetComponent<engine::UIEventListener>()) listener->onPress.Clear();
  }
}

void HatchSelectPetMainInfoContainer::OnCarryPress(bool _pressed) {
  const std::uint32_t serial = ++*pressSerial;
  RewardPorts& ports = RewardPorts::Instance();
  if (!_pressed) {
    if (ports.hideItemPress) ports.hideItemPress();
    return;
  }
  std::weak_ptr<std::uint32_t> alive = pressSerial;
  CoDelegator::DelaySecondsAction(RewardItemWidget::kPressSecondsTenths / 10.0f, [this, alive, serial] {
    const auto held = alive.lock();
    if (!held || *held != serial || carryItemId == 0) return;  // released, pressed again or emptied
    const RewardItem item(eRewardItemType::eRTT_Item, carryItemId, 1, 0);
    const auto& show = RewardPorts::Instance().showItemPress;
    engine::GameObject* button = carryButton.Get();
    if (!item.IsValid() || !show || button == nullptr) return;
    const engine::UISprite* sprite = button->GetComponent<engine::UISprite>();
    show(item, UITool::GetUIRootPos(button->transform()->position()), sprite != nullptr ? sprite->width() : 0);
  });
}

void HatchSelectPetMainInfoContainer::OnPreOpen() {
  if (previewWidget) previewWidget->OnPreOpen();
}

void HatchSelectPetMainInfoContainer::OnPreClose() {
  if (previewWidget) previewWidget->OnPreClose();
}

void HatchSelectPetMainInfoContainer::Refresh(const pb::MsgPetInfo& _pet) {
  Clear();
  const PetConfig* species = Species(_pet);
  if (species == nullptr || _pet.isegg()) return;
  SetText(lvLabel, std::to_string(_pet.level()));
  if (previewWidget) {
    CreateModelPreviewInfo info(ePMT_Pet, _pet.petcfgid(), _pet.sex(), _pet.isshiny() ? 1u : 0u);
    info.maxSize = kModelMaxSize;
    previewWidget->Refresh(info, kModelScale);
  }
  carryItemId = _pet.carryitemid();
  Shown(carryBgItemSprite, carryItemId == 0);
  if (carryItemWidget) {
    carryItemWidget->SetVisible(carryItemId != 0);
    if (carryItemId != 0) carryItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, carryItemId, 1, 0));
  }
  Shown(carryButton, true);
  SetText(petNameLabel, PetTool::GetPetName(&_pet, false));
  SetText(characterLabel, MsgCfgTool::GetMsgByMsgId("PetCharacteristics_" + std::to_string(_pet.characterstictype())));
  CommonUITool::SetPetSexSprite(sexSprite.Get(), static_cast<std::int32_t>(_pet.sex()));
  shownNature = _pet.characterstictype();
  // The lower half needs the ability's row.
  const PetAbilityConfig* ability = PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(_pet.abilitytype()));
  if (ability == nullptr) return;
  const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, _pet);
  if (engine::UIProgressBar* bar = hpProgressBar.Get()) bar->SetValue(maxHp > 0 ? static_cast<float>(_pet.hp()) / static_cast<float>(maxHp) : 0.0f);
  SetText(hpLabel, std::to_string(_pet.hp()) + "/" + std::to_string(maxHp));
  CommonUITool::SetPetExpBar(expProgressBar.Get(), _pet.level(), _pet.exp(), _pet.petcfgid());
  CommonUITool::SetPetExpLabel(expLabel.Get(), _pet.level(), _pet.exp(), _pet.petcfgid());
  // With two types the first place shows the second.
  const auto showType = [](const engine::ObjectRef<engine::UISprite>& sprite, const engine::ObjectRef<engine::UILabel>& label,
                           ePetAttributeType type) {
    if (engine::UISprite* s = sprite.Get()) {
      s->spriteName = "PetAttr" + std::to_string(static_cast<std::int32_t>(type));
      s->gameObject()->SetActive(true);
    }
    SetText(label, MsgCfgTool::GetAttributeTypeName(type));
  };
  if (species->Type.size() >= 2) {
    showType(petAttr1Sprite, petAttr1Label, species->Type[1]);
    showType(petAttr2Sprite, petAttr2Label, species->Type[0]);
  } else if (species->Type.size() == 1) {
    showType(petAttr1Sprite, petAttr1Label, species->Type[0]);
  }
  std::string groups;
  if (!species->EggGroup.empty()) groups = MsgCfgTool::GetEggGroupTypeName(species->EggGroup[0]);
  if (species->EggGroup.size() >= 2) groups += "，" + MsgCfgTool::GetEggGroupTypeName(species->EggGroup[1]);
  SetText(eggGroupLabel, groups);
  SetText(abilityLabel, ability->Name.value_or(""));
  if (abilityMoreInfoContainer && CharacteristicsConfigMgr::Instance().GetConfig(_pet.characterstictype()) != nullptr) {
    abilityMoreInfoContainer->ShowPetAbility(&_pet);
    abilityMoreInfoContainer->SetVisible(false);
    abilityFilled = true;
  }
}

void HatchSelectPetMainInfoContainer::Clear() {
  if (previewWidget) previewWidget->Clear();
  shownNature = 0;
  abilityFilled = false;
  if (charactersticInfoContainer) charactersticInfoContainer->SetVisible(false);
  if (abilityMoreInfoContainer) abilityMoreInfoContainer->SetVisible(false);
  for (const auto& star : starSpriteList) Shown(star, false);
  carryItemId = 0;
  ++*pressSerial;
  Shown(carryBgItemSprite, true);
  if (carryItemWidget) carryItemWidget->SetVisible(false);
  Shown(carryButton, false);
  for (const auto* label : {&lvLabel, &petNameLabel, &characterLabel, &eggGroupLabel, &abilityLabel}) SetText(*label, "");
  SetText(hpLabel, "0");
  SetText(expLabel, "0");
  for (const auto* bar : {&hpProgressBar, &expProgressBar}) {
    if (engine::UIProgressBar* b = bar->Get()) b->SetValue(0.0f);
  }
  for (const auto* sprite : {&petAttr1Sprite, &petAttr2Sprite}) {
    if (engine::UISprite* s = sprite->Get()) s->gameObject()->SetActive(false);
  }
}

HatchSelectPetDetailContainer::HatchSelectPetDetailContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  for (int t = 1; t <= 6; ++t) {
    const std::string title = "PetAttrContainer/ValueContainer/AttrTitleLabel" + std::to_string(t);
    attrRows.push_back({EngineExtends::GetChildControl<engine::UILabel>(_parentGO, title),
                        EngineExtends::GetChildControl<engine::UILabel>(_parentGO, title + "/NumberLabel"),
                        EngineExtends::GetChildControl<engine::UILabel>(_parentGO, title + "/RuneLabel")});
  }
  for (int s = 1; s <= 4; ++s) {
    skillWidgets.emplace_back(EngineExtends::FindChildWithPath(_parentGO, "PetSkillContainer/SkillScrollView/Grid/Skill" + std::to_string(s) + "Container"));
  }
  skillScrollView = EngineExtends::FindChildWithPath(_parentGO, "PetSkillContainer/SkillScrollView");
  if (engine::GameObject* more = EngineExtends::FindChildWithPath(_parentGO, "PetAttrContainer/AttrMoreInfoContainer")) {
    attrMoreInfoContainer = std::make_unique<PetAttrMoreInfoContainer>(more);
    attrMoreInfoContainer->SetVisible(false);
  }
  constexpr const char* kAttrInfoButton = "PetAttrContainer/ValueContainer/Container/InfoButton";
  if (EngineExtends::FindChildWithPath(_parentGO, kAttrInfoButton) != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, kAttrInfoButton, [this] { OnAttrInfoClick(); });
  }
}

HatchSelectPetDetailContainer::~HatchSelectPetDetailContainer() = default;

void HatchSelectPetDetailContainer::OnAttrInfoClick() {
  if (attrFilled && attrMoreInfoContainer) attrMoreInfoContainer->SetVisible(true);
}

void HatchSelectPetDetailContainer::Refresh(const pb::MsgPetInfo& _pet) {
  Clear();
  if (const CharacteristicsConfig* nature = CharacteristicsConfigMgr::Instance().GetConfig(_pet.characterstictype())) {
    if (attrMoreInfoContainer) {
      attrMoreInfoContainer->ShowPetMoreInfo(&_pet);
      attrMoreInfoContainer->SetVisible(false);
      attrFilled = true;
    }
    constexpr float k = 1.0f / 255.0f;
    for (std::size_t t = 0; t < attrRows.size(); ++t) {
      const auto stat = static_cast<ePetValueType>(t + 1);
      const AttrRow& row = attrRows[t];
      SetText(row.numerLabel, std::to_string(PetMath::GetPetAttrValueNoRuneAdd(stat, _pet)));
      const std::uint32_t rune = PetMath::GetPetAttrRuneAddValue(stat, _pet);
      SetText(row.runeAddLabel, rune != 0 ? "+" + std::to_string(rune) : std::string());
      // When one stat is both, the raised colours win.
      const auto number = static_cast<std::int32_t>(t + 1);
      engine::Color value = engine::Color::white(), title = engine::Color::black();
      if (number == nature->AddValueType) {
        value = {255 * k, 133 * k, 231 * k}, title = {219 * k, 85 * k, 199 * k};
      } else if (number == nature->DelValueType) {
        value = {81 * k, 159 * k, 255 * k}, title = {0.0f, 115 * k, 255 * k};
      }
      if (engine::UILabel* l = row.numerLabel.Get()) l->color = value;
      if (engine::UILabel* l = row.titleLabel.Get()) l->color = title;
    }
  }
  for (std::size_t i = 0; i < skillWidgets.size(); ++i) {
    engine::GameObject* widget = skillWidgets[i].Get();
    if (widget == nullptr || static_cast<int>(i) >= _pet.skillinfo_size()) continue;
    const pb::MsgPetSkillInfo& skill = _pet.skillinfo(static_cast<int>(i));
    widget->SetActive(true);
    const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(skill.skillid()));
    if (row == nullptr) continue;
    if (auto* name = EngineExtends::GetChildControl<engine::UILabel>(widget, "SkillWidget/NameLabel")) name->SetText(row->Name.value_or(""));
    if (auto* pp = EngineExtends::GetChildControl<engine::UILabel>(widget, "SkillWidget/PPSprite/NumberLabel")) {
      pp->SetText(std::to_string(skill.curentpp()) + "/" + std::to_string(skill.maxpp()));
    }
    if (auto* power = EngineExtends::GetChildControl<engine::UILabel>(widget, "PowerTitleLabel/PowerLabel")) power->SetText(std::to_string(row->Power));
    if (auto* category = EngineExtends::GetChildControl<engine::UISprite>(widget, "SkillWidget/CategorySprite")) {
      CommonUITool::SetPetSkillCategorySprite(category, static_cast<std::int32_t>(row->DamageClass));
      category->gameObject()->SetActive(true);
    }
    SetSkillType(widget, row->Type);
    CommonUITool::SetPetSkillAccuracyLabel(EngineExtends::GetChildControl<engine::UILabel>(widget, "HitRateTitleLabel/HitRateLabel"), row->Accuracy);
    if (auto* desc = EngineExtends::GetChildControl<engine::UILabel>(widget, "SkillDescLabel")) desc->SetText(row->Describe.value_or(""));
  }
  if (engine::GameObject* view = skillScrollView.Get()) engine::SpringPanel::Begin(view, engine::Vector3(0.0f, -15.0f, 0.0f), 50.0f);
}

void HatchSelectPetDetailContainer::SetSkillType(engine::GameObject* _widget, ePetAttributeType _type) {
  if (auto* label = EngineExtends::GetChildControl<engine::UILabel>(_widget, "SkillWidget/AttrLabel")) {
    label->SetText(MsgCfgTool::GetAttributeTypeName(_type));
  }
  const std::string number = std::to_string(static_cast<std::int32_t>(_type));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (auto* bg = EngineExtends::GetChildControl<engine::UISprite>(_widget, "SkillWidget/BgContainer/BgSprite")) {
    tools.SetSpriteWithAtlasName(bg, "FightAttrAtlas", "Petdy" + number);
    bg->gameObject()->SetActive(true);
  }
  if (auto* bg = EngineExtends::GetChildControl<engine::UISprite>(_widget, "SkillWidget/BgContainer/AttrBgSprite")) {
    tools.SetSpriteWithAtlasName(bg, "FightAttrAtlas", "Petxy" + number);
  }
}

void HatchSelectPetDetailContainer::Clear() {
  attrFilled = false;
  if (attrMoreInfoContainer) attrMoreInfoContainer->SetVisible(false);
  for (const AttrRow& row : attrRows) {
    SetText(row.numerLabel, "");
    SetText(row.runeAddLabel, "");
    if (engine::UILabel* l = row.numerLabel.Get()) l->color = engine::Color::white();
    if (engine::UILabel* l = row.titleLabel.Get()) l->color = engine::Color::black();
  }
  for (const auto& widget : skillWidgets) Shown(widget, false);
}

void HatchSelectPetDetailContainer::SetVisible(bool _visible) { Shown(parentGO, _visible); }
bool HatchSelectPetDetailContainer::IsVisible() const { return Active(parentGO); }

void HatchSelectPetUI::OnInitUICtrl() {
  HOTFIX_VOID(HatchSelectPetUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  petComputerContainer = std::make_unique<HatchSelectPetComputerContainer>(
      EngineExtends::FindChildWithPath(root, "PetComputerContainer"),
      [this](HatchSelectPetComputerGridItem* item) { SelectPet(ePCT_BagContainer, item->GetIndex(), item->GetPetInfo()); });
  for (std::size_t i = 1; i <= kTeamSlots; ++i) {
    petTeamIconWidgetList.push_back(std::make_unique<HatchSelectPetTeamWidget>(
        EngineExtends::FindChildWithPath(root, "PetTeamContainer/ScrollView/Grid/PetButton" + std::to_string(i)),
        [this](HatchSelectPetTeamWidget* slot) { SelectPet(ePCT_TeamContainer, slot->GetIndex(), slot->GetPetInfo()); }));
  }
  selectPetMainInfoContainer = std::make_unique<HatchSelectPetMainInfoContainer>(EngineExtends::FindChildWithPath(root, "PetMainInfoContainer"));
  selectPetDetailContainer = std::make_unique<HatchSelectPetDetailContainer>(EngineExtends::FindChildWithPath(root, "PetDetailContainer"));
  tools.SetButtonEvent(root, "PetMainInfoContainer/PetDetailButton",
                       [this] { selectPetDetailContainer->SetVisible(!selectPetDetailContainer->IsVisible()); });
  tools.SetButtonEvent(root, "PetMainInfoContainer/TipButton", [] {
    if (SmallRuleUI* rule = SmallRuleUI::Instance()) rule->ShowUI(eRuleUIType::PetHatch);
  });
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "HatchButton", [this] { onHatchButtonClicked(); }, MSG_HATCHPET_PUTPET_RES, nullptr);
}

void HatchSelectPetUI::ShowUI() {
  CheckLoadResource();
  SetVisible(true, false);
}

void HatchSelectPetUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (selectPetMainInfoContainer) selectPetMainInfoContainer->OnPreOpen();
  refresh();
}

void HatchSelectPetUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (selectPetMainInfoContainer) selectPetMainInfoContainer->OnPreClose();
  clear();
}

void HatchSelectPetUI::clear() {
  petContainerType = ePCT_NoneContainer;
  petIndex = 0;
  msgPetInfo = nullptr;
  if (selectPetDetailContainer) selectPetDetailContainer->SetVisible(false);
  for (const auto& slot : petTeamIconWidgetList) slot->Clear();
  // The storage cells stay for the next open, which drops the pets gone and redraws the rest:
  // making some hundred cells on every open costs far more than refreshing them.
  if (petComputerContainer) petComputerContainer->UncheckAll();
}

void HatchSelectPetUI::refresh() {
  HOTFIX_VOID(HatchSelectPetUI, refresh);
  clear();
  std::size_t n = 0;
  for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
    if (pet == nullptr || pet->isegg() || n >= petTeamIconWidgetList.size()) continue;
    petTeamIconWidgetList[n++]->Refresh(pet, pos);
  }
  if (!petTeamIconWidgetList.empty()) petTeamIconWidgetList.front()->SelectBtnClicked();
  if (petComputerContainer) petComputerContainer->Refresh();
}

void HatchSelectPetUI::SelectPet(ePetContainerType _type, std::uint32_t _key, HatchPetInfoPtr _pet) {
  if (_type == ePCT_NoneContainer || _pet == nullptr) return;
  for (const auto& slot : petTeamIconWidgetList) slot->SetSelected(_type == ePCT_TeamContainer && slot->GetIndex() == _key);
  if (petComputerContainer && petComputerContainer->GetAllPetGridItem()) {
    for (const auto& [key, item] : petComputerContainer->GetAllPetGridItem()->GetAllGridItem()) {
      item->SetCheck(_type == ePCT_BagContainer && item->GetPetInfo() != nullptr && item->GetIndex() == _key);
    }
  }
  petContainerType = _type;
  petIndex = _key;
  msgPetInfo = std::move(_pet);
  if (selectPetMainInfoContainer) selectPetMainInfoContainer->Refresh(*msgPetInfo);
  if (selectPetDetailContainer) selectPetDetailContainer->Refresh(*msgPetInfo);
}

void HatchSelectPetUI::onHatchButtonClicked() {
  HOTFIX_VOID(HatchSelectPetUI, onHatchButtonClicked);
  if (msgPetInfo == nullptr || Species(*msgPetInfo) == nullptr) return;
  if (msgPetInfo->islock()) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("HatchSelectPetUI_LockTip"));
    return;
  }
  const ePetCanDeleteType reason = PetMgr::Instance().IsCanDeletePet(msgPetInfo->petobjid());
  if (reason != ePCDT_None) {
    pet_ui::Hint(MsgCfgTool::GetMsgCfgFormat("CantDeletePet" + std::to_string(static_cast<std::int32_t>(reason)),
                                             PetTool::GetPetName(msgPetInfo.get(), false)));
    return;
  }
  const PetHatchMgr& hatch = PetHatchMgr::Instance();
  if (hatch.GetHatchPetCnt() > 1) return;
  const pb::MsgPetInfo* partner = hatch.GetHatchPetInfo1() != nullptr ? hatch.GetHatchPetInfo1() : hatch.GetHatchPetInfo2();
  if (partner != nullptr && PetHatchTool::GetPetHatchError(msgPetInfo.get(), partner) == ePHTE_UnKnownError) return;
  pb::MsgHatchPetPutPetReq req;
  req.set_containertype(petContainerType);
  req.set_posindex(petIndex);
  NetMgr::Instance().SendMsg(MSG_HATCHPET_PUTPET_REQ, req);
  SetVisible(false, false);
}
