/*
 * Turns a species' rows into scrolling lists of skills, with a pop-up that tells about the tapped
 * one. A list's Refresh collects pairs of skill row and level and hands them to the shared Fill,
 * which rebuilds the grid with one widget per skill id. The widget writes the labels and names its
 * game object; the grid sorts by that name, so the name format decides the display order. A tap on
 * an info button comes back through onGridItemClicked, which fills and places the list's own
 * pop-up. The pop-up also listens to a guide event while it lives.
 */
#include "pet/ui/info/pet_info_skill_lists.h"

#include <algorithm>
#include <set>

#include "config/tables/guide_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "pet/tools/pet_skill_tool.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/guide_pass_events.h"

namespace {

constexpr std::uint32_t kGuideStepHidesPopup = 10;
constexpr float kSpringStrength = 50.0f;

// An unknown id is logged and comes back as null, so callers must test the result before they use
// it.
std::shared_ptr<const SkillConfig> SkillRow(std::int32_t _id) {
  auto row = SkillConfigMgr::Instance().GetSharedConfig(_id);
  if (row == nullptr) ELOG_WARN("pet info: no skill row {}", _id);
  return row;
}

}  // namespace

PetSkillMoreInfoContainer::PetSkillMoreInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  skillNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetSkillInfoContainer/SkillNameLabel", true);
  skillInfoLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetSkillInfoContainer/SkillInfoLabel", true);
  if (EngineExtends::FindChildWithPath(_parentGO, "BlurButton", true) != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BlurButton", [this] { SetVisible(false); });
  }
  // The event is given this object's address, so the destructor has to take it off again before
  // the memory goes.
  GuidePassEvents::Instance().OnPassedGuideConfig.Add(this, &PetSkillMoreInfoContainer::OnPassedGuideConfig);
}

PetSkillMoreInfoContainer::~PetSkillMoreInfoContainer() {
  // At shutdown the event source may be gone before the pop-up; there is then nothing to
  // unsubscribe from.
  if (GuidePassEvents::HasInstance()) {
    GuidePassEvents::Instance().OnPassedGuideConfig.Remove(this, &PetSkillMoreInfoContainer::OnPassedGuideConfig);
  }
}

void PetSkillMoreInfoContainer::RefreshSkillInfo(const std::string& _name, const std::string& _text) {
  pet_ui::Text(skillNameLabel, _name);
  pet_ui::Text(skillInfoLabel, _text);
}

void PetSkillMoreInfoContainer::SetLocalPosition(float _x, float _y, float _z) {
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition({_x, _y, _z});
}

void PetSkillMoreInfoContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool PetSkillMoreInfoContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void PetSkillMoreInfoContainer::OnPassedGuideConfig(const GuideConfig& _cfg) {
  if (_cfg.ID == kGuideStepHidesPopup) SetVisible(false);
}

// The level label and the icon are looked up without the flag the other children get, since not
// each kind of item has them; those two references can stay empty.
void PetSkillItemView::Bind(engine::GameObject* _go) {
  parentGO = _go;
  levelLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "LevelLabel");
  iconSprite = EngineExtends::GetChildControl<engine::UISprite>(_go, "StudySprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "NameLabel", true);
  attrBgSprite = EngineExtends::GetChildControl<engine::UISprite>(_go, "AttrBgSprite", true);
  attributeLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "AttrBgSprite/AttrLabel", true);
  powerLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "PowerLabel", true);
  ppLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "PPLabel", true);
}

// One number gives both the name and the sprite: type 3 shows the name of attribute 3 on sprite
// "Petxy3".
void PetSkillItemView::SetAttributeType(std::int32_t _type) {
  pet_ui::Text(attributeLabel, MsgCfgTool::GetAttributeTypeName(static_cast<ePetAttributeType>(_type)));
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(attrBgSprite.Get(), "FightAttrAtlas", StringFormat("Petxy{0}", _type));
}

void PetSkillItemView::Fill(const SkillConfig& _row) {
  Clear();
  pet_ui::Text(nameLabel, _row.Name.value_or(""));
  SetAttributeType(static_cast<std::int32_t>(_row.Type));
  // A power of -1 shows as a dash, while 0 is a real value and shows as "0".
  pet_ui::Text(powerLabel, _row.Power == -1 ? std::string("-") : std::to_string(_row.Power));
  pet_ui::Text(ppLabel, std::to_string(_row.PP));
}

// Power, level, icon and object name are left as they were; Fill overwrites the power right after
// its own call.
void PetSkillItemView::Clear() {
  pet_ui::Text(nameLabel, "");
  pet_ui::Text(ppLabel, "");
  SetAttributeType(static_cast<std::int32_t>(ePetAttributeType::ePAT_Normal));
  // Has to follow SetAttributeType, which writes the type's name into this same label.
  pet_ui::Text(attributeLabel, "");
}

PetEggSkillContainer::PetEggSkillContainer(engine::GameObject* _parentGO, std::int32_t _skillIndex) : skillIndex(_skillIndex) {
  Bind(_parentGO);
}

void PetEggSkillContainer::FillSkillInfo(const SkillConfig* _row) {
  // Without a row the panel keeps its former texts and object name.
  if (_row == nullptr) return;
  Fill(*_row);
  if (engine::GameObject* go = parentGO.Get()) go->SetName(StringFormat("{0:00000000}", _row->ID));
}

void PetEggSkillContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

void PetSkillListItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  view.Bind(_parentGO);
  if (EngineExtends::FindChildWithPath(_parentGO, "InfoButton", true) != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "InfoButton", [this] {
      // The id is read at the tap, not when the button is wired, so one handler set up in Init
      // serves each later Refresh.
      if (OnClickInfoButtonAction) OnClickInfoButtonAction(skillId);
    });
  }
}

// Besides the texts this sets the object name, which is the sort key of the grid; it must run
// before the grid is laid out.
void PetSkillListItemWidget::Refresh(const SkillConfig& _row, std::int32_t _level) {
  view.Fill(_row);
  if (kind == ePetSkillItemKind::Level) {
    pet_ui::Text(view.levelLabel, std::to_string(_level));
    // Zero padding makes text order equal number order up to 999: 7 gives "007" and sorts before
    // "012". Level 1000 gives "1000", which still follows "045".
    SetName(StringFormat("{0:000}", _level));
  } else {
    if (kind == ePetSkillItemKind::Machine) {
      // The icon follows the skill's type, not its id: skill 1057 of type 10 gets "TM10".
      if (view.iconSprite) view.iconSprite->spriteName = StringFormat("TM{0:00}", static_cast<std::int32_t>(_row.Type));
    }
    SetName(StringFormat("{0:00000000}", _row.ID));
  }
  skillId = _row.ID;
}

void PetSkillListItemWidget::Clear() {
  IGridItemValue::Clear();
  view.Clear();
}

PetInfoSkillListBase::PetInfoSkillListBase(engine::GameObject* _parentGO, ePetSkillItemKind _kind, engine::Vector3 _springTo)
    : parentGO(_parentGO), kind(_kind), springTo(_springTo) {
  scrollView = EngineExtends::FindChildWithPath(_parentGO, "ScrollView", true);
  petSkillsGrid = std::make_unique<Grid>(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid", true),
                                         EngineExtends::FindChildWithPath(_parentGO, "ScrollView/SkillItem", true),
                                         engine::UISorting::Alphabetic);
  // The grid and this pop-up are created here and kept for the list's life, so the other methods
  // use both without a null test.
  petSkillMoreInfoContainer =
      std::make_unique<PetSkillMoreInfoContainer>(EngineExtends::FindChildWithPath(_parentGO, "ScrollView/PetSkillMoreInfoContainer", true));
  petSkillMoreInfoContainer->SetVisible(false);
}

PetInfoSkillListBase::~PetInfoSkillListBase() = default;

void PetInfoSkillListBase::SetVisible(bool _isVisible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_isVisible);
  // Closed on showing as well as on hiding, so coming back to a tab does not bring up the detail
  // of an earlier tap.
  petSkillMoreInfoContainer->SetVisible(false);
}

void PetInfoSkillListBase::Clear() {
  petSkillsGrid->RemoveAll();
  petSkillMoreInfoContainer->SetVisible(false);
}

// Rebuilds the whole grid. The skill id is the key, so a skill listed twice gets one item and its
// last entry wins: 1002 at level 7 and later at 12 ends as a single item named "012". The rows
// must not be null, as they are dereferenced untested.
void PetInfoSkillListBase::Fill(const std::vector<std::pair<std::shared_ptr<const SkillConfig>, std::int32_t>>& _rows) {
  petSkillsGrid->RemoveAll();
  for (const auto& [row, level] : _rows) {
    const auto key = static_cast<std::uint32_t>(row->ID);
    PetSkillListItemWidget* item = petSkillsGrid->GetValue(key);
    if (item == nullptr) {
      // Capturing this is sound because the grid that owns the widgets is itself owned by this
      // list.
      auto onInfo = [this](std::int32_t id) { onGridItemClicked(id); };
      item = kind == ePetSkillItemKind::Egg ? petSkillsGrid->Add(key, std::make_unique<PetEggSkillItemWidget>(onInfo))
                                            : petSkillsGrid->Add(key, std::make_unique<PetSkillListItemWidget>(kind, onInfo));
    }
    // Called through the base type, so egg items take this two-argument Refresh as well, with the
    // level their list passes.
    item->Refresh(*row, level);
  }
  petSkillsGrid->SpringBegin(springTo, kSpringStrength);
  // Laid out once at the end, when the items carry their final names for the alphabetical sort.
  petSkillsGrid->RePositionNow();
}

std::vector<std::uint32_t> PetInfoSkillListBase::GetShownSkillIds() const {
  std::vector<std::pair<std::string, std::uint32_t>> named;
  for (PetSkillListItemWidget* item : petSkillsGrid->GetValues()) {
    named.emplace_back(item->GetGameObject()->name(), static_cast<std::uint32_t>(item->GetSkillId()));
  }
  // Items with equal names, such as two skills at level 1 both named "001", keep the order in
  // which the grid returned them.
  std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::uint32_t> ids;
  for (const auto& [name, id] : named) ids.push_back(id);
  return ids;
}

void PetInfoSkillListBase::onGridItemClicked(std::int32_t _skillId) {
  auto row = SkillRow(_skillId);
  // Leaves before the pop-up is touched, so an unknown id neither opens it nor closes one already
  // open.
  if (row == nullptr) return;
  petSkillMoreInfoContainer->SetVisible(false);
  petSkillMoreInfoContainer->RefreshSkillInfo(row->Name.value_or(""), row->Describe.value_or(""));
  // With the view scrolled to y 40 the pop-up goes to -100 - 40 = -140, which lands at -100 again
  // once the view's own offset is added. A missing scroll view counts as not scrolled.
  const float scrollY = scrollView ? scrollView->transform()->localPosition().y : 0.0f;
  // Inside the scroll view: the offset keeps the pop-up at one place on the screen.
  petSkillMoreInfoContainer->SetLocalPosition(160.0f, -100.0f - scrollY, 0.0f);
  petSkillMoreInfoContainer->SetVisible(true);
}

PetInfoSkillContainer::PetInfoSkillContainer(engine::GameObject* _parentGO)
    : PetInfoSkillListBase(_parentGO, ePetSkillItemKind::Level, {352.0f, 278.0f, 0.0f}) {}

void PetInfoSkillContainer::Refresh(const PetInfoContainerData& _data) {
  // Without a species the grid keeps its present items.
  if (!_data.petCfg) return;
  const PetConfig& cfg = *_data.petCfg;
  std::vector<std::pair<std::shared_ptr<const SkillConfig>, std::int32_t>> rows;
  for (const std::int32_t id : cfg.InitSkill) {
    if (auto row = SkillRow(id)) rows.emplace_back(row, 1);
  }
  // Only the pairs both lists hold; a shorter level list is a table fault, told once per species.
  const std::size_t paired = std::min(cfg.LearnSkillId.size(), cfg.LearnSkillLv.size());
  if (paired < cfg.LearnSkillId.size()) {
    // Static, so it is shared by all lists of this type and lasts as long as the program.
    static std::set<std::int32_t> told;
    if (told.insert(cfg.ID).second) {
      ELOG_WARN("pet info: species {} lists {} learned skills but {} levels; the extra skills are not shown", cfg.ID,
                cfg.LearnSkillId.size(), cfg.LearnSkillLv.size());
    }
  }
  for (std::size_t i = 0; i < paired; ++i) {
    // Added after the first skills, so a skill found in both lists ends with its learned level
    // instead of 1.
    if (auto row = SkillRow(cfg.LearnSkillId[i])) rows.emplace_back(row, cfg.LearnSkillLv[i]);
  }
  Fill(rows);
}

PetInfoTMContainer::PetInfoTMContainer(engine::GameObject* _parentGO)
    : PetInfoSkillListBase(_parentGO, ePetSkillItemKind::Machine, {352.0f, 278.0f, 0.0f}) {}

void PetInfoTMContainer::Refresh(const PetInfoContainerData& _data) {
  if (!_data.petCfg) return;
  std::vector<std::pair<std::shared_ptr<const SkillConfig>, std::int32_t>> rows;
  // Machine skills and tutor skills share one grid; an id in both lists still makes one item.
  for (const auto* list : {&_data.petCfg->TMSkill, &_data.petCfg->TutorSkill}) {
    for (const std::int32_t id : *list) {
      auto row = SkillRow(id);
      if (row != nullptr && PetSkillTool::IsHaveSkillItem(static_cast<std::uint32_t>(id))) rows.emplace_back(row, 0);
    }
  }
  Fill(rows);
}

PetInfoEggSkillContainer::PetInfoEggSkillContainer(engine::GameObject* _parentGO)
    : PetInfoSkillListBase(_parentGO, ePetSkillItemKind::Egg, {352.0f, 197.0f, 0.0f}) {}

// Walks the rows of the evolution chain and keeps the order of first appearance. Lists {1004,
// 1001} and {1001, 3} give 1004, 1001, 3; the grid later sorts these by id. A species for which no
// chain rows come back gives an empty result, even if it has hatch skills of its own.
std::vector<std::shared_ptr<const SkillConfig>> PetInfoEggSkillContainer::CollectEggSkills(const PetConfig& _cfg) {
  std::vector<std::shared_ptr<const SkillConfig>> out;
  std::set<std::int32_t> seen;
  for (const auto& evo : PetEvolutionConfigMgr::Instance().GetChainPetEvoCfgListByPetCfgId(static_cast<std::uint32_t>(_cfg.ID))) {
    const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(evo->ID));
    if (row == nullptr) {
      ELOG_WARN("pet info: evolution row {} names no species; the egg list ends there", evo->ID);
      break;
    }
    for (const std::int32_t id : row->HatchSkill) {
      if (seen.contains(id)) continue;
      auto skill = SkillConfigMgr::Instance().GetSharedConfig(id);
      // Skipped without a log line, unlike the other two lists, which go through SkillRow.
      if (skill == nullptr) continue;
      seen.insert(id);
      out.push_back(std::move(skill));
    }
  }
  return out;
}

void PetInfoEggSkillContainer::Refresh(const PetInfoContainerData& _data) {
  if (!_data.petCfg) return;
  std::vector<std::pair<std::shared_ptr<const SkillConfig>, std::int32_t>> rows;
  for (auto& row : CollectEggSkills(*_data.petCfg)) rows.emplace_back(std::move(row), 0);
  Fill(rows);
}

// Runs the same collection as Refresh, so the tab is offered exactly when its list would hold at
// least one skill. It reads the passed data and not the grid, so it works before the first
// Refresh.
bool PetInfoEggSkillContainer::IsVaild(const PetInfoContainerData& _data) {
  return _data.petCfg != nullptr && !CollectEggSkills(*_data.petCfg).empty();
}
