/*
 * Fills and places the three long-press tips for a held pet, skill or item. Each one binds its
 * controls by child path in OnInitUICtrl; a show call then writes the texts and sprites, moves the
 * tip, resizes its background and makes it visible last. Only the x of the given position is used;
 * the y follows from the number of skills or the description's height. The controls are reused
 * between shows, so one left unwritten would still display the previous subject.
 */
#include "battle/ui/fight_press_tips_ui.h"

#include <fmt/format.h>

#include "battle/object/pet_info.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_attr_ui.h"
#include "proto/item.pb.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetText;

void Place(engine::GameObject* go, float x, float y) {
  if (go == nullptr) return;
  engine::Vector3 p = go->transform()->localPosition();
  p.x = x;
  p.y = y;
  go->transform()->SetLocalPosition(p);
}

}  // namespace

// Defined here, where PetAttrUI is complete: the header only forward-declares it, and the
// unique_ptr list must be able to destroy it.
FightPetPressUI::FightPetPressUI() = default;
FightPetPressUI::~FightPetPressUI() = default;

void FightPetPressUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  bgSprite = GetChildControl<engine::UISprite>("Container/BgSprite");
  petNameLabel = GetChildControl<engine::UILabel>("Container/NameLabel");
  sexSprite = GetChildControl<engine::UISprite>("Container/NameLabel/SexSprite");
  lvLabel = GetChildControl<engine::UILabel>("Container/NameLabel/LvLabel/NumberLabel");
  hpBar = GetChildControl<engine::UIProgressBar>("Container/NumberTitleLabel/HpProgressBar");
  hpNumberLabel = GetChildControl<engine::UILabel>("Container/NumberTitleLabel/HpLabel");
  // Emptied first so that a repeated init rebinds two attribute icons and four skill rows instead
  // of appending more.
  petAttrUIList.clear();
  skillInfoList.clear();
  for (int i = 1; i <= 2; ++i) {
    petAttrUIList.push_back(
        std::make_unique<PetAttrUI>(EngineExtends::FindChildWithPath(root, fmt::format("Container/AttrTitleLabel/AttrSprite{}", i))));
  }
  for (int i = 1; i <= 4; ++i) {
    skillInfoList.push_back(std::make_unique<FightPetAttrContainer::FightPetPressSkillInfoUI>(
        EngineExtends::FindChildWithPath(root, fmt::format("Container/Skill{}", i))));
  }
}

void FightPetPressUI::Show(engine::Vector3 _pos, const PetInfo* _petInfo) {
  CheckLoadResource();
  if (_petInfo == nullptr || !parentGO) return;
  const pb::FightPet& pet = _petInfo->GetFightPet();
  // A species with no config row blanks the name and the attribute icons, while level, HP and
  // skills still come from the battle data.
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
  SetText(petNameLabel, species != nullptr ? species->Name.value_or("") : std::string());
  CommonUITool::SetPetSexSprite(sexSprite.Get(), static_cast<std::int32_t>(pet.sex()));
  SetText(lvLabel, std::to_string(pet.level()));
  // The casts avoid integer division: 50 of 200 HP gives 0.25, not 0. A maximum of 0 shows an
  // empty bar instead of dividing by it.
  if (hpBar) hpBar->SetValue(pet.maxhp() > 0 ? static_cast<float>(pet.hp()) / static_cast<float>(pet.maxhp()) : 0.0f);
  SetText(hpNumberLabel, fmt::format("{}/{}", pet.hp(), pet.maxhp()));
  for (std::size_t i = 0; i < petAttrUIList.size(); ++i) {
    if (species != nullptr && i < species->Type.size()) {
      petAttrUIList[i]->SetSigleAttrType(species->Type[i]);
    } else {
      petAttrUIList[i]->Clear();
    }
  }
  std::int32_t n = 0;
  for (std::uint32_t i = 1; i <= skillInfoList.size(); ++i) {
    const pb::FightPetSkill* skill = _petInfo->GetSkill(i);
    // Skill slots count from 1, the rows from 0. A null skill is handed on too, so that the row
    // learns its slot is empty, but only filled slots count towards the size.
    skillInfoList[i - 1]->SetPetInfo(skill);
    if (skill != nullptr) ++n;
  }
  // Each skill adds 62 to both y and height: one skill gives y -210 and height 295, four give -24
  // and 481.
  Place(parentGO.Get(), _pos.x - 200.0f, static_cast<float>(62 * n - 62 - 210));
  if (bgSprite) bgSprite->SetDimensions(bgSprite->width(), 62 * n + 233);
  SetVisible(true, false);
}

void FightSkillPressUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  bgSprite = GetChildControl<engine::UISprite>("Container/BgSprite");
  skillCategorySprite = GetChildControl<engine::UISprite>("Container/CategorySprite");
  skillNameLabel = GetChildControl<engine::UILabel>("Container/NameLabel");
  priorityLabel = GetChildControl<engine::UILabel>("Container/PriorityTitleLabel/PriorityLabel");
  powerNumberLabel = GetChildControl<engine::UILabel>("Container/PowerTitleLabel/PowerLabel");
  hitRateLabel = GetChildControl<engine::UILabel>("Container/HitRateTitleLabel/HitRateLabel");
  descLabel = GetChildControl<engine::UILabel>("Container/DescLabel");
}

// Whole rows of 40, less the first: 79 gives 0, 80 gives 1, 120 gives 2. The early 0 keeps a
// height under 40 from giving -1.
std::int32_t FightSkillPressUI::ExtraRows(std::int32_t _descHeight) { return _descHeight < 40 ? 0 : _descHeight / 40 - 1; }

void FightSkillPressUI::ShowUI(engine::Vector3 _pos, std::uint32_t _skillId) {
  CheckLoadResource();
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_skillId));
  if (row == nullptr || !parentGO) return;
  CommonUITool::SetPetSkillCategorySprite(skillCategorySprite.Get(), static_cast<std::int32_t>(row->DamageClass));
  SetText(skillNameLabel, row->Name.value_or(""));
  SetText(priorityLabel, std::to_string(row->Priority));
  CommonUITool::SetPetSkillPowerLabel(powerNumberLabel.Get(), row->Power);
  CommonUITool::SetPetSkillAccuracyLabel(hitRateLabel.Get(), row->Accuracy);
  SetText(descLabel, row->Describe.value_or(""));
  // Read after the text is set, because the height has to belong to the new description. Two extra
  // rows give y 136 and height 421.
  const std::int32_t e = ExtraRows(descLabel ? descLabel->height() : 0);
  Place(parentGO.Get(), _pos.x + 300.0f, static_cast<float>(40 * e + 56));
  if (bgSprite) bgSprite->SetDimensions(bgSprite->width(), 40 * e + 341);
  SetVisible(true, false);
}

void FightItemPressUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  bgSprite = GetChildControl<engine::UISprite>("Container/BgSprite");
  itemNameLabel = GetChildControl<engine::UILabel>("Container/NameLabel");
  numberLabel = GetChildControl<engine::UILabel>("Container/NumberTitleLabel/NumberLabel");
  descLabel = GetChildControl<engine::UILabel>("Container/DescLabel");
}

std::int32_t FightItemPressUI::ExtraRows(std::int32_t _descHeight) { return _descHeight < 38 ? 0 : _descHeight / 38 - 1; }

void FightItemPressUI::ShowUI(engine::Vector3 _pos, const pb::MsgItemInfo& _itemInfo) {
  CheckLoadResource();
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_itemInfo.itemid());
  if (row == nullptr || !parentGO) return;
  SetText(itemNameLabel, row->Name.value_or(""));
  SetText(numberLabel, std::to_string(_itemInfo.overlap()));
  SetText(descLabel, row->Description.value_or(""));
  // Rows are measured in 38s but the tip grows by 40 for each: a height of 76 gives one extra row,
  // so y is -20 and the background 258 high.
  const std::int32_t e = ExtraRows(descLabel ? descLabel->height() : 0);
  Place(parentGO.Get(), _pos.x - 100.0f, static_cast<float>(40 * e - 60));
  if (bgSprite) bgSprite->SetDimensions(bgSprite->width(), 40 * e + 218);
  SetVisible(true, false);
}
