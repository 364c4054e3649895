#pragma once
// The gold purchase dialog: purchases left today against the VIP allowance, the diamond price of
// the next purchase (red while the diamonds held fall short) and the gold it gives. The confirm
// button sends the request (101001) and waits for its answer; a used-up allowance offers a higher
// VIP level or hints that none is left. It listens to the purchase answers from Init to Release,
// so it refreshes also while closed, and to today's count, which the server pushes after its
// answer. A screen on the main thread.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "proto/currency.pb.h"
#include "ui/base_ui.h"

class GoldBuyConfig;

class BuyGoldUI : public TBaseUI<BuyGoldUI> {
 public:
  // The daily total under the second edition's launcher.
  static constexpr std::uint32_t kVaskDailyTotal = 3;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void Refresh();
  void OnConfirm();
  void OnCurrencyBuyGoldResAction(const pb::MsgCurrencyBuyGoldRes& _res);

  // 3 in the second edition, else the current VIP row's BuyGoldCnt (0 without a row).
  static std::uint32_t GetDailyTotal();

  const engine::UILabel* GetLeftCntLabel() const { return leftCntLabel.Get(); }
  const engine::UILabel* GetCostDiamondLabel() const { return costDiamondLabel.Get(); }
  const engine::UILabel* GetGoldLabel() const { return getGoldLabel.Get(); }

 private:
  void onCountPushed() { Refresh(); }

  engine::ObjectRef<engine::UILabel> leftCntLabel;
  engine::ObjectRef<engine::UILabel> costDiamondLabel;
  engine::ObjectRef<engine::UILabel> getGoldLabel;
  bool subscribed = false;
};
