#pragma once
// The fashion store of an NPC: the NPC's offers for the player's sex, tab by tab (tabs without
// offers hidden, the accessory tab never shown), each with its price or owned mark and, when
// locked, its unlock tip; the figure wears the selected piece over the worn set; the buy button
// checks the selection, ownership, the unlock rule and the price in that order before the request
// goes out. A purchase shows through the owned-pieces sync; the NPC purchase answer is a refusal.
// Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "item/stylish/stylish_item_widgets.h"
#include "item/stylish/stylish_screen_core.h"
#include "ui/base_ui.h"

class NpcStylishStoreConfig;

// An NPC offer (keyed by its NPC store row id).
class NpcStylishStoreItemWidget : public StylishItemWidget {
 public:
  using StylishItemWidget::StylishItemWidget;

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(std::uint32_t _npcStylishStoreCfgId) override;
  std::uint32_t GetNpcStylishStoreCfgId() const { return id; }
  bool IsOwnedShown() const;
  bool IsCostShown() const;
  bool IsLockShown() const;

 private:
  engine::ObjectRef<engine::UILabel> costLabel;
  engine::ObjectRef<engine::UISprite> currencySprite;
  engine::ObjectRef<engine::GameObject> costTransform;
  engine::ObjectRef<engine::GameObject> lockTransform;
  engine::ObjectRef<engine::UILabel> lockLabel;
  engine::ObjectRef<engine::GameObject> hadBuyTransform;
};

class NpcStylishStoreUI : public TBaseUI<NpcStylishStoreUI> {
 public:
  NpcStylishStoreUI();
  ~NpcStylishStoreUI() override;

  void ShowUI(std::uint32_t _npcId);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  void SelectStylishWidgetType(eStylishTypeWidgetType _tab, bool _reposition);
  eStylishTypeWidgetType GetCurStylishWidgetType() const;
  // An NPC store row id; 0 selects nothing.
  void SelectStylishItem(std::uint32_t _npcStylishStoreCfgId);
  void OnWearChangeAction();
  void OnStylishItemUpdate();
  // The NPC manager's purchase answer, relayed while the store is open.
  void OnNpcStylishBuyResAction();
  void OnBuyClick();

  std::uint32_t GetNpcId() const { return npcId; }
  std::uint32_t GetSelectedId() const { return npcStylishStoreCfgId; }
  StylishScreenCore* GetCore() const { return core.get(); }

 private:
  std::unique_ptr<StylishScreenCore> core;
  std::uint32_t npcId = 0;
  std::uint32_t npcStylishStoreCfgId = 0;
};
