/*
 * Shows the notices in a dialog and, when the login manager opened it, resumes the login road on
 * closing. Both ways of opening meet in the list overload of ShowUI, which stores the notices,
 * refills the title grid and then makes the dialog visible. Opening selects title 0, and the grid
 * answers through the callback with the text that setNoticeLabel displays. isOpenByEvent carries
 * the way of opening over to OnPreClose, which decides there whether the road goes on.
 */
#include "login/notice/notice_ui.h"

#include "core/loop/loop_ports.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "login/login_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

const engine::Vector3 kTextSpring(4.0f, -100.0f, 0.0f);
constexpr float kSpringStrength = 8.0f;

}  // namespace

void NoticeUI::Init() {
  HOTFIX_VOID(NoticeUI, Init);
  BaseUI::Init();
  // A repeated Init must not add the handler twice, or one event would open the notices two times.
  if (subscribed) return;
  subscribed = true;
  LoginMgr::Instance().OnShowNoticeAction.Add(this, &NoticeUI::OnShowNoticeAction);
}

void NoticeUI::Release() {
  HOTFIX_VOID(NoticeUI, Release);
  BaseUI::Release();
  // Dropped ahead of the subscription check, so the grid goes even if Init never subscribed.
  titleGrid.reset();
  if (!subscribed) return;
  subscribed = false;
  LoginMgr::Instance().OnShowNoticeAction.Remove(this, &NoticeUI::OnShowNoticeAction);
}

void NoticeUI::OnInitUICtrl() {
  HOTFIX_VOID(NoticeUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  commonBgWidget = EngineExtends::FindChildWithPath(root, "BgContainer");
  scrollViewPanel = GetChildControl<engine::UIPanel>("ContentContainer/NoticeScrollView");
  noticeLabel = GetChildControl<engine::UILabel>("ContentContainer/NoticeScrollView/Table/ContentWidget/NoticeLabel");
  // Notice texts come from the backend: never read as markup.
  if (noticeLabel) noticeLabel->supportEncoding = false;
  // Without this node titleGrid stays null, which is why OnPreOpen and ShowUI test it before use.
  if (engine::GameObject* titles = EngineExtends::FindChildWithPath(root, "TitleContainer")) {
    titleGrid = std::make_unique<NoticeTitleGrid>(titles);
  } else {
    ELOG_ERROR("NoticeUI: the template has no TitleContainer");
  }
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
}

std::string NoticeUI::ResourceName() const {
  HOTFIX_RET(NoticeUI, get_ResourceName);
  const std::string name = BaseUI::ResourceName();
  return LoopPorts::IsVask() ? "Vask" + name : name;
}

void NoticeUI::OnPreOpen() {
  HOTFIX_VOID(NoticeUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Needs the grid already refilled, because the selection looks up both the item and its text. It
  // also resets the index left from the last opening, which Refresh does not touch.
  if (titleGrid) titleGrid->OnSelectTitle(0);
}

void NoticeUI::OnPreClose() {
  HOTFIX_VOID(NoticeUI, OnPreClose);
  BaseUI::OnPreClose();
  if (isOpenByEvent) {
    // Once per opening by the event: the login road waits for this close.
    isOpenByEvent = false;
    LoginMgr::Instance().EnterGameHandler();
  }
  if (onCloseUIAction) onCloseUIAction();
}

bool NoticeUI::IsHaveNoticeInfo() const {
  HOTFIX_RET(NoticeUI, IsHaveNoticeInfo);
  return noticeList.has_value() && !noticeList->empty();
}

void NoticeUI::ShowUI(Action _onCloseUIAction) {
  HOTFIX_VOID(NoticeUI, ShowUI_0);
  CheckLoadResource();
  if (IsHaveNoticeInfo()) {
    // Stored only when the dialog is going to open; otherwise the action runs right here and is
    // not kept.
    onCloseUIAction = std::move(_onCloseUIAction);
    // Copied because the overload called next assigns to noticeList from the pointer it receives.
    const std::vector<Notice> list = *noticeList;
    ShowUI(&list, false);
  } else if (_onCloseUIAction) {
    _onCloseUIAction();
  }
}

void NoticeUI::ShowUI(const std::vector<Notice>* _noticeList, bool _isOpenByEvent) {
  HOTFIX_VOID(NoticeUI, ShowUI_1, _noticeList, _isOpenByEvent);
  CheckLoadResource();
  // Nothing opens for a null or empty list, and the stored notices and isOpenByEvent keep their
  // values. The login road is not continued from here either.
  if (_noticeList == nullptr || _noticeList->empty()) return;
  noticeList = *_noticeList;
  isOpenByEvent = _isOpenByEvent;
  // The grid has to be filled before SetVisible, since opening selects the first title. The lambda
  // may hold this because the dialog owns the grid.
  if (titleGrid) titleGrid->Refresh(&*noticeList, [this](const std::string& content) { setNoticeLabel(content); });
  SetVisible(true, false);
}

void NoticeUI::OnShowNoticeAction(const std::vector<Notice>& _noticeList) { ShowUI(&_noticeList, true); }

void NoticeUI::setNoticeLabel(const std::string& _content) {
  if (noticeLabel) noticeLabel->SetText(_content);
  // Brings the panel back to its resting place for every new text, so the scroll offset of a long
  // notice does not carry over to the next one.
  if (scrollViewPanel) engine::SpringPanel::Begin(scrollViewPanel->gameObject(), kTextSpring, kSpringStrength);
}
