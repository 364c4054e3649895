#pragma once
// The main login screen: the chosen game server with its number, name and running state, and
// the start, server switch, notice, agreement, logout, repair and account deletion buttons.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class LoginUI : public TBaseUI<LoginUI> {
 public:
  // Distance between neighbouring buttons of the row.
  static constexpr float kRowStep = -135.0f;
  // The re-skinned edition presses start by itself this long after a server choice.
  static constexpr float kAutoStartSeconds = 2.5f;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  std::string ResourceName() const override;

  void onSelectLoginGateServerAction();
  void onStartGameLogin();

  std::int32_t GetRunningState() const {
    HOTFIX_RET(LoginUI, GetRunningState);
    return runningState;
  }

 private:
  void onDisconnect();
  void onRepairBtn();
  void onCheckButtonVisible();
  void onAccountDeletion();

  engine::ObjectRef<engine::UILabel> serverNumberLabel;
  engine::ObjectRef<engine::UILabel> serverNameLabel;
  std::array<engine::ObjectRef<engine::UISprite>, 4> stateSpriteList;
  engine::ObjectRef<engine::UIButton> noticeButton;
  std::int32_t runningState = 0;
  engine::ObjectRef<engine::UIButton> switchBtn;
  engine::ObjectRef<engine::UIButton> agreemengButton;
  engine::ObjectRef<engine::UIButton> logoutButton;
  engine::ObjectRef<engine::UIButton> repairButton;
  std::vector<engine::ObjectRef<engine::UIButton>> btnList;
  engine::ObjectRef<engine::UIButton> accountDeletionButton;
  bool subscribed = false;
};
