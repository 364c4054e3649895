#pragma once
// The question box of a duel invitation: the text with the inviter's name as a link that opens
// the inviter's information, and the yes and no buttons that answer it (busy until the answer's
// reply). Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class AcceptPvpBoxUI : public TBaseUI<AcceptPvpBoxUI> {
 public:
  // The question text (a markup text whose player parts are escaped), the invitation and the
  // inviter.
  void ShowMsgBoxUI(const std::string& _text, std::uint32_t _pvpId, std::uint64_t _invitePlayerId);
  void Clear();

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  std::uint32_t GetPvpId() const { return pvpId; }
  std::uint64_t GetInvitePlayerId() const { return invitePlayerId; }

 private:
  void OnClickedTextAction(const std::string& _link);
  void OnAnswer(bool _refuse);

  engine::ObjectRef<engine::UILabel> contentLabel;
  engine::ObjectRef<engine::UIButton> yesButton;
  engine::ObjectRef<engine::UIButton> noButton;
  std::uint32_t pvpId = 0;
  std::uint64_t invitePlayerId = 0;
};
