/*
 * Fills the pet detail panel of the hatch selection screen from one pet message: six stat rows
 * with an extra-info popup, and a list of skill entries. The outer container passes Refresh and
 * Clear on to an attribute part and a skill part, which look up their controls by path once, at
 * construction. Both parts clear themselves at the start of Refresh, so nothing from the
 * previously shown pet carries over when the new one has less to show. Config tables supply the
 * nature and skill data that the message refers to only by id.
 */
#include "pet/growth/hatch/hatch_select_pet_detail.h"

#include <string>

#include <fmt/format.h>

#include "config/tables/pet_evolution_config.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_scroll_view.h"
#include "pet/growth/hatch/hatch_select_controls.h"
#include "pet/math/pet_math.h"
#include "pet/ui/attr/pet_attr_more_info_container.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// With a null parent the row list stays empty and there is no popup, so Refresh and Clear still
// run but touch no control.
HatchSelectPetDetailAttrContainer::HatchSelectPetDetailAttrContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  // Rows are numbered from 1 in the template but stored from 0: AttrTitleLabel1 lands at index 0.
  // Refresh relies on this order to match rows to stats.
  for (int t = 1; t <= 6; ++t) {
    const std::string title = "ValueContainer/AttrTitleLabel" + std::to_string(t);
    attrLabelDict.push_back({EngineExtends::GetChildControl<engine::UILabel>(_parentGO, title),
                             EngineExtends::GetChildControl<engine::UILabel>(_parentGO, title + "/NumberLabel"),
                             EngineExtends::GetChildControl<engine::UILabel>(_parentGO, title + "/RuneLabel")});
  }
  if (engine::GameObject* more = EngineExtends::FindChildWithPath(_parentGO, "AttrMoreInfoContainer")) {
    attrMoreInfoContainer = std::make_unique<PetAttrMoreInfoContainer>(more);
    attrMoreInfoContainer->SetVisible(false);
  }
  constexpr const char* kInfoButton = "ValueContainer/Container/InfoButton";
  if (EngineExtends::FindChildWithPath(_parentGO, kInfoButton) != nullptr) {
    // The callback captures this, so the container must stay at the same address and outlive any
    // click on the button.
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, kInfoButton, [this] { OnAttrInfoClick(); });
  }
}

HatchSelectPetDetailAttrContainer::~HatchSelectPetDetailAttrContainer() = default;

// The popup opens only after a Refresh has filled it; before that, or after Clear, a click does
// nothing.
void HatchSelectPetDetailAttrContainer::OnAttrInfoClick() {
  if (attrFilled && attrMoreInfoContainer) attrMoreInfoContainer->SetVisible(true);
}

// Shows the six stats, with rune bonuses apart from the base number, and tints the two stats that
// the pet's nature raises and lowers. A nature id with no config row leaves the rows blank and the
// popup locked.
void HatchSelectPetDetailAttrContainer::Refresh(const pb::MsgPetInfo& _pet) {
  Clear();
  const CharacteristicsConfig* nature = CharacteristicsConfigMgr::Instance().GetConfig(_pet.characterstictype());
  if (nature == nullptr) return;
  if (attrMoreInfoContainer) {
    attrMoreInfoContainer->ShowPetMoreInfo(&_pet);
    // Filling the popup must not open it; it stays hidden until the info button is clicked.
    attrMoreInfoContainer->SetVisible(false);
    attrFilled = true;
  }
  // Colour channels run from 0 to 1, so k scales the usual 0-255 values: 133 becomes about 0.52.
  constexpr float k = 1.0f / 255.0f;
  for (std::size_t t = 0; t < attrLabelDict.size(); ++t) {
    // Stat numbers start at 1, so index 0 is stat 1 and index 5 is stat 6. The nature's
    // AddValueType and DelValueType are compared on the same numbering.
    const auto stat = static_cast<ePetValueType>(t + 1);
    const PetBaseInfoAttr& row = attrLabelDict[t];
    hatch_select::SetText(row.numerLabel, std::to_string(PetMath::GetPetAttrValueNoRuneAdd(stat, _pet)));
    const std::uint32_t rune = PetMath::GetPetAttrRuneAddValue(stat, _pet);
    // A zero bonus gives an empty label rather than "+0"; a bonus of 12 reads "+12".
    hatch_select::SetText(row.runeAddLabel, rune != 0 ? fmt::format("+{}", rune) : std::string());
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

// Resetting attrFilled also disables the info button until the next successful Refresh. Colours go
// back to white numbers and black titles; the title texts are left alone, as they come from the
// template.
void HatchSelectPetDetailAttrContainer::Clear() {
  attrFilled = false;
  if (attrMoreInfoContainer) attrMoreInfoContainer->SetVisible(false);
  for (const PetBaseInfoAttr& row : attrLabelDict) {
    hatch_select::SetText(row.numerLabel, "");
    hatch_select::SetText(row.runeAddLabel, "");
    if (engine::UILabel* l = row.numerLabel.Get()) l->color = engine::Color::white();
    if (engine::UILabel* l = row.titleLabel.Get()) l->color = engine::Color::black();
  }
}

// A null parent leaves the control references unset, and Refresh then returns at once.
HatchSelectPetDetailSkillWidget::HatchSelectPetDetailSkillWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  categorySprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SkillWidget/CategorySprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SkillWidget/NameLabel");
  attributeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SkillWidget/AttrLabel");
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SkillWidget/BgContainer/BgSprite");
  attrBgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SkillWidget/BgContainer/AttrBgSprite");
  ppLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SkillWidget/PPSprite/NumberLabel");
  powerLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PowerTitleLabel/PowerLabel");
  hitRateLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "HitRateTitleLabel/HitRateLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SkillDescLabel");
}

// Combines two sources: current and maximum PP come from the pet's own skill entry, while name,
// type, power, accuracy and description come from the skill config row found by its id.
void HatchSelectPetDetailSkillWidget::Refresh(const pb::MsgPetSkillInfo* _skill) {
  if (_skill == nullptr || parentGO.Get() == nullptr) return;
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_skill->skillid()));
  if (row == nullptr) return;
  if (engine::UISprite* category = categorySprite.Get()) {
    CommonUITool::SetPetSkillCategorySprite(category, static_cast<std::int32_t>(row->DamageClass));
    category->gameObject()->SetActive(true);
  }
  // A missing name or description is written as an empty string, so the text of the skill shown
  // before is overwritten.
  hatch_select::SetText(nameLabel, row->Name.value_or(""));
  SetAttributeType(row->Type);
  SetPPValue(_skill->curentpp(), _skill->maxpp());
  hatch_select::SetText(powerLabel, std::to_string(row->Power));
  CommonUITool::SetPetSkillAccuracyLabel(hitRateLabel.Get(), row->Accuracy);
  hatch_select::SetText(descLabel, row->Describe.value_or(""));
}

// Both backgrounds are picked by the type's numeric value: type 3 uses sprites Petdy3 and Petxy3
// from FightAttrAtlas. Renumbering the enum would therefore change the pictures.
void HatchSelectPetDetailSkillWidget::SetAttributeType(ePetAttributeType _type) {
  hatch_select::SetText(attributeLabel, MsgCfgTool::GetAttributeTypeName(_type));
  const std::string number = std::to_string(static_cast<std::int32_t>(_type));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (engine::UISprite* bg = bgSprite.Get()) {
    tools.SetSpriteWithAtlasName(bg, "FightAttrAtlas", "Petdy" + number);
    bg->gameObject()->SetActive(true);
  }
  if (engine::UISprite* bg = attrBgSprite.Get()) tools.SetSpriteWithAtlasName(bg, "FightAttrAtlas", "Petxy" + number);
}

// Written as current/max, for example "5/20".
void HatchSelectPetDetailSkillWidget::SetPPValue(std::uint32_t _current, std::uint32_t _max) {
  hatch_select::SetText(ppLabel, std::to_string(_current) + "/" + std::to_string(_max));
}

void HatchSelectPetDetailSkillWidget::SetVisible(bool _visible) { hatch_select::SetActive(parentGO, _visible); }

HatchSelectPetDetailSkillContainer::HatchSelectPetDetailSkillContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  for (std::size_t s = 1; s <= kSkillWidgets; ++s) {
    // A widget is added even when its object is not found, so list index i keeps matching
    // Skill(i+1)Container.
    skillWidgetList.push_back(std::make_unique<HatchSelectPetDetailSkillWidget>(
        EngineExtends::FindChildWithPath(_parentGO, "SkillScrollView/Grid/Skill" + std::to_string(s) + "Container")));
  }
  scrollView = EngineExtends::FindChildWithPath(_parentGO, "SkillScrollView");
}

// Widgets are hidden first, then shown one per skill, up to the shorter of the two lists. A pet
// with two skills shows Skill1Container and Skill2Container; skills beyond the last widget are not
// shown.
void HatchSelectPetDetailSkillContainer::Refresh(const pb::MsgPetInfo& _pet) {
  Clear();
  for (std::size_t i = 0; i < skillWidgetList.size() && static_cast<int>(i) < _pet.skillinfo_size(); ++i) {
    skillWidgetList[i]->SetVisible(true);
    skillWidgetList[i]->Refresh(&_pet.skillinfo(static_cast<int>(i)));
  }
  // Springs the list to its fixed rest position, so a scroll offset left from the previous pet
  // does not persist.
  if (engine::GameObject* view = scrollView.Get()) engine::SpringPanel::Begin(view, engine::Vector3(0.0f, -15.0f, 0.0f), 50.0f);
}

// Only hides the widgets; their old texts remain until Refresh writes new ones.
void HatchSelectPetDetailSkillContainer::Clear() {
  for (const auto& widget : skillWidgetList) widget->SetVisible(false);
}

// With a null parent neither part is created, which is why Refresh and Clear check both pointers.
// If just a child object is missing, its part still exists but has no controls to fill.
HatchSelectPetDetailContainer::HatchSelectPetDetailContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  attrContainer = std::make_unique<HatchSelectPetDetailAttrContainer>(EngineExtends::FindChildWithPath(_parentGO, "PetAttrContainer"));
  skillContainer = std::make_unique<HatchSelectPetDetailSkillContainer>(EngineExtends::FindChildWithPath(_parentGO, "PetSkillContainer"));
}

HatchSelectPetDetailContainer::~HatchSelectPetDetailContainer() = default;

void HatchSelectPetDetailContainer::Refresh(const pb::MsgPetInfo& _pet) {
  if (attrContainer) attrContainer->Refresh(_pet);
  if (skillContainer) skillContainer->Refresh(_pet);
}

void HatchSelectPetDetailContainer::Clear() {
  if (attrContainer) attrContainer->Clear();
  if (skillContainer) skillContainer->Clear();
}

void HatchSelectPetDetailContainer::SetVisible(bool _visible) { hatch_select::SetActive(parentGO, _visible); }
// Reads the panel's own active flag, so it can be true while a parent object is hidden; without a
// panel object it is false.
bool HatchSelectPetDetailContainer::IsVisible() const { return hatch_select::Active(parentGO); }
