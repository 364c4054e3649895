/*
 * Runs the friends window as a thin shell over one module per tab. An opening stores the wanted
 * tab first and then makes the window visible; OnPreOpen hands the stored tab to the tab
 * container, whose callback hides all modules and shows the matching one. Friend manager events
 * all end in one red point refresh, which asks the modules and writes the result to the tab
 * buttons and the main screen's icon. The subscriptions last from Init to Release, so closing the
 * window does not stop the refresh.
 */
#include "social/friend/ui/friend_ui.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "social/friend/manager/friend_mgr.h"
#include "social/friend/ui/friend_apply_ui_module.h"
#include "social/friend/ui/friend_black_list_ui_module.h"
#include "social/friend/ui/friend_find_ui_module.h"
#include "social/friend/ui/friend_main_ui_module.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

void SetFriendIconRedPoint(bool _red) {
  // Only a bar that exists: a red mark never makes the main screen's icons.
  UIMgr& mgr = UIMgr::Instance();
  if (!mgr.IsContainUI("MainIconUI")) return;
  auto* icons = dynamic_cast<MainIconUI*>(mgr.GetUI("MainIconUI"));
  if (icons == nullptr) return;
  if (MainBottomIconItem* item = icons->GetBottomIconItem(eMainBottomIconItemType::eMBIIT_Friend)) item->SetRedPoint(_red);
}

}  // namespace

FriendUI::FriendUI() = default;

FriendUI::~FriendUI() { unsubscribe(); }

void FriendUI::Init() {
  HOTFIX_VOID(FriendUI, Init);
  BaseUI::Init();
  // A repeated Init must not subscribe twice, or one friend event would run the refresh twice.
  // Release empties the set, so an Init after it subscribes again.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&FriendMgr::OnFriendUpdateAction, this, &FriendUI::onFriendUpdate);
  subscriptions.Add(&FriendMgr::OnFriendApplyAction, this, &FriendUI::onFriendUpdate);
  subscriptions.Add(&FriendMgr::OnSearchPlayerInfoAction, this, &FriendUI::onFriendUpdate);
  subscriptions.Add(&FriendMgr::OnSearchOnePlayerInfoAction, this, &FriendUI::onSearchOne);
  subscriptions.Add(&FriendMgr::OnRequestResAction, this, &FriendUI::onRequestRes);
  subscriptions.Add(&FriendMgr::OnResponseResAction, this, &FriendUI::onResponseRes);
  subscriptions.Add(&FriendMgr::OnGetPowerResAction, this, &FriendUI::onGetPowerRes);
}

void FriendUI::OnInitUICtrl() {
  HOTFIX_VOID(FriendUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(widget_tools::Child(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  tabContainer = std::make_unique<FriendTabContainer>(widget_tools::Child(root, "TabContainer"),
                                                      [this](eFriendTabType t) { showTabModule(t); });
  // The push order is the tab numbering: updateRedSprite pairs index i with tab i + 1, so the
  // request module at index 2 lights tab 3. Reordering these lines would move the marks to the
  // wrong buttons.
  friendUIModuleDict.push_back(std::make_unique<FriendMainUIModule>(
      widget_tools::Child(root, "FriendContainer/FriendContainer"), [this] { ShowUIByTabType(eFriendTabType::eFTT_Find); }));
  friendUIModuleDict.push_back(std::make_unique<FriendFindUIModule>(widget_tools::Child(root, "FriendContainer/FindContainer")));
  friendUIModuleDict.push_back(std::make_unique<FriendApplyUIModule>(widget_tools::Child(root, "FriendContainer/ApplyContainer")));
  friendUIModuleDict.push_back(std::make_unique<FriendBlackListUIModule>(widget_tools::Child(root, "FriendContainer/BlackListContainer")));
}

void FriendUI::OnPreOpen() {
  HOTFIX_VOID(FriendUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  if (tabContainer) tabContainer->ShowTabInfo(tabType);
  // Reopened from the screen stack, the window takes the tab it holds then.
  UIContextMgr::Instance().Push(this, [this] { ShowUIByTabType(tabType); });
  // The refresh time stays at zero or below until a suggestion list has arrived, so reopening with
  // a list in hand sends nothing.
  if (FriendMgr::Instance().GetFindUserRefreshTime() <= 0.0f) {
    NetMgr::Instance().SendMsg(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ, pb::MsgFriendSearchPlayerListReq());
  }
  updateRedSprite();
}

void FriendUI::OnAfterOpen() {
  HOTFIX_VOID(FriendUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void FriendUI::OnPreClose() {
  HOTFIX_VOID(FriendUI, OnPreClose);
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  // An opening that names no tab then starts on the friend list, whichever tab was shown last.
  tabType = eFriendTabType::eFTT_Main;
}

void FriendUI::Release() {
  HOTFIX_VOID(FriendUI, Release);
  unsubscribe();
  BaseUI::Release();
}

void FriendUI::unsubscribe() {
  subscriptions.Clear();
}

void FriendUI::ShowUIByTabType(eFriendTabType _eTabType) {
  HOTFIX_VOID(FriendUI, ShowUIByTabType_0, static_cast<std::int32_t>(_eTabType));
  // Stored before the window is shown, because OnPreOpen reads it to pick the tab. A window
  // already visible skips OnPreOpen and is switched through the container.
  tabType = _eTabType;
  if (IsVisible()) {
    if (tabContainer) tabContainer->ShowTabInfo(_eTabType);
    return;
  }
  SetVisible(true, false);
}

void FriendUI::ShowUIByTabType(std::int32_t _tab) {
  // Checked before the cast, so showTabModule gets an enumerator it has a case for. For example 0
  // or 5 is logged and becomes tab 1.
  if (_tab < static_cast<std::int32_t>(eFriendTabType::eFTT_Main) || _tab > static_cast<std::int32_t>(eFriendTabType::eFTT_BlackList)) {
    ELOG_WARN("friends: no tab {}; the friend list opens", _tab);
    _tab = static_cast<std::int32_t>(eFriendTabType::eFTT_Main);
  }
  ShowUIByTabType(static_cast<eFriendTabType>(_tab));
}

// Reached through the tab container's callback, for button clicks too. It leaves tabType alone, so
// a click does not change the tab the window holds for opening.
void FriendUI::showTabModule(eFriendTabType _eTabType) {
  switch (_eTabType) {
    case eFriendTabType::eFTT_Main: ShowFriendModule<FriendMainUIModule>(); break;
    case eFriendTabType::eFTT_Find: ShowFriendModule<FriendFindUIModule>(); break;
    case eFriendTabType::eFTT_Apply: ShowFriendModule<FriendApplyUIModule>(); break;
    case eFriendTabType::eFTT_BlackList: ShowFriendModule<FriendBlackListUIModule>(); break;
  }
}

bool FriendUI::IsHaveRedPoint() const {
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return false;
  for (const auto& module : friendUIModuleDict) {
    if (module->IsHaveRedPoint()) return true;
  }
  return false;
}

void FriendUI::updateRedSprite() {
  // Returns without touching the marks: those already lit stay as they are, and no new one is set.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return;
  if (tabContainer) {
    for (std::size_t i = 0; i < friendUIModuleDict.size(); ++i) {
      if (FriendTabWidget* tab = tabContainer->GetFriendTabWidget(static_cast<eFriendTabType>(i + 1))) {
        tab->SetRedSprite(friendUIModuleDict[i]->IsHaveRedPoint());
      }
    }
  }
  // The icon shows the sum of the tabs: one module with a red point is enough to light it.
  SetFriendIconRedPoint(IsHaveRedPoint());
}
