#pragma once
// The pet item screen: one pet, one use type (experience, HP, friendship, values), the items of
// that type in pages of six. A tap uses one item; holding an icon counts up on real time with a
// preview of the pet and the release uses the count; experience adds a one-key level-up. Every use
// reply and team update refreshes it. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_widget.h"
#include "hotfix/adaptor/feature_interfaces/i_base_presser.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_container_pos.h"
#include "pet/ui/widgets/pet_widget_hosts.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

class ItemWidget;
class PetBasePropertiesContainer;
class PetContainer;
class PetUseItemUI;

namespace pb {
class MsgUseItemRes;
}

using ItemConfigPtr = std::shared_ptr<const ItemConfig>;

// The item rows of each use type, in the item table's order.
class PetUseItemTools {
 public:
  static const std::map<PetUseItemTypes, std::vector<eItemType>>& useItemMaping();
  static std::vector<ItemConfigPtr> GetItemConfigByPetUseItemType(PetUseItemTypes _type);
  // The use type takes no part in the choice.
  static std::vector<ItemConfigPtr> GetItemConfig(const std::vector<eItemType>& _itemTypes, eItemUseType _useType);
  static std::vector<ItemConfigPtr> GetItemConfig(eItemType _itemType, eItemUseType _useType);
  static std::vector<ItemConfigPtr> GetItemConfigByItemType(const std::vector<ItemConfigPtr>& _rows, eItemType _itemType);
  static std::vector<ItemConfigPtr> GetItemConfigByUseType(const std::vector<ItemConfigPtr>& _rows, eItemUseType _useType);
};

class PetUseItemItemWidget {
 public:
  static constexpr std::array<float, 5> addInterval{1.2f, 0.5f, 0.3f, 0.2f, 0.1f};
  static constexpr float kLockSeconds = 5.0f;

  PetUseItemItemWidget(PetUseItemUI* _owner, engine::GameObject* _parentGO);
  ~PetUseItemItemWidget();
  PetUseItemItemWidget(const PetUseItemItemWidget&) = delete;
  PetUseItemItemWidget& operator=(const PetUseItemItemWidget&) = delete;

  void Init();
  void Refresh(const ItemConfig& _itemConfig, PetUseItemTypes _type);
  void SetVisible(bool _visible);
  void Run();
  void OnClick();
  void OnPress();
  void OnRelease();
  // Drops the icon's actions and destroys the widget object at once.
  void Release();

  ItemWidget* GetItemWidget() const { return itemWidget.get(); }
  const ItemConfig* GetItemConfig() const { return itemConfig.get(); }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  const engine::UILabel* GetPreviewLabel() const { return resultPreviewLabel.Get(); }
  std::uint32_t GetCurrentAddValue() const { return currentAddValue; }
  bool IsLock() const { return bIsLock; }

 private:
  void clearPress();
  void lockForAWhile();

  PetUseItemUI* owner;
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<ItemWidget> itemWidget;
  engine::ObjectRef<engine::GameObject> plusButton;
  engine::ObjectRef<engine::UILabel> resultPreviewLabel;
  ItemConfigPtr itemConfig;
  PetUseItemTypes petUseItemType = PetUseItemTypes::Characterstic;
  std::map<PetUseItemTypes, std::unique_ptr<IBasePresser>> presserDict;
  float _pressTimer = 0.0f;
  std::size_t _pressStep = 0;
  std::uint32_t currentAddValue = 0;
  bool isPress = false;
  bool bIsLock = false;
  engine::RoutineHandle unlockRoutine;
};

class PetUseItemPetContainer {
 public:
  explicit PetUseItemPetContainer(engine::GameObject* _parentGO);
  ~PetUseItemPetContainer();

  void Refresh(const std::shared_ptr<pb::MsgPetInfo>& _petInfo);
  void ShowPreview(const pb::MsgPetInfo& _preview);
  void SetModelVisible(bool _visible);
  PetBasePropertiesContainer* GetPropertiesContainer() const { return propertiesContainer.get(); }

 private:
  std::unique_ptr<PetContainer> petContainer;
  std::unique_ptr<PetBasePropertiesContainer> propertiesContainer;
  std::shared_ptr<pb::MsgPetInfo> petInfo;
};

class PetUseItemItemContainer {
 public:
  static constexpr std::int32_t itemCountPerpage = 6;

  PetUseItemItemContainer(PetUseItemUI* _owner, engine::GameObject* _parentGO);
  ~PetUseItemItemContainer();

  void Refresh(const std::shared_ptr<pb::MsgPetInfo>& _petInfo, PetUseItemTypes _type);
  void Next();
  void Previous();
  void Run();
  void ReleaseWidgets();
  void SetNumberOf(std::uint32_t _itemId, std::int64_t _number);

  std::int32_t GetCurPage() const { return curPage; }
  const std::vector<std::unique_ptr<PetUseItemItemWidget>>& GetWidgets() const { return useItemItemList; }
  const engine::UILabel* GetPageLabel() const { return pageLabel.Get(); }
  bool IsPageBodyShown() const;

 private:
  void onOneKeyLvUp();

  PetUseItemUI* owner;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::GameObject> itemGrid;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::GameObject> pageBody;
  engine::ObjectRef<engine::UILabel> pageLabel;
  std::int32_t curPage = 1;
  std::vector<std::unique_ptr<PetUseItemItemWidget>> useItemItemList;
  std::shared_ptr<pb::MsgPetInfo> petInfo;
  PetUseItemTypes useItemType = PetUseItemTypes::Characterstic;
};

class PetUseItemUI : public TBaseUI<PetUseItemUI> {
 public:
  PetUseItemUI();
  ~PetUseItemUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void OnAfterClose() override;
  void Run() override;

  // Without a pet only the resources load.
  void Show(std::shared_ptr<pb::MsgPetInfo> _petInfo, PetUseItemTypes _type);
  void Refresh(std::shared_ptr<pb::MsgPetInfo> _petInfo, PetUseItemTypes _type);
  static std::string GetString(PetUseItemTypes _type);
  const std::shared_ptr<pb::MsgPetInfo>& GetPetInfo() const { return petInfo; }
  // Team first, then storage; none without a pet.
  std::optional<PetContainerPos> GetPetContainerPos() const;
  // The press preview: the values panel shows the preview pet, and the icons of the item count
  // down by the use count.
  void OnUseItem(const ItemConfig& _itemConfig, std::uint32_t _useCount, const std::shared_ptr<pb::MsgPetInfo>& _preview);
  void PushUseItemMessage() {}

  PetUseItemTypes GetUseItemType() const { return useItemType; }
  PetUseItemItemContainer* GetItemContainer() const { return itemContainer.get(); }
  PetUseItemPetContainer* GetPetContainer() const { return petContainer.get(); }
  const engine::UILabel* GetTitleLabel() const { return title.Get(); }
  bool IsPetLost() const { return petLost; }
  // How many times closing played the level-up effect.
  std::uint32_t GetLevelUpEffectCount() const { return levelUpEffectCount; }

 private:
  void onUseItemRes(const pb::MsgUseItemRes& _res);
  void onTeamPetInfoSync();
  void onPetOneKeyLvUpRes(NetMsgData _data);
  void playLevelUpEffect();

  std::unique_ptr<PetUseItemPetContainer> petContainer;
  std::unique_ptr<PetUseItemItemContainer> itemContainer;
  engine::ObjectRef<engine::UILabel> title;
  std::shared_ptr<pb::MsgPetInfo> petInfo;
  PetUseItemTypes useItemType = PetUseItemTypes::Characterstic;
  std::uint32_t startPetLv = 0;
  // The team no longer holds the pet: its last record stays, and closing compares no level.
  bool petLost = false;
  bool subscribed = false;
  std::uint32_t levelUpEffectCount = 0;
};
