#pragma once
// The rename dialog: a name input with a dice for a random name; needs the rename card in the bag.
// The server decides; its reply comes back through the player manager as a hint.
#include <cstdint>

#include "engine/core/object.h"
#include "proto/player.pb.h"
#include "ui/base_ui.h"

namespace engine {
class UIInput;
}

class ChangeNameUI : public TBaseUI<ChangeNameUI> {
 public:
  // The rename card's item id.
  static constexpr std::uint32_t kRenameCardItemId = 200005;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void onChangeNameResAction(const pb::MsgPlayerChangeNameRes& msgRes);
  engine::UIInput* GetNameInput() const { return nameInput.Get(); }

 private:
  void onYes();

  engine::ObjectRef<engine::UIInput> nameInput;
  bool subscribed = false;
};
