#pragma once
// The arena-invitation purchase dialog: purchases left today against the VIP row's BuyArenaCnt,
// the diamond price (red while the diamonds held fall short) and the invitations one purchase
// gives, both arena constants. The confirm sends the purchase (148102) and waits for its answer;
// a used-up allowance offers a higher VIP level or hints that none is left. It listens to the
// arena manager's purchase event (through ArenaInvitePorts) from Init to Release, refreshing also
// while closed. A screen on the main thread.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class BuyArenaInviteUI : public TBaseUI<BuyArenaInviteUI> {
 public:
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void Refresh();
  void OnConfirm();
  void OnBuyArenaInviteAction();

  // The current VIP row's BuyArenaCnt (0 without a row).
  static std::uint32_t GetDailyTotal();

  const engine::UILabel* GetLeftCntLabel() const { return leftCntLabel.Get(); }
  const engine::UILabel* GetCostDiamondLabel() const { return costDiamondLabel.Get(); }
  const engine::UILabel* GetArenaInviteNumberLabel() const { return getArenaInviteNumberLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> leftCntLabel;
  engine::ObjectRef<engine::UILabel> costDiamondLabel;
  engine::ObjectRef<engine::UILabel> getArenaInviteNumberLabel;
  bool subscribed = false;
};
