#pragma once
// The battle command panel at the bottom right: three sub-panels (skills, pets, items or balls),
// one shown at a time. A switch closes the background, waits 0.15 s, opens it again and then shows
// the chosen sub-panel. Each command phase reopens onto the last choice, except that a pet
// sub-panel turns back into the skills and an item sub-panel lists balls. Also the middle-right
// column of function buttons (pets, bag, balls, chat). Plain objects over children of the battle
// screen's template, kept for the screen's lifetime. Main thread only.
#include <cstdint>
#include <memory>

#include "battle/ui/fight_command_ports.h"
#include "battle/ui/fight_ui_panels.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine
class FightSelectPetContainer;
class FightSelectSkillContainer;
class UIOpenCloseAnimate;

enum class eFightBottomRightConatinerUIType : std::int32_t { eFBRCUIT_Skill = 0, eFBRCUIT_Pet = 1, eFBRCUIT_Item = 2 };

class FightBottomRightContainer : public IFightBottomRightContainer {
 public:
  static constexpr float kReopenSeconds = 0.15f;

  explicit FightBottomRightContainer(engine::GameObject* _parentGO);
  ~FightBottomRightContainer() override;

  void Open(eFightBottomRightConatinerUIType _type, eFightItemType _itemType);
  void Reset() override;
  void OnPreOpen() override;
  IFightSelectSkillContainer* GetSkillContainer() override;
  FightSelectSkillContainer* GetSelectSkillContainer() const { return selectSkillContainer.get(); }
  FightSelectPetContainer* GetPetContainer() const { return selectPetContainer.get(); }
  IFightSelectItemContainer* GetItemContainer() const { return selectItemContainer.get(); }
  UIOpenCloseAnimate* GetAnimate() const { return openCloseAnimate.Get(); }
  eFightBottomRightConatinerUIType GetOpenType() const { return openContainerUIType; }
  eFightItemType GetItemType() const { return fightItemType; }

 private:
  void OnAnimateFinished(bool _isOpen);
  void HideAll();

  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<FightSelectSkillContainer> selectSkillContainer;
  std::unique_ptr<FightSelectPetContainer> selectPetContainer;
  std::unique_ptr<IFightSelectItemContainer> selectItemContainer;
  engine::ObjectRef<UIOpenCloseAnimate> openCloseAnimate;
  eFightBottomRightConatinerUIType openContainerUIType = eFightBottomRightConatinerUIType::eFBRCUIT_Skill;
  eFightItemType fightItemType = eFightItemType::eFIT_Ball;
  engine::RoutineHandle reopen;
};

class FightMiddleRightContainer : public IFightMiddleRightContainer {
 public:
  // The sub-panels it opens are the battle screen's command panel's.
  explicit FightMiddleRightContainer(engine::GameObject* _parentGO);

  void Refresh() override;
  void Reset() override { Refresh(); }
  void OnPetButtonClicked();
  void OnBagButtonClicked();
  void OnBallButtonClicked();
  void OnDialogButtonClicked();

  engine::UIButton* GetPetButton() const { return petButton.Get(); }
  engine::UIButton* GetBagButton() const { return bagButton.Get(); }
  engine::UIButton* GetBallButton() const { return ballButton.Get(); }
  engine::UIButton* GetDialogButton() const { return dialogButton.Get(); }

 private:
  FightBottomRightContainer* BottomRight() const;

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> petButton;
  engine::ObjectRef<engine::UIButton> bagButton;
  engine::ObjectRef<engine::UIButton> ballButton;
  engine::ObjectRef<engine::UIButton> dialogButton;
};
