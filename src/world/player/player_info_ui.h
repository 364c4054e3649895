#pragma once
// The local player's information screen: the player card, the personal note the player edits
// (checked when the input loses the focus, then sent as 140003), and the buttons to the rename,
// head-picture, settings, redeem-code and title screens and to switching the account. Follows profile changes only while open. A screen of the UI
// framework; main thread only.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "ui/base_ui.h"
#include "world/player/player_info_container.h"

class PlayerInfoUI : public TBaseUI<PlayerInfoUI> {
 public:
  static constexpr std::size_t kNoteBytes = 64;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void Refresh();
  void onPlayerInfoChangeAction();
  // Checks the note the input holds; sends it when it passes. The hint key of a refusal, or
  // empty when sent or unchanged.
  std::string OnPersonalNoteLeft();

  PlayerInfoContainer* GetPlayerInfoContainer() const { return playerInfoContainer.get(); }
  engine::UIInput* GetPersonalNoteInput() const { return personalNoteInput.Get(); }

 private:
  std::unique_ptr<PlayerInfoContainer> playerInfoContainer;
  engine::ObjectRef<engine::UIInput> personalNoteInput;
  engine::ObjectRef<engine::UIButton> uiSwitchBtn;
  bool subscribed = false;
};
