/*
 * Builds and fills the parts of the evolution tab: the name and arrow cells, the model preview,
 * the before-and-after attribute rows, and the panel of conditions and materials. A tapped cell
 * passes its evolution row to onSelect, and the other parts refresh from the same kind of row,
 * whose ID is the species evolved into. Species, items and skills are looked up in the config
 * tables by ID. Labels, sprites and buttons found by path may be absent, and the code tests for
 * that before using them.
 */
#include "pet/growth/evolution/evolved_tab_parts.h"

#include <string>

#include <fmt/format.h>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "core/services/co_delegator.h"
#include "mainui/approach/gain_approach_ui.h"
#include "pet/ui/pet_new_ui.h"
#include "proto/pet.pb.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using E = EngineExtends;
// The collider's height is fixed; its width follows the sprite.
constexpr float kColliderHeight = 45.0f;
// The 80s in the slot position formula are half of this spacing, so the two must change together.
constexpr float kSlotSpacing = 160.0f;

// The species table is keyed by a signed integer, hence the cast.
const PetConfig* Species(std::uint32_t id) { return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(id)); }

using widget_tools::SetText;

}  // namespace

// ---- EvolvedWidget ----

void EvolvedWidget::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  uiSprite = _parentGO->GetComponent<engine::UISprite>();
  petButton = _parentGO->GetComponent<engine::UIButton>();
  boxCollider = _parentGO->GetComponent<engine::UICollider>();
  petNameLabel = E::GetChildControl<engine::UILabel>(_parentGO, "PetLabel");
  arrowSprite = E::GetChildControl<engine::UISprite>(_parentGO, "ArrowSprite");
  UILogicToolMgr::Instance().SetButtonEvent(petButton.Get(), [this] { OnClick(); });
}

void EvolvedWidget::Clear() {
  ITableItemValue::Clear();
  // Dropping the row is what makes a cleared cell ignore taps, since OnClick needs one.
  widgetType = eEvolvedWidgetType::eEVT_CurPet;
  petEvoCfg = nullptr;
  SetText(petNameLabel.Get(), "");
}

// Turns the cell into a species name. Both rows are checked before anything is written, so on a
// missing one the cell keeps its former content. A cell that was an arrow before gets its button
// back and its arrow hidden, which lets cells be reused in either role.
void EvolvedWidget::Refresh(const PetEvolutionConfig* _petEvoCfg, eEvolvedWidgetType _type, std::uint32_t _number) {
  HOTFIX_VOID(EvolvedWidget, Refresh, _petEvoCfg, _type, _number);
  if (_petEvoCfg == nullptr) return;
  const PetConfig* species = Species(_petEvoCfg->ID);
  if (species == nullptr) return;
  petEvoCfg = _petEvoCfg;
  widgetType = _type;
  if (engine::UILabel* label = petNameLabel.Get()) {
    label->color = _type == eEvolvedWidgetType::eEVT_CurPet     ? engine::Color::white()
                   : _type == eEvolvedWidgetType::eEVT_CanEvolved ? engine::Color::green()
                                                                  : engine::Color::gray();
    label->SetText(species->Name.value_or(""));
  }
  // Read after the text is set, so that the sprite and the collider are sized for the new name.
  // Without a label the width falls back to 2.
  const std::int32_t width = petNameLabel ? petNameLabel->width() : 2;
  if (uiSprite) uiSprite->SetWidth(width);
  if (petButton) petButton->SetIsEnabled(true);
  // The width is read back from the sprite, so the touch area matches what the sprite took.
  if (boxCollider) boxCollider->size = engine::Vector2(static_cast<float>(uiSprite ? uiSprite->width() : width), kColliderHeight);
  if (arrowSprite) arrowSprite->gameObject()->SetActive(false);
  if (engine::GameObject* go = GetGameObject()) go->SetName(std::to_string(_number));
}

// Turns the cell into the arrow between two names. Clear drops the old row and name first, and the
// disabled button then keeps the arrow from being tapped.
void EvolvedWidget::Arrow(std::uint32_t _number) {
  HOTFIX_VOID(EvolvedWidget, Arrow, _number);
  Clear();
  if (uiSprite && arrowSprite) uiSprite->SetWidth(arrowSprite->width());
  if (petButton) petButton->SetIsEnabled(false);
  if (boxCollider) boxCollider->size = engine::Vector2(static_cast<float>(uiSprite ? uiSprite->width() : 2), kColliderHeight);
  if (arrowSprite) arrowSprite->gameObject()->SetActive(true);
  if (engine::GameObject* go = GetGameObject()) go->SetName(std::to_string(_number));
}

void EvolvedWidget::OnClick() {
  if (petEvoCfg != nullptr && onSelect) onSelect(petEvoCfg);
}

// ---- EvolvedBaseContainer ----

EvolvedBaseContainer::EvolvedBaseContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  previewWidget = std::make_unique<ModelPreviewWidget>(E::GetChildControl<engine::UITexture>(_parentGO, "PetTexture"));
}

EvolvedBaseContainer::~EvolvedBaseContainer() { *alive = false; }

// Clearing first means a null pet or row leaves the panel empty. The pet is copied, so later
// changes to the caller's message do not show here. The model is the species evolved into, with
// the sex and shininess of the player's own pet.
void EvolvedBaseContainer::Refresh(const pb::MsgPetInfo* _pet, const PetEvolutionConfig* _petEvoCfg) {
  HOTFIX_VOID(EvolvedBaseContainer, Refresh_0, _pet, _petEvoCfg);
  Clear();
  if (_pet == nullptr || _petEvoCfg == nullptr) return;
  msgPetInfo = std::make_shared<pb::MsgPetInfo>(*_pet);
  petEvoCfg = _petEvoCfg;
  Refresh(_petEvoCfg->ID, static_cast<ePetSexType>(_pet->sex()), _pet->isshiny());
}

void EvolvedBaseContainer::Refresh(std::uint32_t _petCfgId, ePetSexType _sex, bool _isShiny) {
  HOTFIX_VOID(EvolvedBaseContainer, Refresh_1, _petCfgId, _sex, _isShiny);
  // The work is deferred, so the screen and the tab are tested when it runs, not when it is asked
  // for. A player who has left by then gets a cleared preview and no model is loaded.
  CoDelegator::Coroutine([this, token = std::weak_ptr<bool>(alive), _petCfgId, _sex, _isShiny] {
    // Has to stay first: the lambda holds a bare this, and the container may be destroyed before
    // it runs. The weak pointer expires together with alive, and the function leaves before
    // touching a member.
    if (token.expired()) return;
    ModelPreviewWidget* preview = previewWidget.get();
    PetNewUI* screen = PetNewUI::Instance();
    if (screen == nullptr || !screen->IsVisible()) {
      preview->Clear();
      return;
    }
    // Tests the whole parent chain, since the container can be switched on inside a hidden tab.
    const bool tabShown = parentGO && parentGO->activeInHierarchy();
    preview->Clear();
    if (!tabShown) return;
    CreateModelPreviewInfo info(ePMT_Pet, _petCfgId, static_cast<std::uint32_t>(_sex), _isShiny ? 1u : 0u, 0);
    info.maxSize = kMaxSize;
    preview->Refresh(info, kScale);
  });
}

void EvolvedBaseContainer::SetVisible(bool _visible) {
  // When showing, the object is active before the preview opens; when hiding, the model is cleared
  // before the preview closes.
  if (parentGO) parentGO->SetActive(_visible);
  if (_visible) {
    previewWidget->OnPreOpen();
  } else {
    previewWidget->Clear();
    previewWidget->OnPreClose();
  }
}

// Reads the container's own switch, so it can be true while a parent is hidden, unlike the test in
// Refresh.
bool EvolvedBaseContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void EvolvedBaseContainer::Clear() {
  msgPetInfo = nullptr;
  petEvoCfg = nullptr;
  previewWidget->Clear();
}

// ---- EvolvedChangeAttr and EvolvedChangeInfoContainer ----

EvolvedChangeAttr::EvolvedChangeAttr(engine::GameObject* _parentGO) {
  fromLabel = E::GetChildControl<engine::UILabel>(_parentGO, "FromLabel");
  toLabel = E::GetChildControl<engine::UILabel>(_parentGO, "ToLabel");
  addLabel = E::GetChildControl<engine::UILabel>(_parentGO, "AddLabel");
}

// The values are unsigned, so the smaller is taken from the larger and the sign is written by
// hand: 50 to 45 shows -5 in red, 45 to 50 shows +5 in green. Subtracting the other way would wrap
// to a huge number. Equal values show no difference at all.
void EvolvedChangeAttr::Refresh(std::uint32_t _from, std::uint32_t _to) {
  SetText(fromLabel.Get(), std::to_string(_from));
  SetText(toLabel.Get(), std::to_string(_to));
  engine::UILabel* add = addLabel.Get();
  if (add == nullptr) return;
  if (_from == _to) {
    add->SetText("");
  } else if (_to < _from) {
    add->SetText(fmt::format("-{}", _from - _to));
    add->color = engine::Color::red();
  } else {
    add->SetText(fmt::format("+{}", _to - _from));
    add->color = engine::Color::green();
  }
}

EvolvedChangeInfoContainer::EvolvedChangeInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  fromPetLabel = E::GetChildControl<engine::UILabel>(_parentGO, "FromPetLabel");
  toPetLabel = E::GetChildControl<engine::UILabel>(_parentGO, "ToPetLabel");
  // The numbers 1 to 6 serve both as the suffix of the row's name and, in Refresh, as the
  // ePetValueType. A row missing from the layout gets no entry, and Attr then returns null for it.
  for (std::int32_t type = 1; type <= 6; ++type) {
    engine::GameObject* row = E::FindChildWithPath(_parentGO, "AttrContainer/AttrTitleLabel" + std::to_string(type));
    if (row != nullptr) evolvedAttrDict[type] = std::make_unique<EvolvedChangeAttr>(row);
  }
}

EvolvedChangeAttr* EvolvedChangeInfoContainer::Attr(std::int32_t _valueType) const {
  const auto it = evolvedAttrDict.find(_valueType);
  return it == evolvedAttrDict.end() ? nullptr : it->second.get();
}

// Compares the two species rows, not the pet's own stats, so its level does not affect the
// numbers. If either species is unknown nothing is written and the old values stay.
void EvolvedChangeInfoContainer::Refresh(const pb::MsgPetInfo* _pet, const PetEvolutionConfig* _petEvoCfg) {
  HOTFIX_VOID(EvolvedChangeInfoContainer, Refresh, _pet, _petEvoCfg);
  if (_pet == nullptr || _petEvoCfg == nullptr) return;
  const PetConfig* source = Species(_pet->petcfgid());
  const PetConfig* target = Species(_petEvoCfg->ID);
  if (source == nullptr || target == nullptr) return;
  SetText(fromPetLabel.Get(), source->Name.value_or(""));
  SetText(toPetLabel.Get(), target->Name.value_or(""));
  for (const auto& [type, attr] : evolvedAttrDict) {
    const auto value = static_cast<ePetValueType>(type);
    attr->Refresh(source->GetPetValue(value, ePetType::ePT_Normal), target->GetPetValue(value, ePetType::ePT_Normal));
  }
}

void EvolvedChangeInfoContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

// ---- EvolvedItemWidget ----

EvolvedItemWidget::EvolvedItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO != nullptr) uiButton = _parentGO->GetComponent<engine::UIButton>();
  itemSprite = E::GetChildControl<engine::UISprite>(_parentGO, "ItemSprite");
  numberLabel = E::GetChildControl<engine::UILabel>(_parentGO, "NumberLabel");
  UILogicToolMgr::Instance().SetButtonEvent(uiButton.Get(), [this] { OnClick(); });
}

void EvolvedItemWidget::Refresh(std::uint32_t _itemId, std::uint32_t _number) {
  HOTFIX_VOID(EvolvedItemWidget, Refresh, _itemId, _number);
  // The slot shares ownership of the row, so the pointer OnClick passes on stays valid as long as
  // the slot keeps it.
  auto item = ItemConfigMgr::Instance().GetSharedConfig(_itemId);
  // A missing row keeps the old icon and count.
  if (item == nullptr) return;
  itemCfg = std::move(item);
  CommonUITool::SetItemSprite(itemSprite.Get(), _itemId);
  SetText(numberLabel.Get(), std::to_string(_number));
}

void EvolvedItemWidget::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool EvolvedItemWidget::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void EvolvedItemWidget::SetLocalPosition(engine::Vector3 _position) {
  if (parentGO) parentGO->transform()->SetLocalPosition(_position);
}

engine::Vector3 EvolvedItemWidget::GetLocalPosition() const {
  return parentGO ? parentGO->transform()->localPosition() : engine::Vector3();
}

// Leaves the object's visibility alone; without a row the slot also ignores taps.
void EvolvedItemWidget::Clear() {
  if (itemSprite) itemSprite->spriteName.clear();
  SetText(numberLabel.Get(), "");
  itemCfg = nullptr;
}

// A tap shows the ways to obtain the item, whether it is a material or the item to be carried.
void EvolvedItemWidget::OnClick() {
  if (itemCfg == nullptr) return;
  if (GainApproachUI* ui = GainApproachUI::Instance()) ui->Show(itemCfg.get());
}

// ---- EvolvedMaterialContainer ----

EvolvedMaterialContainer::EvolvedMaterialContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  using T = ePetEvolvedConditionTitleType;
  const std::pair<T, const char*> titles[] = {{T::ePECTT_Level, "LvTitleLabel"},         {T::ePECTT_Material, "MaterialLabel"},
                                              {T::ePECTT_FriendShip, "FriendShipLabel"}, {T::ePECTT_DayTime, "DayTimeLabel"},
                                              {T::ePECTT_LeanSkill, "LearnSkillLabel"},  {T::ePECTT_CarryItem, "CarryItemLabel"}};
  // A title missing from the layout is stored as null; ShowTitle and IsTitleShown both test for
  // that.
  for (const auto& [type, path] : titles) evolvedConTitleDict[type] = E::FindChildWithPath(_parentGO, path);
  needLvLabel = E::GetChildControl<engine::UILabel>(_parentGO, "LvTitleLabel/LvLabel");
  friendshipLabel = E::GetChildControl<engine::UILabel>(_parentGO, "FriendShipLabel/ValueLabel");
  dayTimeLabel = E::GetChildControl<engine::UILabel>(_parentGO, "DayTimeLabel/TimeLabel");
  learnSkillLabel = E::GetChildControl<engine::UILabel>(_parentGO, "LearnSkillLabel/SkillNameLabel");
  levelUpEvolutionLabel = E::GetChildControl<engine::UILabel>(_parentGO, "LevelUpEvolutionTip");
  evolutionButton = E::FindChildWithPath(_parentGO, "EvolutionButton");
  for (std::size_t i = 0; i < kSlots; ++i) {
    needItemWidgetList[i] =
        std::make_unique<EvolvedItemWidget>(E::FindChildWithPath(_parentGO, "ItemContainer/Grid/ItemButton" + std::to_string(i + 1)));
  }
}

void EvolvedMaterialContainer::ShowTitle(ePetEvolvedConditionTitleType _type, bool _show) {
  const auto it = evolvedConTitleDict.find(_type);
  if (it != evolvedConTitleDict.end() && it->second) it->second->SetActive(_show);
}

bool EvolvedMaterialContainer::IsTitleShown(ePetEvolvedConditionTitleType _type) const {
  const auto it = evolvedConTitleDict.find(_type);
  return it != evolvedConTitleDict.end() && it->second && it->second->activeSelf();
}

// Hides the titles, slots and button first, then switches on what the row asks for, so nothing
// from the previously shown evolution stays visible.
void EvolvedMaterialContainer::Refresh(const PetEvolutionConfig* _petEvoCfg) {
  HOTFIX_VOID(EvolvedMaterialContainer, Refresh, _petEvoCfg);
  if (_petEvoCfg == nullptr) return;
  using T = ePetEvolvedConditionTitleType;
  const PetEvolutionConfig& row = *_petEvoCfg;
  for (const auto& [type, title] : evolvedConTitleDict) ShowTitle(type, false);
  for (const auto& slot : needItemWidgetList) slot->SetVisible(false);
  if (evolutionButton) evolutionButton->SetActive(false);
  const bool byLevel = row.EvolvedType == ePetEvolveType::ePT_LevelUp;
  if (levelUpEvolutionLabel) levelUpEvolutionLabel->gameObject()->SetActive(byLevel);
  if (row.NeedLv != 0) {
    ShowTitle(T::ePECTT_Level, true);
    SetText(needLvLabel.Get(), std::to_string(row.NeedLv));
  }
  if (row.MinimumHappiness > 0) {
    SetText(friendshipLabel.Get(), std::to_string(row.MinimumHappiness));
    ShowTitle(T::ePECTT_FriendShip, true);
  }
  const std::string dayTime = row.DayTime.value_or("");
  // The text -1 stands for no time condition. Otherwise the start of the text picks the wording: 6
  // gives PetEvolution_DayTime1 and 18 gives PetEvolution_DayTime2.
  if (dayTime != "-1") {
    ShowTitle(T::ePECTT_DayTime, true);
    if (dayTime.starts_with("6")) {
      SetText(dayTimeLabel.Get(), MsgCfgTool::GetMsgByMsgId("PetEvolution_DayTime1"));
    } else if (dayTime.starts_with("18")) {
      SetText(dayTimeLabel.Get(), MsgCfgTool::GetMsgByMsgId("PetEvolution_DayTime2"));
    }
  }
  if (row.LearnSkill > 0) {
    ShowTitle(T::ePECTT_LeanSkill, true);
    const SkillConfig* skill = SkillConfigMgr::Instance().GetConfig(row.LearnSkill);
    if (skill == nullptr) return;
    SetText(learnSkillLabel.Get(), skill->Name.value_or(""));
  }
  const bool byItem = row.EvolvedType == ePetEvolveType::ePT_UseItem;
  if (row.CarryItem > 0) {
    ShowTitle(T::ePECTT_CarryItem, true);
    // Slot 0 is filled but still hidden here; it is shown below only when no material is going to
    // use it.
    needItemWidgetList[0]->Refresh(static_cast<std::uint32_t>(row.CarryItem), 0);
    // Without materials the held item is the only slot, shown in the middle.
    const bool anyMaterial = byItem && !row.ItemId.empty() && row.ItemId.front() != 0;
    if (!anyMaterial) {
      needItemWidgetList[0]->SetVisible(true);
      needItemWidgetList[0]->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
  }
  if (byItem) {
    ShowTitle(T::ePECTT_Material, true);
    if (evolutionButton) evolutionButton->SetActive(true);
    for (std::size_t j = 0; j < row.ItemId.size() && j < kSlots; ++j) {
      // A zero ID ends the list, so the materials must stand at the front of the row.
      if (row.ItemId[j] == 0) break;
      // The two lists are matched by index; an item without a matching number shows 0, and the
      // length test avoids reading past the end.
      needItemWidgetList[j]->Refresh(row.ItemId[j], j < row.ItemNumber.size() ? row.ItemNumber[j] : 0);
      needItemWidgetList[j]->SetVisible(true);
    }
    const std::size_t n = row.ItemId.size();
    for (std::size_t j = 0; j < n && j < kSlots; ++j) {
      // Centres the slots around 0. Two items give 80 - 160 = -80 and then 80; three give -160, 0
      // and 160; a single one sits at 0.
      const float x = 80.0f - 80.0f * static_cast<float>(n) + kSlotSpacing * static_cast<float>(j);
      needItemWidgetList[j]->SetLocalPosition(engine::Vector3(x, 0, 0));
    }
  }
  if (byLevel && levelUpEvolutionLabel) {
    // The level in the tip comes from the row of the species evolved from, not from the row shown;
    // without such a row the tip is emptied.
    const PetEvolutionConfig* from = PetEvolutionConfigMgr::Instance().GetConfig(row.FromSpecies, false);
    levelUpEvolutionLabel->SetText(from == nullptr ? std::string()
                                                   : MsgCfgTool::GetMsgCfgFormat("EvolvedMaterialContainer_0", from->NeedLv));
  }
}

void EvolvedMaterialContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}
