/*
 * Fills one tab of the pet screen from a single pet message. The constructor looks up the controls
 * by path and wires the buttons once; after that, Refresh redraws the tab for a pet and Clear
 * blanks it. Refresh starts from Clear and stops at the first config row it can't find, so later
 * parts keep their blank state. Button handlers read the stored pet at the moment of the tap, and
 * they reach other screens through hooks that may be unset. IsSelectedEgg asks PetNewUI for the
 * selection, as the tab itself holds no egg state.
 */
#include "pet/ui/pet_new_base_info_module.h"

#include <string>

#include "config/tables/achievement_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "pet/math/pet_math.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_logic_tool.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/attr/characterstic_info_container.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/attr/pet_ability_more_info_container.h"
#include "pet/ui/attr/pet_attr_more_info_container.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_ui_tool.h"
#include "pet/ui/widgets/pet_change_btn_container.h"
#include "pet/ui/widgets/pet_widget_hosts.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Maps 0 to 255 channels onto the engine's 0 to 1 range with full alpha: Rgb(0, 115, 255) gives 0,
// about 0.451, and 1.
constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace

// Whole division, so 254 points give 4 hearts and 255 give 5. The cap matters for larger values
// too, because Refresh uses the result as the bound when indexing the array of kHearts sprites.
std::uint32_t PetNewBaseInfoModule::HeartCount(std::uint32_t _friendShip) {
  return std::min<std::uint32_t>(_friendShip / 51u, kHearts);
}

// The ids are compared with the keys of attrLabelDict, 1 to 6. A row that raises and lowers the
// same stat gives the raised colours, as that test comes first.
PetNewBaseInfoModule::StatColors PetNewBaseInfoModule::GetStatColors(std::int32_t _stat, std::int32_t _addValueType,
                                                                     std::int32_t _delValueType) {
  if (_stat == _addValueType) return {Rgb(255, 133, 231), Rgb(219, 85, 199)};
  if (_stat == _delValueType) return {Rgb(81, 159, 255), Rgb(0, 115, 255)};
  // A stat the characteristic leaves alone gets black for number and title, replacing the white
  // that Clear puts on the number.
  return {engine::Color::black(), engine::Color::black()};
}

// The paths must match the prefab's hierarchy. Some buttons are tested for before they are wired,
// so a layout without them still loads; the others are wired without a test.
PetNewBaseInfoModule::PetNewBaseInfoModule(engine::GameObject* _parentGO) : IPetInfoModule(_parentGO) {
  engine::GameObject* root = _parentGO;
  hpProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(root, "HpWidget/HpProgressBar");
  hpLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "HpWidget/HpProgressBar/NumberLabel");
  expProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(root, "ExpWidget/ExpProgressBar");
  expLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ExpWidget/ExpProgressBar/NumberLabel");
  upButtonRedSprite = EngineExtends::FindChildWithPath(root, "UpButton/RedSprite");
  petAttr1Sprite = EngineExtends::GetChildControl<engine::UISprite>(root, "AttrContainer/AttrSprite1");
  petAttr1Label = EngineExtends::GetChildControl<engine::UILabel>(root, "AttrContainer/AttrSprite1/AttrLabel");
  petAttr2Sprite = EngineExtends::GetChildControl<engine::UISprite>(root, "AttrContainer/AttrSprite2");
  petAttr2Label = EngineExtends::GetChildControl<engine::UILabel>(root, "AttrContainer/AttrSprite2/AttrLabel");
  abilityLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "AbilityContainer/AbilityButton/NewLabel");
  for (std::size_t i = 0; i < kHearts; ++i) {
    // Objects are numbered from 1 while the array starts at 0: entry 0 is Heart1Sprite and entry 4
    // is Heart5Sprite.
    friendshipHeartSpriteList[i] = EngineExtends::FindChildWithPath(root, "FSContainer/HeartContainer/Heart" + std::to_string(i + 1) + "Sprite");
  }
  friendshipLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "FSContainer/FriendshipLabel");
  petInfoButton = EngineExtends::FindChildWithPath(root, "ValueContainer/Container/InfoButton");
  // The key does three jobs: it names the label, Refresh casts it to ePetValueType to fetch the
  // number, and GetStatColors compares it with the characteristic's stats. Renumbering the labels
  // would therefore show the wrong values.
  for (std::int32_t k = 1; k <= 6; ++k) {
    const std::string title = "ValueContainer/AttrTitleLabel" + std::to_string(k);
    attrLabelDict[k] = PetBaseInfoAttr{EngineExtends::GetChildControl<engine::UILabel>(root, title), EngineExtends::GetChildControl<engine::UILabel>(root, title + "/NumberLabel"),
                                       EngineExtends::GetChildControl<engine::UILabel>(root, title + "/RuneLabel")};
  }
  attrSumValueLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "SpeciesButton/CharacterLabel");
  abilityMoreInfoContainer = std::make_unique<PetAbilityMoreInfoContainer>(EngineExtends::FindChildWithPath(root, "AbilityMoreInfoContainer"));
  attrMoreInfoContainer = std::make_unique<PetAttrMoreInfoContainer>(EngineExtends::FindChildWithPath(root, "AttrMoreInfoContainer"));
  // The shared row of item use buttons, built under the tab's anchor for it.
  changeBtnContainer = std::make_unique<PetChangeBtnContainer>(
      PetAttrPanel::InstantiatePart("PetChangeBtnContainer", EngineExtends::FindChildWithPath(root, "ChangeBtnContainer")));
  sexSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "SexSprite");
  characterLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "CharacterButton/CharacterLabel");
  // The tip is optional; without it the characteristic's button below stays unwired, and Clear has
  // to test the pointer.
  if (engine::GameObject* tip = EngineExtends::FindChildWithPath(root, "CharactersticInfoContainer")) {
    charactersticInfoContainer = std::make_unique<CharactersticInfoContainer>(tip);
    charactersticInfoContainer->SetVisible(false);
  }
  petTypeLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "StateButton/CharacterLabel");

  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Fetches the routes at each call instead of keeping them from construction, so routes installed
  // or replaced later are the ones a tap uses.
  const auto routes = [] { return PetScreenPorts::Instance().routes; };
  if (EngineExtends::FindChildWithPath(root, "UpButton") != nullptr) {
    tools.SetButtonEvent(root, "UpButton", [this] {
      const auto& show = PetWidgetHosts::Instance().showUseItem;
      // The tab holds a const message shared with others, so the hook receives its own mutable
      // copy and can't alter the shown pet.
      if (msgPetInfo && show) show(std::make_shared<pb::MsgPetInfo>(*msgPetInfo), PetUseItemTypes::Exp);
    });
  }
  tools.SetButtonEvent(root, "AbilityContainer/InfoButton", [this] {
    if (!IsSelectedEgg()) showScript("FeaturesActivationUI", "Show", true);
  });
  tools.SetButtonEvent(root, "ValueContainer/Container/InfoButton", [this] {
    // Just reveals the box; Refresh has already filled it for the current pet.
    if (!IsSelectedEgg() && msgPetInfo) attrMoreInfoContainer->SetVisible(true);
  });
  if (charactersticInfoContainer && EngineExtends::FindChildWithPath(root, "CharacterButton/InfoButton") != nullptr) {
    tools.SetButtonEvent(root, "CharacterButton/InfoButton", [this] {
      const auto& show = PetWidgetHosts::Instance().showCharacter;
      if (msgPetInfo && !IsSelectedEgg() && show) show(msgPetInfo->characterstictype());
    });
  }
  if (attrSumValueLabel && EngineExtends::FindChildWithPath(root, "SpeciesButton/InfoButton") != nullptr) {
    tools.SetButtonEvent(root, "SpeciesButton/InfoButton", [this, routes] {
      if (msgPetInfo && routes()) routes()->ShowPetInfo(*msgPetInfo);
    });
  }
  if (EngineExtends::FindChildWithPath(root, "StateButton/InfoButton") != nullptr) {
    tools.SetButtonEvent(root, "StateButton/InfoButton", [this] {
      if (msgPetInfo) showScript("ResearchUI", "ShowByDexInfo", false);
    });
  }
}

PetNewBaseInfoModule::~PetNewBaseInfoModule() = default;

// The tab's red point is whatever the item use row reports, and that row is filled by Refresh, so
// ask after refreshing.
bool PetNewBaseInfoModule::IsHaveRedPoint() { return changeBtnContainer->IsHaveRedPoint(); }

// Without a screen instance the answer is false, which lets the buttons work as for a hatched pet.
bool PetNewBaseInfoModule::IsSelectedEgg() const {
  const PetNewUI* ui = PetNewUI::Instance();
  return ui != nullptr && ui->IsCurrentSelectPetEgg();
}

// Exactly one of two subjects is offered: with _withPet the pet message goes out and the config is
// null; without it the pet is null and the species row goes out. The ability button uses the first
// form, the research button the second. The row is also null when no pet is held or its species
// has no row.
void PetNewBaseInfoModule::showScript(const char* _type, const char* _method, bool _withPet) {
  const auto& routes = PetScreenPorts::Instance().routes;
  if (!routes) return;
  const PetConfig* petCfg =
      msgPetInfo ? PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(msgPetInfo->petcfgid())) : nullptr;
  routes->ShowScriptScreen(_type, _method, _withPet ? msgPetInfo.get() : nullptr, _withPet ? nullptr : petCfg, _withPet);
}

// Closes detail boxes left open from an earlier visit, so the tab opens plain.
void PetNewBaseInfoModule::OnPreOpen() {
  abilityMoreInfoContainer->SetVisible(false);
  attrMoreInfoContainer->SetVisible(false);
}

void PetNewBaseInfoModule::OnSystemFunctionUpdateAction() {
  pet_ui::Shown(petInfoButton, pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_PetAttrValue));
}

// Also the first step of Refresh, so whatever a later early return skips stays blank instead of
// showing the previous pet. PetNewUI calls it directly for eggs and when the screen closes.
void PetNewBaseInfoModule::Clear() {
  IPetInfoModule::Clear();
  changeBtnContainer->SetVisible(false);
  abilityMoreInfoContainer->SetVisible(false);
  attrMoreInfoContainer->SetVisible(false);
  pet_ui::Shown(petAttr1Sprite, false);
  pet_ui::Shown(petAttr2Sprite, false);
  pet_ui::Text(abilityLabel, "");
  if (hpProgressBar) hpProgressBar->SetValue(0.0f);
  if (expProgressBar) expProgressBar->SetValue(0.0f);
  pet_ui::Text(hpLabel, "0");
  pet_ui::Text(expLabel, "0");
  for (auto& [k, attr] : attrLabelDict) {
    if (attr.numerLabel) {
      attr.numerLabel->SetText("");
      // White here is a resting colour; Refresh repaints the numbers with the characteristic's
      // colours.
      attr.numerLabel->color = engine::Color::white();
    }
    if (attr.titleLabel) attr.titleLabel->color = engine::Color::black();
    pet_ui::Text(attr.runeAddLabel, "");
  }
  pet_ui::Text(attrSumValueLabel, "");
  for (const auto& heart : friendshipHeartSpriteList) pet_ui::Shown(heart, false);
  if (sexSprite) sexSprite->spriteName.clear();
  if (characterLabel) {
    characterLabel->SetText("");
    // Hides the label's parent, CharacterButton, so no empty button remains; Refresh shows it
    // again once a characteristic is found.
    pet_ui::ShownParent(characterLabel, false);
  }
  if (charactersticInfoContainer) charactersticInfoContainer->SetVisible(false);
  pet_ui::Shown(upButtonRedSprite, false);
}

// The pointer is taken by value, so the message stays alive even if Clear lets go of the module's
// share of the same one.
void PetNewBaseInfoModule::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  // Has to come before the base call, which stores the new pet; clearing afterwards would wipe
  // what was just set.
  Clear();
  IPetInfoModule::Refresh(std::move(_petInfo));
  if (!msgPetInfo) return;
  const pb::MsgPetInfo& pet = *msgPetInfo;
  const PetConfig* petCfg = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
  // An unknown species leaves the whole tab blank, the item use row included.
  if (petCfg == nullptr) return;
  changeBtnContainer->SetVisible(true);
  changeBtnContainer->Refresh(std::make_shared<pb::MsgPetInfo>(pet));
  const PetAbilityConfig* ability =
      PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet.abilitytype()));
  // A pet whose ability has no row gets the item use row and nothing below it.
  if (ability == nullptr) return;
  const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
  // Guards the division for a pet whose computed maximum is 0. With 30 of 120 hit points the bar
  // stands at 0.25 and the text reads 30/120.
  if (hpProgressBar) hpProgressBar->SetValue(maxHp == 0 ? 0.0f : static_cast<float>(pet.hp()) / static_cast<float>(maxHp));
  pet_ui::Text(hpLabel, std::to_string(pet.hp()) + "/" + std::to_string(maxHp));
  CommonUITool::SetPetExpBar(expProgressBar.Get(), pet.level(), pet.exp(), pet.petcfgid());
  CommonUITool::SetPetExpLabel(expLabel.Get(), pet.level(), pet.exp(), pet.petcfgid());
  pet_ui::Text(abilityLabel, ability->Name.value_or(""));
  if (!petCfg->Type.empty()) {
    PetTool::SetAttrSprite(petAttr1Sprite.Get(), petCfg->Type[0]);
    pet_ui::Shown(petAttr1Sprite, true);
    PetTool::SetAttrLabel(petAttr1Label.Get(), petCfg->Type[0]);
    // A species with one type leaves the second sprite hidden, as Clear left it.
    if (petCfg->Type.size() == 2) {
      PetTool::SetAttrSprite(petAttr2Sprite.Get(), petCfg->Type[1]);
      PetTool::SetAttrLabel(petAttr2Label.Get(), petCfg->Type[1]);
      pet_ui::Shown(petAttr2Sprite, true);
    }
  }
  if (EngineExtends::FindChildWithPath(parentGO.Get(), "AttrContainer/InfoButton") != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "AttrContainer/InfoButton",
                                              [this] { showScript("AttributeRestraintUI", "Show", false); });
  }
  // A friendship of 130 gives 130 / 51 = 2 hearts, so Heart1Sprite and Heart2Sprite show and the
  // text moves to x = 30 * 2 - 195 = -135, shifting right by 30 for each heart.
  const std::uint32_t hearts = HeartCount(pet.friendship());
  for (std::uint32_t i = 0; i < hearts; ++i) pet_ui::Shown(friendshipHeartSpriteList[i], true);
  pet_ui::Text(friendshipLabel, std::to_string(pet.friendship()) + "/255");
  if (friendshipLabel) friendshipLabel->transform()->SetLocalPosition({FriendshipLabelX(hearts), 0.0f, 0.0f});
  const CharacteristicsConfig* character = CharacteristicsConfigMgr::Instance().GetConfig(pet.characterstictype());
  // Everything from the stat numbers down needs the characteristic, so a missing row leaves these
  // parts as Clear set them.
  if (character == nullptr) return;
  for (auto& [k, attr] : attrLabelDict) {
    const StatColors colors = GetStatColors(k, character->AddValueType, character->DelValueType);
    if (attr.numerLabel) {
      attr.numerLabel->SetText(std::to_string(PetMath::GetAttrValue(static_cast<ePetValueType>(k), pet)));
      attr.numerLabel->color = colors.value;
    }
    if (attr.titleLabel) attr.titleLabel->color = colors.title;
  }
  // The sum depends on the kind of this pet as well as its species row, so two pets of one species
  // can show different totals.
  pet_ui::Text(attrSumValueLabel, std::to_string(petCfg->GetSumValue(PetTool::GetPetTypeByMsgPetInfo(&pet))));
  abilityMoreInfoContainer->ShowPetAbility(&pet);
  attrMoreInfoContainer->ShowPetMoreInfo(&pet);
  // Closed again after filling, so picking another pet never leaves a detail box open over the
  // tab.
  abilityMoreInfoContainer->SetVisible(false);
  attrMoreInfoContainer->SetVisible(false);
  CommonUITool::SetPetSexSprite(sexSprite.Get(), static_cast<std::int32_t>(pet.sex()));
  if (characterLabel) {
    characterLabel->SetText(MsgCfgTool::GetCharacteristicsTypeName(static_cast<ePetCharacteristicsType>(pet.characterstictype())));
    pet_ui::ShownParent(characterLabel, true);
  }
  pet_ui::Shown(upButtonRedSprite, PetLogicTool::IsCanLvUp(&pet, false));
  // The message id is built from the kind's number, so a kind with value 2 looks up PetType_2; a
  // new kind needs its own message row.
  pet_ui::Text(petTypeLabel, MsgCfgTool::GetMsgByMsgId("PetType_" + std::to_string(static_cast<std::int32_t>(PetTool::GetPetTypeByMsgPetInfo(&pet)))));
}
