#pragma once
// The head-picture screen: sixteen pictures, at most one marked, opened from the player
// information screen with none marked. Confirming sends the marked picture to the server and
// closes at once; the server's answer (through PlayerMgr) shows the success hint, open or not.
// A screen of the UI framework; main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "proto/player.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/head_button_widget.h"

class SelectHeadImageUI : public TBaseUI<SelectHeadImageUI> {
 public:
  static constexpr std::uint32_t kHeadCount = 16;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void SelectIndex(std::uint32_t _headIndex);
  // The first marked picture in list order; 0 when none is.
  std::uint32_t getSelectIndex() const;
  void onChangeHeadImageResAction(const pb::MsgPlayerChangeHeadImageRes& _msg);
  void OnClickYes();

 private:
  void BuildHeadButtons();

  std::vector<std::unique_ptr<HeadButtonWidget>> headBtnList;
  bool subscribed = false;
};
