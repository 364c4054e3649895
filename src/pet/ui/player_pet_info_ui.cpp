/*
 * Shows a list of pets and a two-page view of the selected one, built from copies of the records
 * passed to ShowUI. PlayerPetInfoUI owns the list, the selected index and a pool of icon buttons;
 * its Refresh repaints the icons and hands the selected pet to PlayerPetInfoRightContainer, which
 * fills the page its tab index picks. Both pages derive from PlayerPetInfoBody, which stores the
 * pet, finds its species row and passes that to the page's own Refresh, while FillCommon paints
 * the part they share. Tapping an icon or changing the tab goes through the same refresh path
 * again.
 */
#include "pet/ui/player_pet_info_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Scales 0 to 255 channels to 0 to 1 with full alpha: (255, 133, 231) becomes about (1.0, 0.52,
// 0.91).
constexpr engine::Color PetInfoRgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

constexpr const char* kPlayerPetList = "LeftContainer/PetContainer/ScrollView";

void ShowPetInfoObject(engine::GameObject* _go, bool _shown) {
  if (_go != nullptr) _go->SetActive(_shown);
}

// The label at the path itself is the parent of the other two. The braces fill PetBaseInfoAttr by
// position, so the order here must follow its field order.
PetBaseInfoAttr PlayerPetAttrRow(engine::GameObject* _root, const std::string& _path) {
  return PetBaseInfoAttr{EngineExtends::GetChildControl<engine::UILabel>(_root, _path),
                         EngineExtends::GetChildControl<engine::UILabel>(_root, _path + "/ValueLabel"),
                         EngineExtends::GetChildControl<engine::UILabel>(_root, _path + "/AddLabel")};
}

// The friendship level's row (the table is keyed apart from the level).
const PetIntimacyConfig* PlayerPetIntimacyRow(std::uint32_t _intimacyLv) {
  // Scans the whole table and takes the first match. Null is a normal answer: the caller then just
  // leaves out the "(MAX)" mark.
  for (const auto& [key, row] : PetIntimacyConfigMgr::Instance().config) {
    if (row != nullptr && row->IntimacyLv == _intimacyLv) return row.get();
  }
  return nullptr;
}

void PaintPlayerPetLabel(const engine::ObjectRef<engine::UILabel>& _label, engine::Color _color) {
  if (engine::UILabel* label = _label.Get()) label->color = _color;
}

}  // namespace

PlayerPetInfoBody::PlayerPetInfoBody(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  fightPowerLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FightLabel/Num");
  starSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StarContainer/StarSprite");
  attrWidget1 = std::make_unique<PetAttrWidget>(EngineExtends::FindChildWithPath(_parentGO, "AttrContainer/AttrSprite1"));
  attrWidget2 = std::make_unique<PetAttrWidget>(EngineExtends::FindChildWithPath(_parentGO, "AttrContainer/AttrSprite2"));
  levelLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel/NumberLabel");
}

void PlayerPetInfoBody::SetLabel(const engine::ObjectRef<engine::UILabel>& _label, const std::string& _text) {
  if (engine::UILabel* label = _label.Get()) label->SetText(_text);
}

// The pointer refers into attrLabelDict, so it lives no longer than this page. Both page
// constructors enter types 1 to 6; others give null.
const PetBaseInfoAttr* PlayerPetInfoBody::GetAttrLabels(ePetValueType _type) const {
  const auto it = attrLabelDict.find(_type);
  return it != attrLabelDict.end() ? &it->second : nullptr;
}

void PlayerPetInfoBody::Refresh(const pb::MsgPetInfo& _petInfo) {
  // Stored before the row lookup because the page's Refresh and FillCommon read the pet from here
  // and receive only the species row.
  msgPetInfo = _petInfo;
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petInfo.petcfgid()));
  if (row == nullptr) {
    ELOG_WARN("PlayerPetInfoUI: no species row {} for pet {}", _petInfo.petcfgid(), _petInfo.petobjid());
    // An unknown species is logged and the page cleared, so the previous pet's numbers do not
    // stand beside the new selection.
    Clear();
    return;
  }
  Refresh(*row);
}

void PlayerPetInfoBody::SetVisible(bool _visible) { ShowPetInfoObject(parentGO.Get(), _visible); }

bool PlayerPetInfoBody::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void PlayerPetInfoBody::FillCommon(const PetConfig& _petCfg) {
  // Needs msgPetInfo to be set; both pages test it before they call this.
  const pb::MsgPetInfo& pet = *msgPetInfo;
  PetTool::SetPetStarSprite(starSprite.Get(), pet.star());
  if (_petCfg.Type.size() == 2) {
    attrWidget1->SetVisible(true);
    attrWidget1->Refresh(_petCfg.Type[0]);
    attrWidget2->SetVisible(true);
    attrWidget2->Refresh(_petCfg.Type[1]);
  } else {
    // The widgets are reused from pet to pet, so the second icon has to be hidden explicitly after
    // a pet with two types.
    attrWidget2->SetVisible(false);
    if (!_petCfg.Type.empty()) {
      attrWidget1->SetVisible(true);
      attrWidget1->Refresh(_petCfg.Type[0]);
    }
  }
  SetLabel(levelLabel, MsgCfgTool::GetMsgCfgFormat("PlayerChangeLvUI_LevelFormat", pet.level()));
  SetLabel(fightPowerLabel, std::to_string(PetMath::GetPetFightPower(&pet)));
}

PlayerPetInfoContainer::PlayerPetInfoContainer(engine::GameObject* _parentGO) : PlayerPetInfoBody(_parentGO) {
  const std::string info = "InformationContainer/InformationContainer/";
  characteristicLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, info + "FeaturesContainer/Label");
  zhongzuValue = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, info + "RacialContainer/Label");
  carryItemLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, info + "CarryContainer/Label");
  characterLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, info + "PersonalityContainer/Label");
  for (std::int32_t k = 1; k <= 6; ++k) {
    // The number k serves as the ePetValueType and as the label's suffix, so the layout's
    // numbering must match the enumeration.
    attrLabelDict[static_cast<ePetValueType>(k)] = PlayerPetAttrRow(_parentGO, "InformationContainer/AttrContainer/AttrLabel" + std::to_string(k));
  }
  for (std::size_t i = 0; i < kSkills; ++i) {
    const std::string path = "InformationContainer/SkillContainer/SkillNameLabel" + std::to_string(i + 1);
    skillLabels[i] = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, path);
    skillSprites[i] = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, path + "/AttrSprite");
  }
}

void PlayerPetInfoContainer::Clear() {
  // Blanks the numbers only. Refresh rewrites the colours and the rune bonuses itself, so they
  // need no clearing before it.
  for (const auto& [type, row] : attrLabelDict) SetLabel(row.numerLabel, "");
}

void PlayerPetInfoContainer::Refresh(const PetConfig& _petCfg) {
  if (!msgPetInfo) return;
  Clear();
  const pb::MsgPetInfo& pet = *msgPetInfo;
  const CharacteristicsConfig* nature = CharacteristicsConfigMgr::Instance().GetConfig(pet.characterstictype());
  FillCommon(_petCfg);
  SetLabel(characterLabel, MsgCfgTool::GetCharacteristicsTypeName(static_cast<ePetCharacteristicsType>(pet.characterstictype())));
  const PetAbilityConfig* ability = PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet.abilitytype()));
  SetLabel(characteristicLabel, ability != nullptr ? ability->Name.value_or("") : "");
  SetLabel(zhongzuValue, std::to_string(_petCfg.GetSumValue(PetTool::GetPetTypeByMsgPetInfo(&pet))));
  SetLabel(carryItemLabel, PetTool::GetCarryItemString(&pet));
  for (const auto& [type, row] : attrLabelDict) {
    const auto k = static_cast<std::int32_t>(type);
    // Each row starts from black so that no tint survives from the previous pet. With AddValueType
    // 2 and DelValueType 6, row 2 turns pink, row 6 blue and the other four stay black. If both
    // name the same attribute, the first test wins and the row is pink. Without a nature row
    // everything is black.
    engine::Color value = engine::Color::black();
    engine::Color title = engine::Color::black();
    if (nature != nullptr && k == nature->AddValueType) {
      value = PetInfoRgb(255, 133, 231);
      title = PetInfoRgb(219, 85, 199);
    } else if (nature != nullptr && k == nature->DelValueType) {
      value = PetInfoRgb(81, 159, 255);
      title = PetInfoRgb(0, 115, 255);
    }
    PaintPlayerPetLabel(row.numerLabel, value);
    PaintPlayerPetLabel(row.titleLabel, title);
    SetLabel(row.numerLabel, std::to_string(PetMath::GetPetAttrValueNoRuneAdd(type, pet)));
    const std::uint32_t bonus = PetMath::GetPetAttrRuneAddValue(type, pet);
    // The bonus has its own label: 15 reads "+15", and 0 writes an empty text to remove the bonus
    // of the pet shown before.
    SetLabel(row.runeAddLabel, bonus != 0 ? fmt::format("+{}", bonus) : std::string());
  }
  // Loaded at the first skill that needs it and then shared by the remaining slots, so a pet
  // without skills never asks for the atlas.
  engine::UIAtlas* atlas = nullptr;
  for (std::size_t i = 0; i < kSkills; ++i) {
    engine::UILabel* label = skillLabels[i].Get();
    engine::UISprite* sprite = skillSprites[i].Get();
    // Slots beyond the pet's skills are hidden: with two skills, slots 0 and 1 show and the rest
    // go dark. This also keeps skillinfo(i) below from being read past its end.
    const bool has = static_cast<int>(i) < pet.skillinfo_size();
    if (label != nullptr) label->gameObject()->SetActive(has);
    if (sprite != nullptr) sprite->gameObject()->SetActive(has);
    if (!has) continue;
    const SkillConfig* skill = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.skillinfo(static_cast<int>(i)).skillid()));
    if (skill == nullptr) continue;
    if (label != nullptr) label->SetText(skill->Name.value_or(""));
    if (sprite != nullptr) {
      if (atlas == nullptr) atlas = LocalAssetMgr::Instance().LoadAtlas("FightAttrAtlas");
      if (atlas != nullptr) sprite->SetAtlas(atlas);
      // The sprite is picked by the skill type's number, so type 3 uses "PetAttr3"; the atlas must
      // hold a sprite for each type in use.
      sprite->spriteName = "PetAttr" + std::to_string(static_cast<std::int32_t>(skill->Type));
    }
  }
}

PlayerPetDetailInfoContainer::PlayerPetDetailInfoContainer(engine::GameObject* _parentGO) : PlayerPetInfoBody(_parentGO) {
  const std::string info = "CultivateContainer/InformationContainer/";
  for (std::uint32_t k = 1; k <= 6; ++k) {
    // The empty callback makes a tap on a training button do nothing, as this view only displays.
    attrWidgets.push_back(std::make_unique<PetTrainAttrWidget>(
        EngineExtends::FindChildWithPath(_parentGO, info + "TrainingContainer/Button" + std::to_string(k)), k, [](std::uint32_t) {}));
    attrLabelDict[static_cast<ePetValueType>(k)] = PlayerPetAttrRow(_parentGO, info + "FriendshipContainer/AttrLabel" + std::to_string(k));
  }
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(kRunes); ++i) {
    engine::GameObject* slot = EngineExtends::FindChildWithPath(_parentGO, info + "RunesContainer/RuneButton" + std::to_string(i + 1));
    // Read only: a rune slot's tap does nothing here.
    if (slot != nullptr) runeWidgetDict[i] = std::make_unique<EquipRuneWidget>(slot, static_cast<std::uint32_t>(i + 1), nullptr);
  }
}

EquipRuneWidget* PlayerPetDetailInfoContainer::GetRuneWidget(std::size_t _i) const {
  const auto it = runeWidgetDict.find(static_cast<std::int32_t>(_i));
  return it != runeWidgetDict.end() ? it->second.get() : nullptr;
}

void PlayerPetDetailInfoContainer::Clear() {
  for (const auto& [type, row] : attrLabelDict) SetLabel(row.numerLabel, "");
  // Refresh fills only as many slots as the pet has runes, so without this the previous pet's
  // runes would remain in the others.
  for (const auto& [i, rune] : runeWidgetDict) rune->Clear();
}

void PlayerPetDetailInfoContainer::Refresh(const PetConfig& _petCfg) {
  if (!msgPetInfo) return;
  Clear();
  const pb::MsgPetInfo& pet = *msgPetInfo;
  FillCommon(_petCfg);
  for (const auto& widget : attrWidgets) widget->Refresh(pet);
  const PetIntimacyConfig* level = PlayerPetIntimacyRow(pet.intimacylv());
  for (const auto& [type, row] : attrLabelDict) {
    PaintPlayerPetLabel(row.numerLabel, engine::Color::black());
    PaintPlayerPetLabel(row.titleLabel, engine::Color::black());
    SetLabel(row.runeAddLabel, "");
    // A value the record lacks stays empty.
    const int at = static_cast<int>(type) - 1;
    // Types count from 1 and the list from 0, so type 1 reads entry 0. With four values in the
    // record, rows 1 to 4 are filled and rows 5 and 6 keep the blank that Clear gave them.
    if (at >= pet.intimacyattrvalue_size()) continue;
    const std::uint32_t value = pet.intimacyattrvalue(at);
    // The mark needs an exact match: with a MaxValue of 60, a value of 60 reads "60(MAX)" and 59
    // reads "59".
    SetLabel(row.numerLabel, std::to_string(value) + (level != nullptr && value == level->MaxValue ? "(MAX)" : ""));
  }
  if (pet.runedata_size() > static_cast<int>(kRunes)) {
    ELOG_WARN("PlayerPetInfoUI: pet {} carries {} runes; those past the sixth are not shown", pet.petobjid(), pet.runedata_size());
  }
  // Runes go to slots in list order. Both bounds matter: the first stops at the pet's last rune,
  // the second at the last slot.
  for (int i = 0; i < pet.runedata_size() && i < static_cast<int>(kRunes); ++i) {
    if (EquipRuneWidget* rune = GetRuneWidget(static_cast<std::size_t>(i))) rune->Refresh(pet.runedata(i));
  }
}

std::string PlayerPetDetailInfoContainer::getEggGroupName(ePetEggGroupType _type) {
  const auto n = static_cast<std::int32_t>(_type);
  // Numbers outside 1 to 15 return an empty name without a message lookup; 15 itself asks for
  // "PetEggGroup_15".
  if (n < 1 || n > 15) return {};
  return MsgCfgTool::GetMessage("PetEggGroup_" + std::to_string(n));
}

std::uint32_t PlayerPetDetailInfoContainer::getAttrValue(ePetValueType _type, const PetConfig& _petCfg) {
  switch (_type) {
    case ePetValueType::ePVT_Hp: return _petCfg.HP;
    case ePetValueType::ePVT_Attack: return _petCfg.Attack;
    case ePetValueType::ePVT_Defense: return _petCfg.Defense;
    case ePetValueType::ePVT_SpeficAttack: return _petCfg.SpecialAttack;
    case ePetValueType::ePVT_SpeficDefense: return _petCfg.SpecialDefense;
    case ePetValueType::ePVT_Speed: return _petCfg.Speed;
    // A type with no species value yields 1, not 0.
    default: return 1;
  }
}

std::uint32_t PlayerPetDetailInfoContainer::getAttrMaxValue(ePetValueType _type) {
  switch (_type) {
    case ePetValueType::ePVT_Attack: return 190;
    case ePetValueType::ePVT_Defense: return 230;
    case ePetValueType::ePVT_SpeficAttack: return 194;
    case ePetValueType::ePVT_SpeficDefense: return 230;
    case ePetValueType::ePVT_Speed: return 160;
    // Hit points have no case of their own and take this 255, as does any unlisted type.
    default: return 255;
  }
}

PlayerPetInfoRightContainer::PlayerPetInfoRightContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  petContainer = std::make_unique<PetContainer>(EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/PetBaseInfoContainer"));
  tabContainer = std::make_unique<CommonTabContainer>(EngineExtends::FindChildWithPath(_parentGO, "TabContainer"),
                                                      [this](std::int32_t index) { OnSelectTab(index); });
  infoContainer = std::make_unique<PlayerPetInfoContainer>(EngineExtends::FindChildWithPath(_parentGO, "RightContainer/PetInfoContainer"));
  detailContainer =
      std::make_unique<PlayerPetDetailInfoContainer>(EngineExtends::FindChildWithPath(_parentGO, "RightContainer/PetDetailInfoContainer"));
}

void PlayerPetInfoRightContainer::OnPreOpen() {
  // Runs before the owner's Refresh(true), which reads the tab index to choose the page, so each
  // opening starts on the first page.
  tabContainer->Select(0, true);
  petContainer->SetVisible(true);
}

void PlayerPetInfoRightContainer::OnPreClose() { petContainer->SetVisible(false); }

void PlayerPetInfoRightContainer::Refresh() {
  // The parameter is taken by value, so passing the member hands over a second reference that is
  // then moved back; the pet stays alive throughout. Before a pet has been chosen, a tab change
  // does nothing.
  if (selectedPetInfo) Refresh(selectedPetInfo);
}

void PlayerPetInfoRightContainer::OnSelectTab(std::int32_t) { Refresh(); }

void PlayerPetInfoRightContainer::Refresh(std::shared_ptr<pb::MsgPetInfo> _pet) {
  if (!_pet) return;
  selectedPetInfo = std::move(_pet);
  const std::int32_t tab = tabContainer->GetIndex();
  // Only the page about to be seen is filled. The other may hold an earlier pet until its tab is
  // picked, when OnSelectTab refreshes it with the current one.
  infoContainer->SetVisible(tab == 0);
  detailContainer->SetVisible(tab == 1);
  if (tab == 0) {
    infoContainer->Refresh(*selectedPetInfo);
  } else {
    detailContainer->Refresh(*selectedPetInfo);
  }
  petContainer->RefreshContainer(selectedPetInfo, true);
  petContainer->SetVisible(true);
  // For an egg the clearing has to come last, since the refreshes above would write the values
  // back.
  if (selectedPetInfo->isegg()) {
    infoContainer->Clear();
    detailContainer->Clear();
    petContainer->Clear();
  }
}

void PlayerPetInfoUI::ShowUI(const std::vector<pb::MsgPetInfo>& _petList, std::int32_t _index) {
  if (_petList.empty()) return;
  petInfoList.clear();
  // Each record is copied, so the caller's list may go away or change while the screen is open.
  // The new pointers also serve as identities in OnSelect.
  for (const pb::MsgPetInfo& pet : _petList) petInfoList.push_back(std::make_shared<pb::MsgPetInfo>(pet));
  // An index out of range is pulled to the nearest pet: with three pets, -1 gives 0 and 9 gives 2.
  // The empty list was turned away above, so the upper bound is never below 0.
  selectIndex = std::clamp(_index, 0, static_cast<std::int32_t>(petInfoList.size()) - 1);
  // An open screen is repainted directly; a closed one is painted by OnPreOpen as part of opening.
  if (IsVisible()) {
    Refresh(true);
    return;
  }
  SetVisible(true, false);
}

void PlayerPetInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  const std::string list = kPlayerPetList;
  prefabGO = EngineExtends::FindChildWithPath(root, list + "/PetButton");
  // The button in the layout serves only as the pattern for Instantiate, so it is kept out of
  // sight.
  ShowPetInfoObject(prefabGO.Get(), false);
  itemGrid = GetChildControl<engine::UIGrid>(list + "/Grid");
  itemPanel = GetChildControl<engine::UIPanel>(list);
  rightContainer = std::make_unique<PlayerPetInfoRightContainer>(root);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BackContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BackContainer/BlurButton", [this] { SetVisible(false, false); });
}

void PlayerPetInfoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // The tab is reset before the refresh; in the other order the pet would first be painted on the
  // page left from last time.
  rightContainer->OnPreOpen();
  Refresh(true);
}

void PlayerPetInfoUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  rightContainer->OnAfterOpen();
}

void PlayerPetInfoUI::OnPreClose() {
  BaseUI::OnPreClose();
  rightContainer->OnPreClose();
}

void PlayerPetInfoUI::OnAfterClose() {
  BaseUI::OnAfterClose();
  rightContainer->OnAfterClose();
}

void PlayerPetInfoUI::OnSelect(const PetInfoPtr& _petInfo) {
  // This compares pointers, not contents, so a pet from an earlier ShowUI list is not found and
  // the tap is ignored, even if the same pet is listed again.
  const auto it = std::find(petInfoList.begin(), petInfoList.end(), _petInfo);
  if (it == petInfoList.end()) return;
  selectIndex = static_cast<std::int32_t>(it - petInfoList.begin());
  // No repositioning, so the list stays where the player scrolled it.
  Refresh(false);
}

void PlayerPetInfoUI::Refresh(bool _reposition) {
  if (petInfoList.empty()) return;
  selectIndex = std::clamp(selectIndex, 0, static_cast<std::int32_t>(petInfoList.size()) - 1);
  const PetInfoPtr& selected = petInfoList[static_cast<std::size_t>(selectIndex)];
  engine::UIGrid* grid = itemGrid.Get();
  for (std::size_t i = 0; i < petInfoList.size(); ++i) {
    // Icons are pooled: one is added only when the list outgrows the pool, and later lists reuse
    // it. As i rises by one, a new icon always lands at index i. Without the template or the grid
    // no icon can be made, so the loop ends, but the selected pet is still shown below.
    if (i >= petIconWidgetList.size()) {
      engine::GameObject* prefab = prefabGO.Get();
      if (prefab == nullptr || grid == nullptr) break;
      engine::GameObject* icon = engine::Instantiate(*prefab, grid->gameObject());
      icon->SetName("PetButton" + std::to_string(i + 1));
      petIconWidgetList.push_back(std::make_unique<SelectablePetIconWidget>(icon, [this](const PetInfoPtr& pet) { OnSelect(pet); }));
    }
    petIconWidgetList[i]->Refresh(petInfoList[i], petInfoList[i] == selected);
  }
  // After a list of five, a list of three hides the fourth and fifth icons and keeps them for
  // later use.
  for (std::size_t i = petInfoList.size(); i < petIconWidgetList.size(); ++i) petIconWidgetList[i]->SetVisible(false);
  if (grid != nullptr) {
    grid->Reposition();
    grid->repositionNow = true;
  }
  if (_reposition) {
    if (engine::UIPanel* panel = itemPanel.Get()) {
      // A spring still running would pull the panel away from the position set next, so it is
      // stopped first.
      if (auto* spring = panel->GetComponent<engine::SpringPanel>()) spring->SetEnabled(false);
      panel->transform()->SetLocalPosition({219.0f, -35.0f, 0.0f});
      // Scrolling shifts the panel and its clip offset together, so both are put back; resetting
      // one alone would leave the visible window displaced from the list.
      panel->clipOffset = {0.0f, 14.0f};
    }
  }
  rightContainer->Refresh(selected);
}
