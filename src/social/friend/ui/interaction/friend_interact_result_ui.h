#pragma once
// The result screens of friend training and cultivation: the training one shows the pet, its
// progress and the attribute gained; nothing in this client reports a result, so the screens keep
// what their templates hold and only close on "NextButton". Main thread only.
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class FriendTrainResultUI : public TBaseUI<FriendTrainResultUI> {
 public:
  void OnInitUICtrl() override;

  engine::UISprite* GetPetSprite() const { return petSprite.Get(); }
  engine::UIProgressBar* GetProgressBar() const { return progressBar.Get(); }
  engine::UILabel* GetAddAttrLabel() const { return addAttrLabel.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> petSprite;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  engine::ObjectRef<engine::UILabel> addAttrLabel;
};

class FriendCultivationResultUI : public TBaseUI<FriendCultivationResultUI> {
 public:
  void OnInitUICtrl() override;
};
