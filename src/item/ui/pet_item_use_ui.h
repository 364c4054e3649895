#pragma once
// The team pet picker of the item-use and hold flows: the six team slots (the battle pets while a
// battle runs), eggs left out. In use mode a tap asks the handler of the flow's item whether the
// pet may take it; in carry mode every listed pet can be chosen. OK hands the chosen slot's team
// position (from 1) to the caller and closes. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

class PetInfo;

namespace engine {
class UIProgressBar;
}

class PetItemUseWidget {
 public:
  void Init(engine::GameObject* _parentGO, std::function<void(PetItemUseWidget*)> _onSelect);
  void Refresh(std::uint32_t _bagIndex, std::shared_ptr<const pb::MsgPetInfo> _petInfo, bool _isCarry);
  void Refresh(const PetInfo* _petInfo);
  void Clear();
  void SetVisible(bool _visible);
  void SetSelected(bool _selected);
  void OnClick();

  std::uint32_t GetBagIndex() const { return bagIndex; }
  bool IsCarry() const { return isCarry; }
  bool IsSelected() const;
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  const engine::UILabel* GetNameLabel() const { return petNameLabel.Get(); }
  const engine::UILabel* GetLvLabel() const { return lvLabel.Get(); }
  const engine::UILabel* GetHpLabel() const { return hpLabel.Get(); }

 private:
  void ShowHp(std::uint32_t _hp, std::uint32_t _maxHp);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> petSprite;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UISprite> petStatusSprite;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::UIProgressBar> hpBar;
  engine::ObjectRef<engine::UILabel> hpLabel;
  std::uint32_t bagIndex = 0;
  std::shared_ptr<const pb::MsgPetInfo> fieldPetInfo;
  const PetInfo* fightPetInfo = nullptr;
  bool isCarry = true;
  std::function<void(PetItemUseWidget*)> onSelect;
};

class PetItemUseUI : public TBaseUI<PetItemUseUI> {
 public:
  static constexpr std::size_t kSlotCount = 6;

  void OnInitUICtrl() override;
  void OnPreClose() override;

  // Nothing opens without a callback, or in battle without a room.
  void Show(bool _isCarry, std::function<void(std::uint32_t)> _petSelectAction);

  PetItemUseWidget& GetWidget(std::size_t _i) { return itemUseWidgetList.at(_i); }
  const PetItemUseWidget* GetSelected() const { return curSelectedPetItem; }

 private:
  void onSelect(PetItemUseWidget* _widget);
  void onOk();

  std::array<PetItemUseWidget, kSlotCount> itemUseWidgetList;
  std::function<void(std::uint32_t)> petSelectAction;
  PetItemUseWidget* curSelectedPetItem = nullptr;
};
