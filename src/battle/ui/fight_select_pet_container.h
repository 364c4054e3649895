#pragma once
// The pet sub-panel of the battle command panel: six buttons for the player's team pets that do
// not stand on the field, fainted ones tinted and disabled. A tap offers the switch pop-up when the
// pet on the field may leave (the escape rule), else the text log refuses; a long press shows the
// pet tip. Plain objects over children of the battle screen's template. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace engine
class PetIconWidget;
class PetInfo;

class FightPetBtnInfoContainer {
 public:
  static constexpr std::uint8_t kDeathTint[3] = {34, 20, 2};

  explicit FightPetBtnInfoContainer(engine::GameObject* _parentGO);
  ~FightPetBtnInfoContainer();

  void RefreshPetInfo(PetInfo* _petInfo);
  void Clear();
  void OnPetButtonClicked();
  void OnLongPress(bool _isPressed);

  PetInfo* GetPetInfo() const { return petInfo; }
  engine::UIButton* GetButton() const { return button.Get(); }
  engine::UISprite* GetPetSprite() const { return petSprite.Get(); }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> button;
  engine::ObjectRef<engine::UISprite> petSprite;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UILabel> emptyLabel;
  std::unique_ptr<PetIconWidget> petIconWidget;
  PetInfo* petInfo = nullptr;
};

class FightSelectPetContainer {
 public:
  FightSelectPetContainer(engine::GameObject* _parentGO, std::function<void()> _onBack);
  ~FightSelectPetContainer();

  void SetVisible(bool _visible);
  bool IsVisible() const;
  void RefreshAll();
  void ClearAll();
  FightPetBtnInfoContainer* GetPetButton(std::size_t _i) const { return petUIContianerList.at(_i - 1).get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIScrollView> scrollView;
  engine::ObjectRef<engine::UIGrid> uiGrid;
  std::vector<std::unique_ptr<FightPetBtnInfoContainer>> petUIContianerList;
};
