#pragma once
// The dialog a locked incubator slot opens: the diamond price of another incubator and three
// buttons that all only close it. The protocol has no incubator purchase, so nothing is sent and
// nothing is spent. A modal screen; main thread only.
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class BuyIncubatorUI : public TBaseUI<BuyIncubatorUI> {
 public:
  static constexpr const char* kPriceText = "100";

  void OnInitUICtrl() override;
  void OnPreOpen() override;

  const engine::UILabel* GetDiamondsLabel() const { return diamondsLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> diamondsLabel;
};
