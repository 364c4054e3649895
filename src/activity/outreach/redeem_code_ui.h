#pragma once
// The gift code entry: the typed code goes to the backend's gift-code form, and the game server's
// verdict (RedeemCodeMgr) shows as a hint or, a moment later, the reward screen, also when this
// screen is closed by then. A code already sent or answered is not sent again from this screen
// object; a code whose web request failed is forgotten so that it can be sent again. Main thread
// only.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "proto/redeem.pb.h"
#include "ui/base_ui.h"

namespace engine {
class UIInput;
}

class RedeemCodeUI : public TBaseUI<RedeemCodeUI> {
 public:
  // A code of this many UTF-8 bytes or more is refused before anything is sent.
  static constexpr std::size_t kMaxCodeBytes = 100;
  // Between the verdict and the reward screen.
  static constexpr float kRewardDelaySeconds = 0.3f;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void OnRedeemCodeResAction(const pb::MsgRedeemCodeRes& _res);
  engine::UIInput* GetCodeInput() const { return uiInput.Get(); }
  const std::vector<std::string>& GetGiftCodeList() const { return giftCodeList; }

 private:
  void onYesButtonClicked();
  void onGiftCodeSent(const std::string& _code, bool _ok);

  engine::ObjectRef<engine::UIInput> uiInput;
  std::vector<std::string> giftCodeList;
  bool subscribed = false;
  // Web completions may outlive the screen.
  std::shared_ptr<int> life = std::make_shared<int>(0);
};
