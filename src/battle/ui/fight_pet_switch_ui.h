#pragma once
// The two screens that put another team pet onto the field. The switch pop-up opens next to the
// tapped pet button of the command panel with the pet's attribute sheet; its switch button sends
// the change-pet command (a fainted pet is refused in the text log) and stays disabled until the
// command result arrives. The faint-replacement screen opens when the server waits for the
// player's replacement (not in auto battle), lists the six team positions with the first living
// pet selected, and sends the choice (106009); any room state switch hides it. Screens of the UI
// framework, one instance each through the typed accessor. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/define/fight_define.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
class UITable;
}  // namespace engine
class FightPetAttrContainer;
class PetInfo;

class FightPetSwitchUI : public TBaseUI<FightPetSwitchUI> {
 public:
  FightPetSwitchUI();
  ~FightPetSwitchUI() override;

  void OnInitUICtrl() override;
  void Show(engine::Vector3 _pos, PetInfo* _petInfo);
  void OnSwitchClicked();

  PetInfo* GetPetInfo() const { return petInfo; }
  engine::UIButton* GetSwitchButton() const { return switchButton.Get(); }
  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UIButton> switchButton;
  engine::ObjectRef<engine::UIButton> cancelButton;
  std::unique_ptr<FightPetAttrContainer> fightPetAttrContainer;
  PetInfo* petInfo = nullptr;
};

// One team position of the faint-replacement list; a tap reaches the screen only while it holds a
// pet.
class FightPetDeathPetWidget {
 public:
  FightPetDeathPetWidget(engine::GameObject* _parentGO, std::function<void(FightPetDeathPetWidget*)> _onClick);

  void Refresh(PetInfo* _petInfo);
  void Clear();
  void SetSelected(bool _selected);
  void SetVisible(bool _visible);
  PetInfo* GetPetInfo() const { return fightPetInfo; }
  std::uint32_t GetBagIndex() const { return bagIndex; }
  engine::UIButton* GetButton() const { return uiButton.Get(); }
  bool IsSelected() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> uiButton;
  engine::ObjectRef<engine::UISprite> petSprite;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UISprite> petStatusSprite;
  engine::ObjectRef<engine::UIProgressBar> hpBar;
  engine::ObjectRef<engine::UILabel> hpLabel;
  engine::ObjectRef<engine::UISprite> selectedSprite;
  std::uint32_t bagIndex = 0;
  PetInfo* fightPetInfo = nullptr;
};

class FightPetDeathSelectUI : public TBaseUI<FightPetDeathSelectUI> {
 public:
  static constexpr std::size_t kSlots = 6;

  FightPetDeathSelectUI();
  ~FightPetDeathSelectUI() override;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreClose() override;

  void OnSelectDeathPetAction();
  void OnSwitchRoomStateAction(eFightRoomState _state);
  void Show();
  void onSelectPetIndex(FightPetDeathPetWidget* _widget);
  void onClickSwitchButton();

  FightPetDeathPetWidget* GetSlot(std::size_t _i) const { return itemUseWidgetList.at(_i - 1).get(); }
  FightPetDeathPetWidget* GetSelected() const { return curSelectPetWidget; }

 private:
  engine::ObjectRef<engine::UIPanel> scrollViewPanel;
  engine::ObjectRef<engine::UITable> uiTable;
  std::vector<std::unique_ptr<FightPetDeathPetWidget>> itemUseWidgetList;
  FightPetDeathPetWidget* curSelectPetWidget = nullptr;
  std::unique_ptr<FightPetAttrContainer> fightPetAttrContainer;
  bool subscribed = false;
};
