#pragma once
// The status plate of the pet standing on one side of a battle: name in its degree colour, sex,
// level, HP bar in three colour bands with numbers, the species' attribute types, the status
// ailment and, on the player's side only, the experience bar. A plain object over one child of its
// owner's template, built by the owner's set-up step; the colour band it remembers survives every
// fill. Main thread only.
#include <cstdint>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class PetObject;

enum class eHpBarType : std::int32_t { eHBT_Green = 0, eHBT_Yellow = 1, eHBT_Red = 2 };

class FightPetInfoContainer {
 public:
  static constexpr const char* kAtlas = "FightAtlas";

  explicit FightPetInfoContainer(engine::GameObject* _parentGO);

  void FillPetInfo(const PetObject* _pet);
  void SetHp(std::int32_t _current, std::int32_t _max);
  void SetLv(std::int32_t _level);
  void SetProgressBar(float _value);
  void OnPetChangeHP(const PetObject* _pet);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void Clear();

  engine::UIProgressBar* GetExpProgressBar() const { return expProgressBar.Get(); }
  std::uint64_t GetPetObjId() const { return petObjId; }
  eHpBarType GetHpBarType() const { return ehpBarType; }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  engine::UILabel* GetLvLabel() const { return petLvLabel.Get(); }
  engine::UILabel* GetHpLabel() const { return hpLabel.Get(); }
  engine::UISprite* GetHpSprite() const { return hpSprite.Get(); }

 private:
  void onDetailInfoBtnClicked();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> petLvLabel;
  engine::ObjectRef<engine::UILabel> hpLabel;
  engine::ObjectRef<engine::UISprite> sexSprite;
  engine::ObjectRef<engine::UIProgressBar> hpProgressBar;
  engine::ObjectRef<engine::UISprite> hpSprite;
  engine::ObjectRef<engine::UIProgressBar> expProgressBar;
  std::uint64_t petObjId = 0;
  eHpBarType ehpBarType = eHpBarType::eHBT_Green;
  engine::ObjectRef<engine::UISprite> petAttrSprite1;
  engine::ObjectRef<engine::UISprite> petAttrSprite2;
  engine::ObjectRef<engine::UISprite> petStatusSprite;
};
