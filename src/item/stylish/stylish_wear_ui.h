#pragma once
// The wear screen: the pieces the player owns, tab by tab, the figure wearing the piece pointed
// at, the wear button (a request for that one piece) and the hat take-off button, which waits for
// the server's answer. While open it follows the wear answers and the worn-set syncs. Main
// thread only.
#include <cstdint>
#include <memory>

#include "item/stylish/stylish_screen_core.h"
#include "ui/base_ui.h"

class StylishWearUI : public TBaseUI<StylishWearUI> {
 public:
  StylishWearUI();
  ~StylishWearUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  void SelectStylishWidgetType(eStylishTypeWidgetType _tab, bool _reposition);
  eStylishTypeWidgetType GetCurStylishWidgetType() const;
  // A fashion row id; 0 selects nothing.
  void SelectStylishItem(std::uint32_t _stylishCfgId);
  // Redraws the worn marks, keeping the selection and the scroll place.
  void OnWearChangeAction();
  // Refreshes the preview.
  void OnInfoUpdateAction();
  void OnWearClick();
  void OnTakeoffHatClick();

  std::uint32_t GetSelectedStylishCfgId() const { return stylishCfgId; }
  StylishScreenCore* GetCore() const { return core.get(); }

 private:
  // The worn set changed: the marks and the preview follow it.
  void onInfoSync();

  std::unique_ptr<StylishScreenCore> core;
  std::uint32_t stylishCfgId = 0;
};
