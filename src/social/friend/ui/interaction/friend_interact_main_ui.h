#pragma once
// The hub a friend row's interact button opens: training, cultivation and an explore entry that
// leads nowhere yet. It keeps no state of its own. Main thread only.
#include "ui/base_ui.h"

class FriendInteractMainUI : public TBaseUI<FriendInteractMainUI> {
 public:
  void OnInitUICtrl() override;
};
