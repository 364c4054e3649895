/*
 * Shows what a change to a team pet would do by setting a preview record against the kept one. The
 * constructor caches the widgets by path; Refresh finds the kept record by the preview's object id
 * and then rewrites the rows. Attribute and friendship texts start from the kept value and append
 * the difference, while the experience, HP and level widgets show the preview's state.
 */
#include "pet/ui/attr/pet_base_properties_container.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "proto/pet.pb.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::Control;

// With five hearts this spreads 0 to 255 evenly: 50 lights none, 51 lights one, 255 / 51 = 5
// lights all.
constexpr std::uint32_t kFriendshipPerHeart = 51;

// The per-value-type lists come from the server: a record short of the type's entry has no value
// for it (the maths give 0), and its row shows "-".
bool HasValueRow(const pb::MsgPetInfo& pet, ePetValueType type) {
  // Value types count from 1 and the lists from 0, so type 1 reads index 0. The index must exist
  // in all four lists for the row to count as known.
  const int i = static_cast<int>(type) - 1;
  return i < pet.individualvalue_size() && i < pet.effortvalue_size() && i < pet.intimacyattrvalue_size() &&
         i < pet.pettraininfo_size();
}

}  // namespace

PetBasePropertiesContainer::PetBasePropertiesContainer(engine::GameObject* _parentGO) : PetAttrPanel(_parentGO) {
  // The row number doubles as the ePetValueType value, so AttrTitleLabel3 belongs to the type
  // numbered 3. The template's row order and the enum must stay in step.
  for (int n = 1; n <= 6; ++n) {
    const std::string row = "AttrContainer/AttrTitleLabel" + std::to_string(n);
    // Indexing creates the entry even when the row's labels are not found, so Refresh and GetAttr
    // see all six types.
    PetCommonInfoAttr& attr = attrLabelDict[static_cast<ePetValueType>(n)];
    attr.titleLabel = Control<engine::UILabel>(_parentGO, row);
    attr.numerLabel = Control<engine::UILabel>(_parentGO, row + "/NumberLabel");
    attr.addNumberLabel = Control<engine::UILabel>(_parentGO, row + "/AddValue");
  }
  expInfoAttr.titleLabel = Control<engine::UILabel>(_parentGO, "ExpWidget/ExpTitleLabel");
  expInfoAttr.progressBar = Control<engine::UIProgressBar>(_parentGO, "ExpWidget/ExpProgressBar");
  expInfoAttr.numerLabel = Control<engine::UILabel>(_parentGO, "ExpWidget/ExpProgressBar/NumberLabel");
  hpInfoAttr.titleLabel = Control<engine::UILabel>(_parentGO, "HpWidget/HpTitleLabel");
  hpInfoAttr.progressBar = Control<engine::UIProgressBar>(_parentGO, "HpWidget/HpProgressBar");
  hpInfoAttr.numerLabel = Control<engine::UILabel>(_parentGO, "HpWidget/HpProgressBar/NumberLabel");
  for (int i = 0; i < kHeartCount; ++i) {
    friendshipHeartSpriteList[i] =
        Control<engine::UISprite>(_parentGO, "FSContainer/HeartContainer/Heart" + std::to_string(i + 1) + "Sprite");
  }
  friendshipLabel = Control<engine::UILabel>(_parentGO, "FSContainer/FriendshipLabel");
  levelLabel = Control<engine::UILabel>(_parentGO, "LevelWidget/NumberLabel");
  HOTFIX_CTOR(PetBasePropertiesContainer, ctor, _parentGO);
}

void PetBasePropertiesContainer::Refresh(const pb::MsgPetInfo& _petInfo) {
  HOTFIX_VOID(PetBasePropertiesContainer, Refresh, _petInfo);
  const PetInfoPtr kept = PetMgr::Instance().GetTeamPetInfoByPetId(_petInfo.petobjid());
  if (!kept) return;
  for (auto& [type, attr] : attrLabelDict) {
    const bool known = HasValueRow(*kept, type);
    const std::uint32_t now = PetMath::GetAttrValue(type, *kept);
    const std::uint32_t then = PetMath::GetAttrValue(type, _petInfo);
    // Both records need the entry: a kept record without it counts as 0, and the whole preview
    // value would pass for a gain. The comparison also guards the unsigned subtraction below: 40
    // to 45 shows "+5", while 45 to 40 would wrap to a huge number and shows nothing instead.
    const bool gained = known && HasValueRow(_petInfo, type) && then > now;
    if (engine::UILabel* l = attr.numerLabel.Get()) l->SetText(known ? std::to_string(now) : "-");
    if (engine::UILabel* l = attr.addNumberLabel.Get()) l->SetText(gained ? fmt::format("+{}", then - now) : "");
  }

  CommonUITool::SetPetExpBar(expInfoAttr.progressBar.Get(), _petInfo.level(), _petInfo.exp(), _petInfo.petcfgid());
  CommonUITool::SetPetExpLabel(expInfoAttr.numerLabel.Get(), _petInfo.level(), _petInfo.exp(), _petInfo.petcfgid());

  // A preview that levels the pet up shows it healed.
  const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, _petInfo);
  // Kept level 10 with preview level 11 shows full HP; at an equal level the preview's own HP is
  // used.
  const std::uint32_t hp = kept->level() < _petInfo.level() ? maxHp : _petInfo.hp();
  if (engine::UIProgressBar* bar = hpInfoAttr.progressBar.Get()) {
    // A maximum of 0 would divide by zero, so the bar is set empty.
    bar->SetValue(maxHp == 0 ? 0.0f : static_cast<float>(hp) / static_cast<float>(maxHp));
  }
  if (engine::UILabel* l = hpInfoAttr.numerLabel.Get()) l->SetText(std::to_string(hp) + "/" + std::to_string(maxHp));

  // Friendship past 255 is outside input: never more hearts than the row has.
  const std::uint32_t hearts = std::min<std::uint32_t>(_petInfo.friendship() / kFriendshipPerHeart, kHeartCount);
  for (std::uint32_t i = 0; i < kHeartCount; ++i) {
    if (engine::UISprite* s = friendshipHeartSpriteList[i].Get()) s->gameObject()->SetActive(i < hearts);
  }
  if (engine::UILabel* l = friendshipLabel.Get()) {
    const std::uint32_t before = kept->friendship();
    const std::uint32_t after = _petInfo.friendship();
    std::string change;
    // The order is tested before each unsigned subtraction so that neither can wrap. Going from
    // 100 to 120 reads 100, a green +20, then /255; with no change the middle part stays empty.
    if (after > before) change = "[00ff00]+" + std::to_string(after - before) + "[-]";
    if (after < before) change = "[ff0000]-" + std::to_string(before - after) + "[-]";
    l->SetText(std::to_string(before) + change + "/255");
    // The text moves 30 units right for each lit heart: x is -195 with none and -45 with all five.
    l->transform()->SetLocalPosition(engine::Vector3(static_cast<float>(hearts) * 30.0f - 195.0f, 0.0f, 0.0f));
  }
  if (engine::UILabel* l = levelLabel.Get()) l->SetText("Lv." + std::to_string(_petInfo.level()));
}

const PetCommonInfoAttr* PetBasePropertiesContainer::GetAttr(ePetValueType _type) const {
  // The returned pointer refers to the map's own entry, so it must not outlive this container.
  const auto it = attrLabelDict.find(_type);
  return it == attrLabelDict.end() ? nullptr : &it->second;
}
