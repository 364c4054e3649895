/*
 * Fills the server selection screen from backend answers and reports the tapped server to the
 * login process. ShowUI requests the recent-server answer, which sets the area count, rebuilds the
 * area list and fills the recent and recommended pages. Selecting one of those two entries only
 * switches pages, while a numbered area triggers a second request and shows its page when the
 * answer comes. Data flows down through the Refresh methods, and taps come back up through
 * callbacks stored in the widgets. Both requests hold a weak reference to the screen's alive flag,
 * because the answer may come after the screen is destroyed.
 */
#include "login/server/select_server_ui.h"

#include <algorithm>
#include <cmath>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "login/login_mgr.h"
#include "login/login_process_module.h"
#include "net/web/web_req.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/waiting_ui.h"
#include "core/loop/loop_ports.h"
#include "ui/ui_framework_hooks.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Control;
using widget_tools::SetText;

// Does nothing when the sprite reference is empty, so a prefab without some state or tag sprite
// still works.
void ShowSprite(const engine::ObjectRef<engine::UISprite>& s, bool show) {
  if (engine::UISprite* sprite = s.Get()) sprite->gameObject()->SetActive(show);
}
void ShowWaiting(bool show) {
  if (WaitingUI* waiting = WaitingUI::Instance()) waiting->ShowUI(show);
}
}  // namespace

// ---- server buttons ----

SelectServerItemWidget::SelectServerItemWidget(engine::GameObject* _parentGO, ServerItemAction _onClickServerItemAction)
    : parentGO(_parentGO), onClickServerItemAction(std::move(_onClickServerItemAction)) {
  // Controls are looked up by path below the button's root. The root may be null, because build
  // creates a widget even for a button it did not find.
  serverNameLabel = Control<engine::UILabel>(_parentGO, "ServerLabel");
  for (int i = 0; i < 4; ++i) {
    stateSpriteList[static_cast<std::size_t>(i)] =
        Control<engine::UISprite>(_parentGO, "StateWidget/StateSprite" + std::to_string(i));
  }
  newTagSprite = Control<engine::UISprite>(_parentGO, "TagWidget/TagSprite1");
  recommendTagSprite = Control<engine::UISprite>(_parentGO, "TagWidget/TagSprite2");
  if (_parentGO != nullptr) {
    // The handler reads serverInfoItem at the moment of the tap, so one registration serves all
    // later refreshes. It captures this, so the widget must live at least as long as the button
    // can fire.
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "ServerButton", [this] {
      if (onClickServerItemAction) onClickServerItemAction(serverInfoItem);
    });
  }
  HOTFIX_CTOR(SelectServerItemWidget, ctor, _parentGO);
}

void SelectServerItemWidget::Refresh(const TirqPHPReturn_GameServerInfoItem& serverInfo, bool isShowTag) {
  HOTFIX_VOID(SelectServerItemWidget, Refresh, &serverInfo, isShowTag);
  if (!serverInfo.isEnable) return;
  // Kept as a copy for the tap handler, since the caller's list may be a temporary, as it is for
  // an area page.
  serverInfoItem = serverInfo;
  SetText(serverNameLabel,
          MsgCfgTool::GetMsgCfgFormat("SelectServerItemWidget_0", serverInfo.number, serverInfo.name.value_or(std::string())));
  setServerState(serverInfo.state);
  // The recommended tag needs both the page's consent and the server's flag: the recent page
  // passes isShowTag false and so shows none.
  setServerTag(isShowTag && serverInfo.isRecommend, false);
  // Virtual step that lets the recent-server button add its player details after the common part
  // is filled.
  refreshExtra(serverInfo);
}

void SelectServerItemWidget::SetVisable(bool value) {
  HOTFIX_VOID(SelectServerItemWidget, SetVisable, value);
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(value);
}

// Shows the one sprite whose index equals the state and hides the others. State 2 shows
// StateSprite2 alone; a value outside 0 to 3 hides all four.
void SelectServerItemWidget::setServerState(std::int32_t serverState) {
  HOTFIX_VOID(SelectServerItemWidget, setServerState, serverState);
  for (std::size_t i = 0; i < stateSpriteList.size(); ++i) {
    ShowSprite(stateSpriteList[i], static_cast<std::int32_t>(i) == serverState);
  }
}

void SelectServerItemWidget::setServerTag(bool isRecom, bool isNew) {
  HOTFIX_VOID(SelectServerItemWidget, setServerTag, isRecom, isNew);
  ShowSprite(recommendTagSprite, isRecom);
  // The recommended tag wins when both flags are set, so the two tags are not shown together.
  ShowSprite(newTagSprite, isNew && !isRecom);
}

RecentServerItemWidget::RecentServerItemWidget(engine::GameObject* _parentGO, ServerItemAction _onClickServerItemAction)
    : SelectServerItemWidget(_parentGO, std::move(_onClickServerItemAction)) {
  playerNameLabel = Control<engine::UILabel>(_parentGO, "Player/NameLabel");
  lvLabel = Control<engine::UILabel>(_parentGO, "Player/LvLabel");
  headImageSprite = Control<engine::UISprite>(_parentGO, "Player/HeadBgSprite/HeadSprite");
  HOTFIX_CTOR(RecentServerItemWidget, ctor, _parentGO);
}

// Adds the player's name, level and head picture to a recent-server button. A missing name becomes
// empty text, which also clears what an earlier refresh left in the label.
void RecentServerItemWidget::refreshExtra(const TirqPHPReturn_GameServerInfoItem& serverInfo) {
  SetText(playerNameLabel, serverInfo.player_name.value_or(std::string()));
  // A level of 0 or less gives an empty label instead of a formatted level.
  SetText(lvLabel, serverInfo.player_level <= 0 ? std::string()
                                                 : MsgCfgTool::GetMsgCfgFormat("SelectServerItemWidget_1", serverInfo.player_level));
  engine::UISprite* head = headImageSprite.Get();
  if (head == nullptr) return;
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    head->SetAtlas(UILogicToolMgr::Instance().GetAtlas("VaskMainAtlas"));
    // Only ids 1 to 6 are used in this branch, and anything else falls back to 1: id 4 gives
    // "role4", while 0 and 9 both give "role1".
    const std::int32_t id = serverInfo.player_head_id >= 1 && serverInfo.player_head_id <= 6 ? serverInfo.player_head_id : 1;
    head->spriteName = "role" + std::to_string(id);
  } else {
    CommonUITool::SetPlayerHeadSprite(head, static_cast<std::uint32_t>(serverInfo.player_head_id));
  }
}

// ---- pages ----

SelectServerContainer::SelectServerContainer(engine::GameObject* _parentGO, ServerItemAction _onClickServerItemAction) {
  // The item path is only a prefix; build appends the numbers 1 to 10 to it.
  build(_parentGO, _onClickServerItemAction, "ServerWidget", false);
  HOTFIX_CTOR(SelectServerContainer, ctor, _parentGO);
}

RecentServerContainer::RecentServerContainer(engine::GameObject* _parentGO, ServerItemAction _onClickServerItemAction) {
  // The base class's default constructor has run without building anything, so this is the only
  // build of the page. Its buttons sit deeper in the tree, inside a scroll view.
  build(_parentGO, _onClickServerItemAction, "ScrollView/Grid/ServerWidget", true);
  HOTFIX_CTOR(RecentServerContainer, ctor, _parentGO);
}

// Creates the ten item widgets once; later refreshes reuse them. The recent flag picks the widget
// type, and each widget receives its own copy of the action.
void SelectServerContainer::build(engine::GameObject* _parentGO, const ServerItemAction& action, const char* itemPath,
                                  bool recent) {
  parentGO = _parentGO;
  titleLabel = Control<engine::UILabel>(_parentGO, "TitleLabel");
  for (int i = 1; i <= kItemCount; ++i) {
    // Children are numbered from 1 while serverItemList counts from 0, so "ServerWidget1" becomes
    // item 0 and "ServerWidget10" item 9.
    engine::Transform* t = _parentGO != nullptr ? _parentGO->transform()->Find(itemPath + std::to_string(i)) : nullptr;
    engine::GameObject* go = t != nullptr ? t->gameObject() : nullptr;
    if (recent) {
      // A widget is added even when go is null, which keeps list positions in step with the
      // numbers in the prefab.
      serverItemList.push_back(std::make_unique<RecentServerItemWidget>(go, action));
    } else {
      serverItemList.push_back(std::make_unique<SelectServerItemWidget>(go, action));
    }
  }
}

// Puts the servers into the buttons in list order and hides the buttons left over. With three
// servers, items 0 to 2 are shown and 3 to 9 hidden; servers past the tenth are not displayed.
void SelectServerContainer::Refresh(const std::optional<std::vector<TirqPHPReturn_GameServerInfoItem>>& serverInfoList,
                                    const std::string& title, bool isShowTag) {
  HOTFIX_VOID(SelectServerContainer, Refresh, title, isShowTag);
  // An absent list leaves the title and buttons as they were, unlike an empty list, which sets the
  // title and hides every button.
  if (!serverInfoList) return;
  SetText(titleLabel, title);
  for (std::size_t i = 0; i < serverItemList.size(); ++i) {
    if (i < serverInfoList->size()) {
      serverItemList[i]->Refresh((*serverInfoList)[i], isShowTag);
      serverItemList[i]->SetVisable(true);
    } else {
      serverItemList[i]->SetVisable(false);
    }
  }
}

void SelectServerContainer::SetVisable(bool value) {
  HOTFIX_VOID(SelectServerContainer, SetVisable, value);
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(value);
}

bool SelectServerContainer::IsVisable() const {
  HOTFIX_RET(SelectServerContainer, IsVisable);
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

// Returns null for an index outside the list, such as -1 or 10 on a built page. The page keeps
// ownership of the widget.
SelectServerItemWidget* SelectServerContainer::GetItem(int index) const {
  HOTFIX_RET(SelectServerContainer, GetItem, index);
  return index >= 0 && index < static_cast<int>(serverItemList.size()) ? serverItemList[static_cast<std::size_t>(index)].get()
                                                                         : nullptr;
}

// ---- area entries ----

void SelectServerAreaWidget::Init(engine::GameObject* _parentGO) {
  HOTFIX_VOID(SelectServerAreaWidget, Init, _parentGO);
  IGridItemValue::Init(_parentGO);
  selectLabel = Control<engine::UILabel>(_parentGO, "SelectLabel");
  unSelectLabel = Control<engine::UILabel>(_parentGO, "UnSelectLabel");
  // The action is read at tap time, so a tap before the first Refresh, when onSelectAction is
  // still empty, does nothing.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "ServerButton", [this] {
    if (onSelectAction) onSelectAction(this);
  });
}

// Both labels get the same text because SetSelect shows one or the other. The index is stored for
// the selection handler and also forms the object name: index 3 gives "990003", and the equal
// digit count makes text order match number order.
void SelectServerAreaWidget::Refresh(const std::string& areaName, std::int32_t index,
                                     std::function<void(SelectServerAreaWidget*)> _onSelectAction) {
  HOTFIX_VOID(SelectServerAreaWidget, Refresh, areaName, index);
  areaIndex = index;
  onSelectAction = std::move(_onSelectAction);
  SetText(selectLabel, areaName);
  SetText(unSelectLabel, areaName);
  // Names sort alphabetically in index order.
  SetName(std::to_string(990000 + index));
}

std::int32_t SelectServerAreaWidget::GetAreaIndex() const {
  HOTFIX_RET(SelectServerAreaWidget, GetAreaIndex);
  return areaIndex;
}

// Exactly one of the two labels is active after this call, provided both exist. Deselecting the
// other entries is left to the screen.
void SelectServerAreaWidget::SetSelect(bool value) {
  HOTFIX_VOID(SelectServerAreaWidget, SetSelect, value);
  isSelect = value;
  if (engine::UILabel* l = selectLabel.Get()) l->gameObject()->SetActive(value);
  if (engine::UILabel* l = unSelectLabel.Get()) l->gameObject()->SetActive(!value);
}

// ---- the screen ----

std::string SelectServerUI::ResourceName() const {
  HOTFIX_RET(SelectServerUI, get_ResourceName);
  // The edition tool asks the screen for its name; the base gives the class name.
  const std::string name = BaseUI::ResourceName();
  // With a base name of "SelectServerUI", the prefixed form is "VaskSelectServerUI".
  return LoopPorts::IsVask() ? "Vask" + name : name;
}

std::string SelectServerUI::GetAreaName(std::int32_t area) {
  HOTFIX_STATIC_RET(SelectServerUI, GetAreaName, area);
  // Area 3 passes "2" and 3 to the message; area 1 passes an empty string instead of "0".
  const std::string lower = area - 1 == 0 ? std::string() : std::to_string(area - 1);
  return MsgCfgTool::GetMsgCfgFormat("SelectServerUI_4", lower, area);
}

void SelectServerUI::OnInitUICtrl() {
  HOTFIX_VOID(SelectServerUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  engine::Transform* prefab = root->transform()->Find("Container/ServerListContainer/ScrollView/ServerAreaWidget");
  // Alphabetic sorting relies on the object names that SelectServerAreaWidget::Refresh assigns;
  // without them the entries would not follow their index.
  serverAreaGrid = std::make_unique<UIGridTemplate<std::int32_t, SelectServerAreaWidget>>(
      GetChildControl<engine::UIGrid>("Container/ServerListContainer/ScrollView/Grid"),
      prefab != nullptr ? prefab->gameObject() : nullptr, engine::UISorting::Alphabetic);
  lastServerNameLabel = GetChildControl<engine::UILabel>("Container/TitleContainer/LeastLabel");
  auto page = [root](const char* path) {
    engine::Transform* t = root->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
  };
  // The three pages share this callback. It captures this, which holds because the screen owns the
  // pages.
  auto click = [this](const std::optional<TirqPHPReturn_GameServerInfoItem>& s) { onClickServerItemAction(s); };
  recomServerContainer = std::make_unique<SelectServerContainer>(page("Container/RecommendServerContainer"), click);
  serverContainer = std::make_unique<SelectServerContainer>(page("Container/ServerContainer"), click);
  recentServerContainer = std::make_unique<RecentServerContainer>(page("Container/RecentServerContainer"), click);
  UILogicToolMgr::Instance().SetButtonEvent(root, "Container/BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void SelectServerUI::OnPreOpen() {
  HOTFIX_VOID(SelectServerUI, OnPreOpen);
  BaseUI::OnPreOpen();
}

void SelectServerUI::OnPreClose() {
  HOTFIX_VOID(SelectServerUI, OnPreClose);
  BaseUI::OnPreClose();
}

// Loads the screen's resources first, since the answer writes into their controls, then asks for
// the recent servers. The screen becomes visible only when the answer arrives.
void SelectServerUI::ShowUI() {
  HOTFIX_VOID(SelectServerUI, ShowUI);
  CheckLoadResource();
  ShowWaiting(true);
  std::weak_ptr<bool> live = alive;
  WebReqPlayerServers::Req([this, live](const std::optional<TirqPHPReturn_GameRecentServerInfoList>& answer) {
    // Must come before any use of this, which would dangle once the screen has been destroyed.
    if (live.expired()) return;
    ShowWaiting(false);
    refreshRecentServers(answer);
    // Runs for an empty answer too; the screen then appears with the contents it already had.
    SetVisible(true, false);
  });
}

void SelectServerUI::refreshRecentServers(const std::optional<TirqPHPReturn_GameRecentServerInfoList>& recentServers) {
  if (!recentServers) return;
  // Rebuilding the list also selects entry 0, so the recent page is made visible before its
  // buttons are filled below.
  refreshServerAreaGrid(recentServers->serverCount);
  if (recomServerContainer) {
    recomServerContainer->Refresh(recentServers->recommendServers, MsgCfgTool::GetMsgByMsgId("SelectServerUI_0"), true);
  }
  if (recentServerContainer) {
    recentServerContainer->Refresh(recentServers->recentServers, MsgCfgTool::GetMsgByMsgId("SelectServerUI_1"), false);
  }
  // The label takes the first entry of the recent list and keeps its text when the list is absent
  // or empty.
  if (recentServers->recentServers && !recentServers->recentServers->empty()) {
    SetText(lastServerNameLabel, recentServers->recentServers->front().name.value_or(std::string()));
  }
}

std::vector<std::string> SelectServerUI::getServerAreaList(std::int32_t serverCnt) {
  HOTFIX_RET(SelectServerUI, getServerAreaList, serverCnt);
  // Rounds up so that a partly filled area still gets an entry: 23 servers give ceil(2.3) = 3
  // areas, 20 give 2, and zero or fewer give 0.
  areaMax = serverCnt <= 0 ? 0 : static_cast<std::int32_t>(std::ceil(static_cast<double>(serverCnt) / 10.0));
  std::vector<std::string> labels;
  labels.push_back(MsgCfgTool::GetMsgByMsgId("SelectServerUI_1"));
  labels.push_back(MsgCfgTool::GetMsgByMsgId("SelectServerUI_0"));
  // areaMax must already be set here, because AreaIdOfIndex reads it. With three areas, k runs 2,
  // 3, 4 and yields areas 3, 2, 1; with none the loop does not run and the two fixed labels
  // remain.
  for (std::int32_t k = 2; k <= areaMax + 1; ++k) labels.push_back(GetAreaName(AreaIdOfIndex(k)));
  return labels;
}

void SelectServerUI::refreshServerAreaGrid(std::int32_t serverCnt) {
  if (!serverAreaGrid) return;
  // Old entries go first, since a smaller server count would otherwise leave surplus areas behind.
  serverAreaGrid->RemoveAll();
  const std::vector<std::string> labels = getServerAreaList(serverCnt);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const auto key = static_cast<std::int32_t>(i);
    SelectServerAreaWidget* item = serverAreaGrid->GetValue(key);
    if (item == nullptr) item = serverAreaGrid->Add(key, std::make_unique<SelectServerAreaWidget>());
    if (item != nullptr) item->Refresh(labels[i], key, [this](SelectServerAreaWidget* a) { onSelectServerAreaAction(a); });
  }
  // Selects the recent entry after each rebuild, which needs no request. A null entry is tolerated
  // by the handler.
  onSelectServerAreaAction(serverAreaGrid->GetValue(0));
  serverAreaGrid->SpringBegin(engine::Vector3(-4.0f, -87.0f, 0.0f), 50.0f);
  serverAreaGrid->RePositionNow();
}

// Moves the highlight to the tapped entry and switches pages. Clearing every entry first keeps a
// single one selected.
void SelectServerUI::onSelectServerAreaAction(SelectServerAreaWidget* areaItem) {
  if (areaItem == nullptr || !serverAreaGrid) return;
  for (SelectServerAreaWidget* v : serverAreaGrid->GetValues()) v->SetSelect(false);
  areaItem->SetSelect(true);
  const std::int32_t k = areaItem->GetAreaIndex();
  auto show = [](const std::unique_ptr<SelectServerContainer>& c, bool v) {
    if (c) c->SetVisable(v);
  };
  // Entries 0 and 1 only toggle pages, because their contents arrived with the recent-server
  // answer.
  if (k == 1 || k == 0) {
    show(recomServerContainer, k == 1);
    show(recentServerContainer, k == 0);
    show(serverContainer, false);
    return;
  }
  show(recomServerContainer, false);
  show(recentServerContainer, false);
  // The area page stays hidden until its answer arrives, so the previous area's servers are not
  // shown under the new selection. An empty answer leaves it hidden.
  show(serverContainer, false);
  const std::int32_t area = AreaIdOfIndex(k);
  // Capturing this is covered by reqAreaServers, which checks the alive flag before it calls back.
  reqAreaServers(area, [this, area](const std::optional<TirqPHPReturn_GameServerInfoList>& answer) {
    if (!answer || !serverContainer) return;
    // The answer is const, so the list is copied before being reversed; the backend's last server
    // takes the first button.
    std::vector<TirqPHPReturn_GameServerInfoItem> list = answer->allServerInfoList;
    std::reverse(list.begin(), list.end());
    serverContainer->Refresh(std::optional(std::move(list)), GetAreaName(area), true);
    serverContainer->SetVisable(true);
  });
}

// Wraps an area request in the waiting display. Despite its name, areaIndex takes an area id from
// AreaIdOfIndex, not a position in the list. The callback also runs for an empty answer, so it
// must check for that itself.
void SelectServerUI::reqAreaServers(std::int32_t areaIndex,
                                    std::function<void(const std::optional<TirqPHPReturn_GameServerInfoList>&)> onDoneAction) {
  ShowWaiting(true);
  std::weak_ptr<bool> live = alive;
  WebReqGameServers::Req(areaIndex, [live, done = std::move(onDoneAction)](const std::optional<TirqPHPReturn_GameServerInfoList>& answer) {
    if (live.expired()) return;
    ShowWaiting(false);
    if (done) done(answer);
  });
}

void SelectServerUI::onClickServerItemAction(const std::optional<TirqPHPReturn_GameServerInfoItem>& serverInfo) {
  // Empty when the tapped button has never been filled; the screen then stays open.
  if (!serverInfo) return;
  LoginMgr::Instance().GetLoginModule<LoginProcessModule>().SetSelectGateServer(*serverInfo);
  SetVisible(false, false);
}
