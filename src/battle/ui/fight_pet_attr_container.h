#pragma once
// The attribute sheet of one pet of the player's team in battle: name, sex, level, HP, its two
// attribute types, its six computed stats and up to four skill rows with how well each works on
// the enemy pet now targeted; the skill block's background grows with the rows filled. The right
// side of the pet switch and faint-replacement screens. A plain object over one child of its
// owner's template. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "pet/tools/pet_tool.h"

namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
namespace pb {
class FightPetSkill;
}
class PetAttrUI;
class PetInfo;

class FightPetAttrContainer {
 public:
  static constexpr std::int32_t kSkillRowHeight = 75;
  static constexpr std::int32_t kSkillBlockBaseHeight = 185;

  // One skill row: name, attribute badge and the effectiveness against the target.
  class FightPetPressSkillInfoUI {
   public:
    explicit FightPetPressSkillInfoUI(engine::GameObject* _go);
    void SetPetInfo(const pb::FightPetSkill* _skill);
    void SetSkillEffect(ePetSkillEffect _effect);
    void Clear();
    bool IsVisible() const;
    // The one effect label shown, or null.
    engine::UILabel* GetShownEffectLabel() const;

   private:
    engine::ObjectRef<engine::GameObject> skillInfoUIParentGO;
    engine::ObjectRef<engine::UILabel> nameLabel;
    engine::ObjectRef<engine::UISprite> attrSprite;
    engine::ObjectRef<engine::UILabel> attrLabel;
    engine::ObjectRef<engine::GameObject> effectGO;
    engine::ObjectRef<engine::UILabel> greateEffectLabel;
    engine::ObjectRef<engine::UILabel> noGoodEffectLabel;
    engine::ObjectRef<engine::UILabel> noEffectLabel;
    engine::ObjectRef<engine::UILabel> normalEffectLabel;
  };

  explicit FightPetAttrContainer(engine::GameObject* _parentGO);
  ~FightPetAttrContainer();

  void Refresh(const PetInfo* _petInfo);
  std::int32_t GetSkillCount() const { return skillCount; }
  void SetVisable(bool _visible);

  engine::UISprite* GetAttrBgSprite() const { return attrBgSprite.Get(); }
  engine::UILabel* GetAttrLabel(ePetValueType _type) const;
  FightPetPressSkillInfoUI* GetSkillRow(std::size_t _i) const { return skillInfoList.at(_i - 1).get(); }
  PetAttrUI* GetAttrUI(std::size_t _i) const { return petAttrUIList.at(_i - 1).get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> attrBgSprite;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UISprite> sexSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UIProgressBar> hpBar;
  engine::ObjectRef<engine::UILabel> hpNumberLabel;
  std::vector<std::unique_ptr<PetAttrUI>> petAttrUIList;
  std::vector<std::unique_ptr<FightPetPressSkillInfoUI>> skillInfoList;
  std::map<ePetValueType, engine::ObjectRef<engine::UILabel>> attrLabelDict;
  const PetInfo* petInfo = nullptr;
  std::int32_t skillCount = 1;
};
