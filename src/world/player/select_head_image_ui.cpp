/*
 * Fills and runs a grid of pictures of which one can be marked, and sends the marked one to the
 * server. The choice is kept nowhere but in the mark sprites: SelectIndex switches them,
 * getSelectIndex reads them back and OnClickYes sends the number found. Init and Release bracket
 * the subscription to the server's answer, which does not depend on the screen being open.
 */
#include "world/player/select_head_image_ui.h"

#include <string>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/hints_ui.h"
#include "net/manager/net_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"

namespace {
void Hint(const char* key) {
  if (HintsUI* hints = HintsUI::Instance()) hints->ShowByMsgId(key);
}
}  // namespace

void SelectHeadImageUI::Init() {
  BaseUI::Init();
  // Without this guard a repeated Init would add the handler again, and one answer could show the
  // hint twice.
  if (subscribed) return;
  subscribed = true;
  PlayerMgr::Instance().OnChangeHeadImageResAction.Add(this, &SelectHeadImageUI::onChangeHeadImageResAction);
}

void SelectHeadImageUI::Release() {
  BaseUI::Release();
  if (!subscribed) return;
  subscribed = false;
  if (PlayerMgr::HasInstance()) {
    PlayerMgr::Instance().OnChangeHeadImageResAction.Remove(this, &SelectHeadImageUI::onChangeHeadImageResAction);
  }
}

void SelectHeadImageUI::BuildHeadButtons() {
  // Both OnInitUICtrl and OnPreOpen build the list, so it is emptied first; otherwise a second
  // build would leave 32 entries.
  headBtnList.clear();
  // Numbers start at 1 and double as the child's name suffix, which leaves 0 free to mean that
  // nothing is marked.
  for (std::uint32_t n = 1; n <= kHeadCount; ++n) {
    const std::string path = "ImageScrollView/Grid/ImageButton" + std::to_string(n);
    headBtnList.push_back(std::make_unique<HeadButtonWidget>(n, GetChildControl<engine::UIButton>(path),
                                                             GetChildControl<engine::UISprite>(path + "/MarkSprite")));
  }
}

void SelectHeadImageUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  BuildHeadButtons();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "NoButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "YesButton", [this] { OnClickYes(); });
}

void SelectHeadImageUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  BuildHeadButtons();
  for (const auto& button : headBtnList) {
    if (engine::UISprite* mark = button->GetMarkSprite()) mark->gameObject()->SetActive(false);
  }
}

void SelectHeadImageUI::SelectIndex(std::uint32_t _headIndex) {
  for (const auto& button : headBtnList) {
    // An index that matches no button, such as 0 or 17, clears the marks.
    if (engine::UISprite* mark = button->GetMarkSprite()) mark->gameObject()->SetActive(button->GetHeadIndex() == _headIndex);
  }
}

std::uint32_t SelectHeadImageUI::getSelectIndex() const {
  for (const auto& button : headBtnList) {
    const engine::UISprite* mark = button->GetMarkSprite();
    if (mark != nullptr && mark->gameObject()->activeSelf()) return button->GetHeadIndex();
  }
  return 0;
}

void SelectHeadImageUI::OnClickYes() {
  const std::uint32_t n = getSelectIndex();
  if (n == 0) {
    Hint("SelectHeadImageUI_SelectOne");
    return;
  }
  pb::MsgPlayerChangeHeadImageReq req;
  req.set_headimage(n);
  NetMgr::Instance().SendMsg(MSG_PLAYER_CHANGE_HEADIMAGE_REQ, req);
  SetVisible(false, false);
}

void SelectHeadImageUI::onChangeHeadImageResAction(const pb::MsgPlayerChangeHeadImageRes&) {
  Hint("SelectHeadImageUI_ChangeHeadSuccess");
}
