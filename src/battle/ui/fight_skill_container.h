#pragma once
// The skill sub-panel of the battle command panel: four skill buttons of the player's pet in the
// field, each with its damage class, name, attribute, power points and how well it works on the
// targeted enemy. A click sends the skill command (refused in the text log at 0 PP, or for a
// status skill while taunted) and keeps the button disabled until the command result arrives; a
// long press shows the skill tip. Plain objects over children of the battle screen's template,
// kept for the screen's lifetime. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "battle/ui/fight_ui_panels.h"
#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "pet/tools/pet_tool.h"
#include "proto/fight.pb.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class FightSkillContainer {
 public:
  FightSkillContainer(engine::GameObject* _parentGO, std::uint32_t _skillIndex);

  void FillSkillInfo(const pb::FightPetSkill& _skill);
  void Clear();
  void SetAttributeType(ePetAttributeType _type);
  void SetPPValue(std::uint32_t _cur, std::uint32_t _max);
  void SetSkillEffect(ePetSkillEffect _effect);
  void SetVisible(bool _visible);
  // The click's action (the button's guarded binding runs it).
  void onUseSkillButton();
  // Long-press start or end on the button.
  void OnLongPress(bool _isPressed);

  const std::optional<pb::FightPetSkill>& GetSkillInfo() const { return skillInfo; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::UIButton* GetButton() const { return button.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> button;
  engine::ObjectRef<engine::UISprite> categorySprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> attributeLabel;
  engine::ObjectRef<engine::UISprite> ppParentSprite;
  engine::ObjectRef<engine::UILabel> ppLabel;
  engine::ObjectRef<engine::UISprite> effectUpSprite;
  engine::ObjectRef<engine::UISprite> effectDownSprite;
  engine::ObjectRef<engine::UISprite> noEffectSprite;
  engine::ObjectRef<engine::UILabel> emptyLabel;
  std::uint32_t skillIndex;
  std::optional<pb::FightPetSkill> skillInfo;
};

class FightSelectSkillContainer : public IFightSelectSkillContainer {
 public:
  explicit FightSelectSkillContainer(engine::GameObject* _parentGO);
  ~FightSelectSkillContainer() override;

  void RefreshSkillIndex(std::uint32_t _index, const pb::FightPetSkill& _skill) override;
  void ClearIndex(std::uint32_t _index) override;
  void ClearAll();
  void SetVisible(bool _visible);
  bool IsVisible() const;
  // Slots 1 to 4; none for another slot.
  FightSkillContainer* GetSkill(std::uint32_t _index) const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::map<std::int32_t, std::unique_ptr<FightSkillContainer>> skillContainerDict;
};
