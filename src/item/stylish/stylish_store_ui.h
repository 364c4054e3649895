#pragma once
// The fashion store: the offers the player's role may buy now, tab by tab, the figure wearing the
// offered piece, and the buy button, which checks ownership, the unlock rules and the price
// before the request goes out. While open it follows the owned-pieces syncs, the purchase answers
// and the wear answers. Main thread only.
#include <cstdint>
#include <memory>

#include "item/stylish/stylish_screen_core.h"
#include "ui/base_ui.h"

class StylishStoreUI : public TBaseUI<StylishStoreUI> {
 public:
  StylishStoreUI();
  ~StylishStoreUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  void SelectStylishWidgetType(eStylishTypeWidgetType _tab, bool _reposition);
  eStylishTypeWidgetType GetCurStylishWidgetType() const;
  // A store offer id; 0 selects nothing.
  void SelectStylishItem(std::uint32_t _stylishStoreCfgId);
  void OnWearChangeAction();
  void OnStylishItemUpdate();
  void OnBuyStylishAction(std::uint32_t _errorCode, std::uint32_t _stylishStoreId);
  void OnBuyClick();

  std::uint32_t GetSelectedStylishStoreCfgId() const { return stylishStoreCfgId; }
  StylishScreenCore* GetCore() const { return core.get(); }

 private:
  std::unique_ptr<StylishScreenCore> core;
  std::uint32_t stylishStoreCfgId = 0;
};
