/*
 * Fills and empties the main information panel for the pet picked on the hatch selection screen.
 * The outer container passes refresh and clear to a top and a bottom half, and open and close to
 * the top half alone, which owns the model preview. Each half begins a refresh by clearing itself
 * and returns early for an egg or a pet without a species row, so the panel then stays empty.
 * Clicks and presses arrive between refreshes and work from the few values the last refresh left
 * behind: the nature, the held item, the press serial and the flag of the ability pop-up.
 */
#include "pet/growth/hatch/hatch_select_pet_info.h"

#include <string>
#include <utility>

#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ports.h"
#include "pet/growth/hatch/hatch_select_controls.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/attr/characterstic_info_container.h"
#include "pet/ui/attr/pet_ability_more_info_container.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"
#include "world/preview/create_model_preview_info.h"

// Controls are looked up by path once, here. With a null parent nothing is bound: the references
// stay empty and the widget pointers null, which is why the other methods test those pointers
// before use.
HatchSelectPetTopMainInfoContainer::HatchSelectPetTopMainInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel/NumberLabel");
  for (int k = 1; k <= 6; ++k) starSpriteList.emplace_back(EngineExtends::FindChildWithPath(_parentGO, "StarContainer/StarSprite" + std::to_string(k)));
  previewWidget = std::make_unique<ModelPreviewWidget>(EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "PetTexture"));
  carryButton = EngineExtends::FindChildWithPath(_parentGO, "CarryItemButton");
  carryBgItemSprite = EngineExtends::FindChildWithPath(_parentGO, "CarryItemButton/NewSprite");
  if (engine::GameObject* widget = EngineExtends::FindChildWithPath(_parentGO, "CarryItemButton/RwdItemWidget")) {
    carryItemWidget = std::make_unique<RewardItemWidget>(widget, false);
  }
  if (engine::GameObject* button = carryButton.Get()) {
    // The same event reports press and release, so one handler both starts the long press and ends
    // it.
    engine::UIEventListener::Get(button)->onPress.Add([this](engine::GameObject*, bool pressed) { OnCarryPress(pressed); });
  }
  // The button appears only once Refresh has got past its egg and species checks.
  hatch_select::SetActive(carryButton, false);
  sexSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SexSprite");
  petNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  characterLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CharacterButton/CharacterLabel");
  if (engine::GameObject* tip = EngineExtends::FindChildWithPath(_parentGO, "CharactersticInfoContainer")) {
    charactersticInfoContainer = std::make_unique<CharactersticInfoContainer>(tip);
    charactersticInfoContainer->SetVisible(false);
  }
  if (EngineExtends::FindChildWithPath(_parentGO, "CharacterButton/InfoButton") != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "CharacterButton/InfoButton", [this] { OnCharacterInfoClick(); });
  }
}

// The press handler captures this, and the button may outlive the container, so the handler has to
// go first. Clear empties the whole onPress list of that button, including handlers added
// elsewhere. A long press still waiting for its delay is not covered by this; it stops because
// pressSerial dies with the container.
HatchSelectPetTopMainInfoContainer::~HatchSelectPetTopMainInfoContainer() {
  if (engine::GameObject* button = carryButton.Get()) {
    if (auto* listener = button->GetComponent<engine::UIEventListener>()) listener->onPress.Clear();
  }
}

// The row is looked up at click time from the id that Refresh kept. After Clear the id is 0 and
// the click does nothing.
void HatchSelectPetTopMainInfoContainer::OnCharacterInfoClick() {
  const CharacteristicsConfig* row = shownNature != 0 ? CharacteristicsConfigMgr::Instance().GetConfig(shownNature) : nullptr;
  if (row == nullptr || !charactersticInfoContainer) return;
  const auto name = [](std::int32_t type) {
    // A type below 1 stands for no stat and gives the "nothing" text; type 2 gives the text
    // PetFightAttrName_2.
    return type < 1 ? MsgCfgTool::GetMsgByMsgId("PetUI_MainInfo_Nothing") : MsgCfgTool::GetMsgByMsgId("PetFightAttrName_" + std::to_string(type));
  };
  // The percentages are fixed text and do not come from the row, so a different rate in the
  // configuration would not show here. A row that raises 2 and lowers 4 reads as name 2 with +10%,
  // then name 4 with -10%.
  charactersticInfoContainer->ShowUI(name(row->AddValueType) + "+10% " + name(row->DelValueType) + "-10%");
}

// Press and release both take a new serial before anything else, which cancels a long press still
// waiting. A press only schedules the pop-up, while a release hides it at once, even if the delay
// had not yet run out.
void HatchSelectPetTopMainInfoContainer::OnCarryPress(bool _pressed) {
  const std::uint32_t serial = ++*pressSerial;
  RewardPorts& ports = RewardPorts::Instance();
  if (!_pressed) {
    if (ports.hideItemPress) ports.hideItemPress();
    return;
  }
  // The delayed action can run after the container is gone. Only the container holds the serial
  // for long, so a weak pointer that no longer locks means that this must not be touched.
  // Capturing the shared pointer itself would keep the serial alive and defeat the test.
  std::weak_ptr<std::uint32_t> alive = pressSerial;
  // The constant counts tenths of a second. The float divisor keeps the fraction: 5 would give
  // 0.5, where integer division gives 0.
  CoDelegator::DelaySecondsAction(RewardItemWidget::kPressSecondsTenths / 10.0f, [this, alive, serial] {
    const auto held = alive.lock();
    // The lock must be tested first, since the other two conditions read through the container's
    // state. If a press takes serial 5, its release 6 and a second press 7, the first action finds
    // 7 instead of 5 and leaves, and only the second can open the pop-up.
    if (!held || *held != serial || carryItemId == 0) return;  // released, pressed again or emptied
    const RewardItem item(eRewardItemType::eRTT_Item, carryItemId, 1, 0);
    const auto& show = RewardPorts::Instance().showItemPress;
    engine::GameObject* button = carryButton.Get();
    if (!item.IsValid() || !show || button == nullptr) return;
    const engine::UISprite* sprite = button->GetComponent<engine::UISprite>();
    show(item, UITool::GetUIRootPos(button->transform()->position()), sprite != nullptr ? sprite->width() : 0);
  });
}

void HatchSelectPetTopMainInfoContainer::OnPreOpen() {
  if (previewWidget) previewWidget->OnPreOpen();
}

void HatchSelectPetTopMainInfoContainer::OnPreClose() {
  if (previewWidget) previewWidget->OnPreClose();
}

// Clearing first keeps the previous pet from staying on screen when the new one is an egg or has
// no species row.
void HatchSelectPetTopMainInfoContainer::Refresh(const pb::MsgPetInfo& _pet) {
  Clear();
  if (hatch_select::Species(_pet) == nullptr || _pet.isegg()) return;
  hatch_select::SetText(lvLabel, std::to_string(_pet.level()));
  if (previewWidget) {
    CreateModelPreviewInfo info(ePMT_Pet, _pet.petcfgid(), _pet.sex(), _pet.isshiny() ? 1u : 0u);
    info.maxSize = kModelMaxSize;
    previewWidget->Refresh(info, kModelScale);
  }
  // The long press reads this id when its delay ends. With 0 the empty-place sprite shows and the
  // item widget hides, otherwise the reverse; the button itself shows in both cases.
  carryItemId = _pet.carryitemid();
  hatch_select::SetActive(carryBgItemSprite, carryItemId == 0);
  if (carryItemWidget) {
    carryItemWidget->SetVisible(carryItemId != 0);
    if (carryItemId != 0) carryItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, carryItemId, 1, 0));
  }
  hatch_select::SetActive(carryButton, true);
  hatch_select::SetText(petNameLabel, PetTool::GetPetName(&_pet, false));
  hatch_select::SetText(characterLabel, MsgCfgTool::GetMsgByMsgId("PetCharacteristics_" + std::to_string(_pet.characterstictype())));
  CommonUITool::SetPetSexSprite(sexSprite.Get(), static_cast<std::int32_t>(_pet.sex()));
  shownNature = _pet.characterstictype();
}

// The ids are reset along with the controls, because the click and press handlers test the ids and
// not what is visible.
void HatchSelectPetTopMainInfoContainer::Clear() {
  if (previewWidget) previewWidget->Clear();
  shownNature = 0;
  if (charactersticInfoContainer) charactersticInfoContainer->SetVisible(false);
  for (const auto& star : starSpriteList) hatch_select::SetActive(star, false);
  carryItemId = 0;
  // Resetting carryItemId alone would not stop a waiting long press: when Refresh calls Clear, the
  // next pet's item may be set before the delay ends, and the old press would then explain the new
  // item.
  ++*pressSerial;
  hatch_select::SetActive(carryBgItemSprite, true);
  if (carryItemWidget) carryItemWidget->SetVisible(false);
  hatch_select::SetActive(carryButton, false);
  for (const auto* label : {&lvLabel, &petNameLabel, &characterLabel}) hatch_select::SetText(*label, "");
}

HatchSelectPetDownMainInfoContainer::HatchSelectPetDownMainInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  hpProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "HpWidget/HpProgressBar");
  hpLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "HpWidget/HpProgressBar/NumberLabel");
  expProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "ExpWidget/ExpProgressBar");
  expLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ExpWidget/ExpProgressBar/NumberLabel");
  eggGroupLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "EggGroupWidget/EggGroupLabel");
  petAttr1Sprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "AttrContainer/AttrSprite1");
  petAttr1Label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AttrContainer/AttrSprite1/AttrLabel");
  petAttr2Sprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "AttrContainer/AttrSprite2");
  petAttr2Label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AttrContainer/AttrSprite2/AttrLabel");
  abilityLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AbilityContainer/AbilityButton/NewLabel");
  if (engine::GameObject* more = EngineExtends::FindChildWithPath(_parentGO, "AbilityMoreInfoContainer")) {
    abilityMoreInfoContainer = std::make_unique<PetAbilityMoreInfoContainer>(more);
    abilityMoreInfoContainer->SetVisible(false);
  }
  if (EngineExtends::FindChildWithPath(_parentGO, "AbilityContainer/InfoButton") != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "AbilityContainer/InfoButton", [this] { OnAbilityInfoClick(); });
  }
}

// Defaulted here and not in the header, because the unique_ptr needs the full type of the pop-up
// to delete it and the header only declares that type.
HatchSelectPetDownMainInfoContainer::~HatchSelectPetDownMainInfoContainer() = default;

// Refresh has already filled the pop-up, so the click only shows it. The nature pop-up of the top
// half works the other way and is filled on the click.
void HatchSelectPetDownMainInfoContainer::OnAbilityInfoClick() {
  // Only the shown pet's ability: a panel left from an earlier pet stays shut.
  if (abilityFilled && abilityMoreInfoContainer) abilityMoreInfoContainer->SetVisible(true);
}

// Without a species row or an ability row, or for an egg, the half stays as Clear left it: bars at
// 0, number labels reading 0 and type sprites hidden.
void HatchSelectPetDownMainInfoContainer::Refresh(const pb::MsgPetInfo& _pet) {
  Clear();
  // An egg shows nothing in either half.
  const PetConfig* species = hatch_select::Species(_pet);
  if (species == nullptr || _pet.isegg()) return;
  const PetAbilityConfig* ability = PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(_pet.abilitytype()));
  if (ability == nullptr) return;
  // The maximum is computed from the pet's data, while the current value is read from the message.
  // With 30 of 120 the bar gets 0.25 and the label reads 30/120; a maximum of 0 gives an empty bar
  // instead of a division by zero.
  const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, _pet);
  if (engine::UIProgressBar* bar = hpProgressBar.Get()) bar->SetValue(maxHp > 0 ? static_cast<float>(_pet.hp()) / static_cast<float>(maxHp) : 0.0f);
  hatch_select::SetText(hpLabel, std::to_string(_pet.hp()) + "/" + std::to_string(maxHp));
  CommonUITool::SetPetExpBar(expProgressBar.Get(), _pet.level(), _pet.exp(), _pet.petcfgid());
  CommonUITool::SetPetExpLabel(expLabel.Get(), _pet.level(), _pet.exp(), _pet.petcfgid());
  // With two types the first place shows the second.
  const auto showType = [](const engine::ObjectRef<engine::UISprite>& sprite, const engine::ObjectRef<engine::UILabel>& label,
                           ePetAttributeType type) {
    if (engine::UISprite* s = sprite.Get()) {
      // The type's number picks the sprite, so type 3 uses PetAttr3. The object is switched on
      // again because Clear hid it.
      s->spriteName = "PetAttr" + std::to_string(static_cast<std::int32_t>(type));
      s->gameObject()->SetActive(true);
    }
    hatch_select::SetText(label, MsgCfgTool::GetAttributeTypeName(type));
  };
  // A species with types 4 and 7 shows 7 in the first place and 4 in the second. With a single
  // type the second place stays hidden, and with none both do.
  if (species->Type.size() >= 2) {
    showType(petAttr1Sprite, petAttr1Label, species->Type[1]);
    showType(petAttr2Sprite, petAttr2Label, species->Type[0]);
  } else if (species->Type.size() == 1) {
    showType(petAttr1Sprite, petAttr1Label, species->Type[0]);
  }
  std::string groups;
  if (!species->EggGroup.empty()) groups = MsgCfgTool::GetEggGroupTypeName(species->EggGroup[0]);
  // The separator comes only with a second group; groups past the second are not shown.
  if (species->EggGroup.size() >= 2) groups += "，" + MsgCfgTool::GetEggGroupTypeName(species->EggGroup[1]);
  hatch_select::SetText(eggGroupLabel, groups);
  hatch_select::SetText(abilityLabel, ability->Name.value_or(""));
  // Without a row for the nature the ability's name still shows, but abilityFilled stays false and
  // the info button does nothing. The pop-up is hidden again after filling, so that only the
  // button opens it.
  if (abilityMoreInfoContainer && CharacteristicsConfigMgr::Instance().GetConfig(_pet.characterstictype()) != nullptr) {
    abilityMoreInfoContainer->ShowPetAbility(&_pet);
    abilityMoreInfoContainer->SetVisible(false);
    abilityFilled = true;
  }
}

// The type labels are children of the two sprites and vanish with them, so their text needs no
// reset.
void HatchSelectPetDownMainInfoContainer::Clear() {
  abilityFilled = false;
  if (abilityMoreInfoContainer) abilityMoreInfoContainer->SetVisible(false);
  for (const auto* label : {&eggGroupLabel, &abilityLabel}) hatch_select::SetText(*label, "");
  hatch_select::SetText(hpLabel, "0");
  hatch_select::SetText(expLabel, "0");
  for (const auto* bar : {&hpProgressBar, &expProgressBar}) {
    if (engine::UIProgressBar* b = bar->Get()) b->SetValue(0.0f);
  }
  for (const auto* sprite : {&petAttr1Sprite, &petAttr2Sprite}) {
    if (engine::UISprite* s = sprite->Get()) s->gameObject()->SetActive(false);
  }
}

// A half whose child object is missing is still created, with nothing bound; the two pointers are
// null only when the parent itself is null.
HatchSelectPetMainInfoContainer::HatchSelectPetMainInfoContainer(engine::GameObject* _parentGO, std::function<void()> _onDetailClick)
    : onDetailClick(std::move(_onDetailClick)) {
  if (_parentGO == nullptr) return;
  topInfoContainer = std::make_unique<HatchSelectPetTopMainInfoContainer>(EngineExtends::FindChildWithPath(_parentGO, "PetTopContainer"));
  downInfoContainer = std::make_unique<HatchSelectPetDownMainInfoContainer>(EngineExtends::FindChildWithPath(_parentGO, "PetDownContainer"));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "PetDetailButton", [this] {
    if (onDetailClick) onDetailClick();
  });
  tools.SetButtonEvent(_parentGO, "TipButton", [] {
    if (SmallRuleUI* rule = SmallRuleUI::Instance()) rule->ShowUI(eRuleUIType::PetHatch);
  });
}

HatchSelectPetMainInfoContainer::~HatchSelectPetMainInfoContainer() = default;

// The halves decide separately what they can show: a pet whose ability has no row keeps its name
// and model above while the lower half stays empty.
void HatchSelectPetMainInfoContainer::Refresh(const pb::MsgPetInfo& _pet) {
  if (topInfoContainer) topInfoContainer->Refresh(_pet);
  if (downInfoContainer) downInfoContainer->Refresh(_pet);
}

void HatchSelectPetMainInfoContainer::Clear() {
  if (topInfoContainer) topInfoContainer->Clear();
  if (downInfoContainer) downInfoContainer->Clear();
}

void HatchSelectPetMainInfoContainer::OnPreOpen() {
  if (topInfoContainer) topInfoContainer->OnPreOpen();
}

void HatchSelectPetMainInfoContainer::OnPreClose() {
  if (topInfoContainer) topInfoContainer->OnPreClose();
}
