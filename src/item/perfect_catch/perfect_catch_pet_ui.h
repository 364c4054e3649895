#pragma once
// The perfect-catch screen: one honey slot and eight flute slots (shiny, character and one per
// individual value), three explanation pages shown in turn every 3 s, and the catch button that
// sends the chosen ids (honey, then the flutes in slot order) as message 212000. A slot accepts
// an item of its type whose status row has its status type and, for individual values, its
// expiry parameter. A long press on a chosen item's icon shows its tip beside the slot. Main
// thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "core/loop/singleton.h"
#include "config/tables/skill_config.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "proto/shiny_pet_come.pb.h"
#include "ui/base_ui.h"

class RewardItemWidget;

class PerfectCatchPetItemSelectWidget {
 public:
  struct Rule {
    eItemType itemType = eItemType::eIT_Unknow;
    eStatusType statusType = eStatusType::eST_None;
    std::uint32_t expiredParam = 0;
  };
  // Whether a slot of that rule accepts the item row (none: no).
  static bool Accepts(const Rule& _rule, const ItemConfig* _itemCfg);

  // Nothing is wired without the add button, the item widget or the red sprite, or without the
  // name label when the name is to change.
  PerfectCatchPetItemSelectWidget(engine::GameObject* _addButton, engine::GameObject* _itemWidget, engine::UILabel* _nameLabel,
                                  engine::GameObject* _redSprite, Rule _rule, bool _isChangeNameLabelText);
  ~PerfectCatchPetItemSelectWidget();
  PerfectCatchPetItemSelectWidget(const PerfectCatchPetItemSelectWidget&) = delete;
  PerfectCatchPetItemSelectWidget& operator=(const PerfectCatchPetItemSelectWidget&) = delete;

  bool IsExpectantItem(const ItemConfig* _itemCfg) const { return Accepts(rule, _itemCfg); }
  // Chooses the item (none clears the slot).
  void SetItem(const ItemConfig* _itemCfg);
  void Clear();
  bool HasItem() const;
  std::uint32_t GetItemConfigId() const { return configId; }
  bool IsWired() const { return wired; }
  // The add button: the picker of the fitting items held, or the hint naming the slot.
  void OnAddButton();
  // The held items this slot accepts.
  std::vector<const ItemConfig*> FittingItems() const;
  // The long press on the icon: the chosen item's tip at the add button, of the icon's width.
  void OnItemLongPress();
  RewardItemWidget* GetRewardItemWidget() const { return rewardItemWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rewardItemWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::GameObject> redSprite;
  Rule rule;
  bool isChangeNameLabelText = true;
  bool wired = false;
  std::string originName;
  std::uint32_t configId = 0;
};

class PerfectCatchPetFlashContainer {
 public:
  static constexpr float FLASH_TIME = 3.0f;
  static constexpr std::size_t kPages = 3;
  explicit PerfectCatchPetFlashContainer(engine::GameObject* _root);
  void Reset();
  // Advances by the frame time; every 3 s the next page shows.
  void Run(float _deltaTime);
  std::size_t GetCurrentIndex() const { return cureentIndex; }

 private:
  void refresh();
  std::array<engine::ObjectRef<engine::GameObject>, kPages> flashSprites;
  std::array<engine::ObjectRef<engine::GameObject>, kPages> yesSprites;
  std::array<engine::ObjectRef<engine::GameObject>, kPages> noSprites;
  std::size_t cureentIndex = 0;
  float explasedTime = 0.0f;
};

class PerfectCatchPetUI : public TBaseUI<PerfectCatchPetUI> {
 public:
  static constexpr std::size_t kFlutes = 8;
  PerfectCatchPetUI();
  ~PerfectCatchPetUI() override;

  // Opens the screen with the item chosen in the honey slot, else in the first flute slot that
  // accepts it; an item of no slot only opens the screen.
  static void ShowByItemConfig(const ItemConfig* _itemCfg);
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void Run() override;
  // Without a honey the hint and nothing sent; else the request goes out.
  void OnCatchButton();
  using Slots = std::vector<std::unique_ptr<PerfectCatchPetItemSelectWidget>>;
  // The request of a choice: the honey, then the chosen flutes in slot order.
  static pb::MsgPerfectCatchPetUseItemReq MakeRequest(const PerfectCatchPetItemSelectWidget& _honey, const Slots& _flutes);
  // The slot an item preset goes to: the honey slot when it accepts it, else the first flute
  // slot that does; none for an item of no slot.
  static PerfectCatchPetItemSelectWidget* ChooseSlot(PerfectCatchPetItemSelectWidget& _honey, const Slots& _flutes,
                                                     const ItemConfig* _itemCfg);
  // The slots' controls below a container, by the screen's names.
  static std::unique_ptr<PerfectCatchPetItemSelectWidget> MakeHoneySlot(engine::GameObject* _center);
  static Slots MakeFluteSlots(engine::GameObject* _center);

  PerfectCatchPetItemSelectWidget* GetHoneySelectWidget() const { return honeySelectWidget.get(); }
  PerfectCatchPetItemSelectWidget* GetFluteSelectWidget(std::size_t _i) const {
    return _i < fluteSelectWidgets.size() ? fluteSelectWidgets[_i].get() : nullptr;
  }
  PerfectCatchPetFlashContainer* GetFlashContainer() const { return flashContainer.get(); }
  MainUIBackWidget* GetBackWidget() const { return backWidget.get(); }
  void ChooseItem(const ItemConfig* _itemCfg);

 private:
  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<PerfectCatchPetFlashContainer> flashContainer;
  std::unique_ptr<PerfectCatchPetItemSelectWidget> honeySelectWidget;
  Slots fluteSelectWidgets;
};

// What the perfect-catch screen asks of subsystems above it; filled where the client is assembled.
class PerfectCatchPorts : public Singleton<PerfectCatchPorts> {
 public:
  // ItemSelectFrameUI.ShowUI: the picker of these items, calling back with the chosen one.
  std::function<void(const std::vector<const ItemConfig*>&, std::function<void(const ItemConfig*)>)> showItemSelect;
};
