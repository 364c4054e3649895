#pragma once
// The reinforce tab: raises the shown pet one star step by consuming material pets of the same
// star, items and gold. Five material slots (pet slots first, then item slots), the stars and six
// stats now and after, the requirements and the reinforce button, which checks what the player
// can see in a fixed order and sends 107003 with the material pets' ids (it then waits for 107004
// or 9 s, refusals included). While the tab is open the storage box beside it lists the bag pets
// of the pet's star; a pick there fills the next free pet slot. The pet screen as shipped does not
// register it; a screen that does builds it on its tab's root. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/object.h"
#include "pet/ui/i_pet_info_module.h"
#include "pet/ui/reinforce/pet_reinforce_attr.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class PetIconWidget;
class RewardItemWidget;

// A material pet slot: the needed star's sprite while empty, the chosen pet's icon when filled.
class ReinforcePetWidget {
 public:
  ReinforcePetWidget(engine::GameObject* _parentGO, std::function<void(ReinforcePetWidget&)> _onClick);
  ~ReinforcePetWidget();

  void Refresh(std::uint32_t _bagPos, std::shared_ptr<pb::MsgPetInfo> _petInfo);
  void SetNeedStar(std::uint32_t _star);
  void SetLock(bool _lock);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void Clear();
  const std::shared_ptr<pb::MsgPetInfo>& GetPetInfo() const { return petInfo; }
  std::uint32_t GetPetBagPos() const { return petBagPos; }
  std::uint32_t GetNeedStar() const { return star; }
  engine::UISprite* GetBgStarSprite() const { return bgStarSprite.Get(); }
  void OnClick();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::UISprite> bgStarSprite;
  engine::ObjectRef<engine::UISprite> lockSprite;
  engine::ObjectRef<engine::UIButton> button;
  std::uint32_t petBagPos = 0;
  std::shared_ptr<pb::MsgPetInfo> petInfo;
  std::uint32_t star = 1;
  std::function<void(ReinforcePetWidget&)> onClick;
};

// A material item slot: the item with the bag count against the need.
class ReinforceItemWidget {
 public:
  explicit ReinforceItemWidget(engine::GameObject* _parentGO);
  ~ReinforceItemWidget();
  void Refresh(std::uint32_t _itemId, std::uint32_t _needNumber);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  std::uint32_t GetItemId() const { return itemId; }
  engine::UILabel* GetNumberLabel() const { return numberLabel.Get(); }
  void OnClick();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UILabel> numberLabel;
  std::uint32_t itemId = 0;
  std::uint32_t needNumber = 0;
};

class PetReinforceMaterialWidget {
 public:
  PetReinforceMaterialWidget(engine::GameObject* _parentGO, std::function<void(ReinforcePetWidget&)> _onPetClick);
  ReinforcePetWidget* GetPetWidget() const { return petWidget.get(); }
  ReinforceItemWidget* GetItemWidget() const { return itemWidget.get(); }
  // Hides both parts and empties the pet part.
  void Clear();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<ReinforcePetWidget> petWidget;
  std::unique_ptr<ReinforceItemWidget> itemWidget;
};

// What the tab needs of the storage box beside it (the pet screen's panel); unset does nothing.
struct ReinforceStorageBox {
  std::function<void(std::uint32_t)> showByReinforce;
  std::function<void(std::uint32_t)> unCheck;
  std::function<void()> hide;
  // The storage box of the pet screen (PetNewUI), for a pet screen that registers the tab.
  static ReinforceStorageBox OfPetScreen();
};

class PetReinforceInfoModule : public IPetInfoModule {
 public:
  static constexpr std::size_t kSlots = 5;
  static constexpr std::uint32_t kMaxStar = 29;

  PetReinforceInfoModule(engine::GameObject* _parentGO, ReinforceStorageBox _storage);
  ~PetReinforceInfoModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Clear() override;
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) override;
  bool IsHaveRedPoint() override;

  // A bag pet picked in the storage box; true when it went into a slot.
  bool BagPetClicked(std::uint32_t _bagPos, std::shared_ptr<pb::MsgPetInfo> _petInfo);
  void UnCheck(std::uint32_t _bagPos);
  bool IsSelectPetPos(std::uint32_t _bagPos) const;
  // The reinforce button's steps after its sound.
  void OnReinforceClick();

  PetReinforceMaterialWidget* GetMaterialWidget(std::size_t _index) const { return petWigetList.at(_index).get(); }
  engine::UIButton* GetReinforceButton() const { return reinforceButton.Get(); }
  engine::UISprite* GetStarSprite(bool _to, std::size_t _index) const {
    return (_to ? toStarSpriteList : fromStarSpriteList).at(_index).Get();
  }
  PetReinforceAttr* GetAttr(std::int32_t _valueType) const;

 private:
  void setFromStarNumber(std::uint32_t _n);
  void setToStarNumber(std::uint32_t _n);
  void clearSlots();
  void onPetSlotClick(ReinforcePetWidget& _slot);
  void onUpStar();
  void setButtonUsable(bool _usable);

  std::array<engine::ObjectRef<engine::UISprite>, 6> fromStarSpriteList;
  std::array<engine::ObjectRef<engine::UISprite>, 6> toStarSpriteList;
  std::map<std::int32_t, std::unique_ptr<PetReinforceAttr>> reinforceAttrDict;
  std::array<std::unique_ptr<PetReinforceMaterialWidget>, kSlots> petWigetList;
  engine::ObjectRef<engine::UIButton> reinforceButton;
  engine::ObjectRef<engine::UILabel> requiredPetLabel;
  engine::ObjectRef<engine::UILabel> requiredLevelLabel;
  engine::ObjectRef<engine::UILabel> costGoldLabel;
  engine::ObjectRef<engine::GameObject> upStarFxGO;
  ReinforceStorageBox storage;
  bool listening = false;
};
