#pragma once
// The long-press tips of the battle command panels: the pet tip beside a held team-pet button
// (name, sex, level, HP, attribute types and skills with their effectiveness on the targeted enemy)
// and the skill tip beside a held skill button (damage class, name, priority, power, accuracy and
// description). Each fills everything it shows on every Show and sits by the number of its rows or
// the height of its description; the panels hide them on release. Screens of the UI framework, one
// instance each through the typed accessor. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ui/fight_pet_attr_container.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class PetAttrUI;
class PetInfo;
namespace pb {
class MsgItemInfo;
}

class FightPetPressUI : public TBaseUI<FightPetPressUI> {
 public:
  FightPetPressUI();
  ~FightPetPressUI() override;
  void OnInitUICtrl() override;
  void Show(engine::Vector3 _pos, const PetInfo* _petInfo);
  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UISprite> sexSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UIProgressBar> hpBar;
  engine::ObjectRef<engine::UILabel> hpNumberLabel;
  std::vector<std::unique_ptr<PetAttrUI>> petAttrUIList;
  std::vector<std::unique_ptr<FightPetAttrContainer::FightPetPressSkillInfoUI>> skillInfoList;
};

class FightSkillPressUI : public TBaseUI<FightSkillPressUI> {
 public:
  void OnInitUICtrl() override;
  void ShowUI(engine::Vector3 _pos, std::uint32_t _skillId);
  // Rows of 40 beyond the first for a description of that height.
  static std::int32_t ExtraRows(std::int32_t _descHeight);
  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }
  engine::UILabel* GetPowerLabel() const { return powerNumberLabel.Get(); }
  engine::UILabel* GetHitRateLabel() const { return hitRateLabel.Get(); }
  engine::UILabel* GetDescLabel() const { return descLabel.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> skillCategorySprite;
  engine::ObjectRef<engine::UILabel> skillNameLabel;
  engine::ObjectRef<engine::UILabel> priorityLabel;
  engine::ObjectRef<engine::UILabel> powerNumberLabel;
  engine::ObjectRef<engine::UILabel> hitRateLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
};

// The item tip beside a held ball-list cell: the item's name, count and description; it grows
// with the description's height.
class FightItemPressUI : public TBaseUI<FightItemPressUI> {
 public:
  void OnInitUICtrl() override;
  void ShowUI(engine::Vector3 _pos, const pb::MsgItemInfo& _itemInfo);
  // Rows of 38 beyond the first for a description of that height.
  static std::int32_t ExtraRows(std::int32_t _descHeight);
  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }
  engine::UILabel* GetNameLabel() const { return itemNameLabel.Get(); }
  engine::UILabel* GetNumberLabel() const { return numberLabel.Get(); }
  engine::UILabel* GetDescLabel() const { return descLabel.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UILabel> itemNameLabel;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
};
