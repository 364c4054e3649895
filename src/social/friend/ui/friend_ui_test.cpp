/*
 * Drives the real friends window, its tab modules and the friend manager by feeding in server
 * messages and clicking buttons, then checks the frames sent, the hints shown and the state of the
 * widgets. The fixture loads small tables, fixes the server clock and starts the managers before
 * the window subscribes to them. A typical case syncs friends or requests, opens a tab, drops the
 * frames sent so far, clicks and reads what was sent. Frames and hints pile up in the fixture, so
 * a case has to empty them before the step it wants to measure.
 */
#include "social/friend/ui/friend_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "item/use/item_use_ports.h"
#include "login/net_screen_fixture.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/values/value_mgr.h"
#include "proto/function_token.pb.h"
#include "proto/player.pb.h"
#include "proto/value.pb.h"
#include "social/friend/manager/friend_mgr.h"
#include "social/friend/ui/friend_apply_ui_module.h"
#include "social/friend/ui/friend_black_list_ui_module.h"
#include "social/friend/ui/friend_find_ui_module.h"
#include "social/friend/ui/friend_main_ui_module.h"
#include "social/friend/ui/friend_switch_tip_ui.h"
#include "ui/ui_framework_hooks.h"
#include "world/player/player_mgr.h"

namespace friend_ui_testing {

// Server time in seconds for the whole suite. Friend() sets its offline time 7200 seconds before
// it, which the rows show as "2 h off".
constexpr std::uint32_t kNow = 1'800'000'000;
// Goes into the constants table as the day's collection bound. The cases are written relative to
// it, but counters such as "3/3" are literal and must change with it.
constexpr std::uint32_t kMaxCollections = 3;

// Every hint shows its key, so the cases read the keys.
const char* const kMessages =
    "FriendUI_GetPowerSuccess\tGetPowerSuccess {0}\nFriendUI_SendPowerSuccess\tSendPowerSuccess\n"
    "FriendUI_OverMaxPowerCnt\tOverMaxPowerCnt {0}\nFriendUI_NoOneCanSendPower\tNoOneCanSendPower\n"
    "FriendUI_NoOneCanGetPower\tNoOneCanGetPower\nFriendUI_RequestSuccess\tRequestSuccess\nFriendUI_NameEmpty\tNameEmpty\n"
    "FriendUI_NameToLong\tNameToLong\nFriendUI_NameCantUs\tNameCantUs\nFriendUI_RefreshTooQuick\tRefreshTooQuick\n"
    "FriendUI_Apply_AgressSuccess\tAgressSuccess\nFriendUI_Apply_RejectSuccess\tRejectSuccess\n"
    "FriendUI_NoRejectPlayer\tNoRejectPlayer\nFriendUI_NoAcceptPlayer\tNoAcceptPlayer\nFriendUI_DeleteSuccess\tDeleteSuccess\n"
    "FriendUI_BlackListFull\tBlackListFull\nFriendUI_HaveBlackList\tHaveBlackList\nFriendUI_FriendFull\tFriendFull\n"
    "FriendUI_HaveFriend\tHaveFriend\nFriendUI_ErrorCode3\tErrorCode3\nFriendUI_ErrorCode6\tErrorCode6\n"
    "FriendUI_ErrorCode8\tErrorCode8\nFriendUI_SecondsOffline\t{0} s off\nFriendUI_MinusOffline\t{0} min off\n"
    "FriendUI_HoursOffline\t{0} h off\nFriendUI_DaysOffline\t{0} d off\n";

// The defaults describe a friend who can still be given stamina and has none to collect. Even ids
// are online and odd ids offline, so the id chosen also chooses the status label.
pb::MsgFriendInfo Friend(std::uint64_t id, bool sent = false, bool canGet = false, bool got = false, std::uint32_t type = pb::eFT_Friend) {
  pb::MsgFriendInfo f;
  f.set_friendid(id);
  f.set_type(type);
  f.set_name("Friend " + std::to_string(id));
  f.set_isonline(id % 2 == 0);
  f.set_havesendpower(sent);
  f.set_iscangetpower(canGet);
  f.set_isgetpower(got);
  f.set_lv(3);
  f.set_viptype(0);
  f.set_offlinetime(kNow - 7200);
  f.set_headimage(1);
  return f;
}

// The short record used for suggestions, search results and incoming requests. These players are
// always online, so no offline text appears for them.
pb::MsgFriendBaseInfo Player(std::uint64_t id, const std::string& name) {
  pb::MsgFriendBaseInfo p;
  p.set_friendid(id);
  p.set_name(name);
  p.set_isonline(true);
  p.set_offlinetime(0);
  p.set_lv(5);
  p.set_viptype(0);
  p.set_headimage(1);
  return p;
}

// Stands in for the stamina limit check: it returns a preset answer and counts the calls, so a
// case can tell a refusal from a check that was not made.
class FakePower : public IItemUsePowerPort {
 public:
  bool answer = true;
  int asked = 0;
  bool CheckPlayerPowerLimit() override {
    ++asked;
    return answer;
  }
};

// Holds a loaded and subscribed but closed window for each case. Its static helpers build a server
// message and deliver it at once; the others act on the window's objects by path.
class FriendUITest : public NetScreenFixture {
 protected:
  // The order matters: tables and clock come before the managers, and the managers before the
  // window. The last assertion makes sure that OnInitUICtrl has built the tabs, since the helpers
  // use them without a test.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<FriendUI>();
    UIMgr::Instance().RegisterUIType<FriendSwitchTipUI>();
    UIMgr::Instance().RegisterUIType<MainIconUI>();
    NetScreenFixture::SetUp();
    Messages(kMessages);
    // Tab-separated rows like those of a real table. Three collections a day and two stamina for
    // each friend explain the later "OverMaxPowerCnt 3" and "GetPowerSuccess 2".
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\tNote\nFriendDrawPowerMaxNum\t" + std::to_string(kMaxCollections) + "\tx\nEachFriendDrawPower\t2\tx\n",
        ConstValueConfigMgr::Instance().config, "ConstValue");
    // A fixed clock keeps the offline texts independent of the machine's time and time zone.
    ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{.unixMillis = kNow * 1000LL, .utcOffsetSeconds = 0}; });
    FriendMgr::Instance().Init();
    FunctionTokenMgr::Instance().Init();
    ValueMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    ui = FriendUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
    ASSERT_NE(ui->GetTabContainer(), nullptr);
  }
  // The window is hidden and given frames to close while the managers still run. The managers are
  // then released in the reverse of their start order.
  void TearDown() override {
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    Frames();
    // The port and the hook below live in singletons, so a value left by one case would reach the
    // next one.
    ItemUsePorts::Instance().power = nullptr;
    UIFrameworkHooks::Instance().isVaskLaunchRunning = nullptr;
    PlayerMgr::Instance().Release();
    ValueMgr::Instance().Release();
    FunctionTokenMgr::Instance().Release();
    FriendMgr::Instance().Release();
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    NetScreenFixture::TearDown();
  }
  // Opening, closing and row refreshes are given time to finish here. The default is five steps of
  // 0.1 seconds, half a second on the test clock.
  void Frames(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step(0.1f);
  }

  // A sync adds or updates records by id and leaves the other friends in place. An empty list
  // therefore changes no friend but still makes the window refresh.
  static void Sync(const std::vector<pb::MsgFriendInfo>& list) {
    pb::MsgFriendInfoSync sync;
    for (const auto& f : list) *sync.add_friendinfos() = f;
    Receive(MSG_FRIEND_INFO_SYNC, sync);
  }
  // Friends with ids from `first`, nothing to give or collect.
  static void Friends(std::uint64_t first, int count) {
    std::vector<pb::MsgFriendInfo> list;
    for (int i = 0; i < count; ++i) list.push_back(Friend(first + static_cast<std::uint64_t>(i), true));
    Sync(list);
  }
  // New requests join those already waiting; they do not replace them.
  static void Asks(const std::vector<pb::MsgFriendBaseInfo>& players) {
    pb::MsgFriendNotifyNewFriendSync sync;
    for (const auto& p : players) *sync.add_friendbaseinfo() = p;
    Receive(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, sync);
  }
  // A suggestion reply replaces the whole list, so an empty one clears it. It also sets the
  // refresh time that the window reads when it opens.
  static void Suggest(const std::vector<pb::MsgFriendBaseInfo>& players) {
    pb::MsgFriendSearchPlayerListRes res;
    for (const auto& p : players) *res.add_playerlist() = p;
    Receive(MSG_FRIEND_SEARCH_PLAYER_LIST_RES, res);
  }
  // Takes the number of collections already used today, not the number left. FriendUI does not
  // listen to this value, so the red point case follows it with a Sync to have the marks worked
  // out again.
  static void Collected(std::uint32_t n) {
    pb::MsgValueInfoSync sync;
    pb::MsgValueInfo* v = sync.add_valueinfo();
    v->set_valuekey(pb::eVT_FriendGetPowerCnt);
    v->set_valuenumber(n);
    Receive(MSG_VALUE_INFO_SYNC, sync);
  }
  // Friend red points need this function open. The message by itself does not refresh the window's
  // marks; the next friend event does.
  static void OpenFriendFunction(bool open = true) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(false);
    auto* token = sync.add_functiontokens();
    token->set_functype(static_cast<std::uint32_t>(eFunctionTokenType::eFTT_Friend));
    token->set_isopen(open ? 1 : 0);
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  static void RoleName(const std::string& name) {
    pb::MsgPlayerChangeNameRes res;
    res.set_errorcode(0);
    res.set_rolename(name);
    Receive(MSG_PLAYER_CHANGE_NAME_RES, res);
  }
  // Builds one reply with an id and a result code per entry. One accepted flag holds for all of
  // them, so a mixed reply needs two calls. Code 1 is success.
  static pb::MsgFriendResponseRes Answered(std::vector<std::pair<std::uint64_t, std::uint32_t>> entries, bool accepted) {
    pb::MsgFriendResponseRes res;
    for (const auto& [id, code] : entries) {
      pb::MsgFriendResponseRetInfo* ret = res.add_retinfo();
      ret->mutable_friendresponseinfo()->set_playerid(id);
      ret->mutable_friendresponseinfo()->set_isaccepted(accepted);
      ret->set_errorcode(code);
    }
    return res;
  }

  void Open(eFriendTabType tab = eFriendTabType::eFTT_Main) {
    ui->ShowUIByTabType(tab);
    Frames();
  }
  engine::GameObject* Object(const std::string& path) const { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path, false); }
  engine::UIButton* Button(const std::string& path) const {
    return EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), path);
  }
  // The assertion ends this helper only, not the test that called it. After a missing button the
  // case goes on, and later failures may just follow from the first.
  void Click(const std::string& path) const {
    engine::UIButton* b = Button(path);
    ASSERT_NE(b, nullptr) << path;
    b->onClick.Invoke();
  }
  // A missing label gives a marker instead of an empty string, so a wrong path cannot pass for a
  // label that is blank.
  std::string Text(const std::string& path) const {
    const engine::UILabel* l = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path);
    return l == nullptr ? "<none>" : l->text();
  }
  // Reads the object's own active flag, not that of its parents. A missing object counts as not
  // shown, so a false result does not prove that the object exists.
  bool Shown(const std::string& path) const {
    const engine::GameObject* go = Object(path);
    return go != nullptr && go->activeSelf();
  }
  bool TabRed(eFriendTabType tab) const { return ui->GetTabContainer()->GetFriendTabWidget(tab)->IsRedSpriteShown(); }
  template <class T>
  std::vector<T> Sent(std::uint32_t type) {
    // Takes every frame sent so far and keeps those of one type; the rest are dropped. Two types
    // from the same step cannot be read with two calls, and a second call sees only what was sent
    // since the first.
    std::vector<T> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == type) out.push_back(Parse<T>(f));
    }
    return out;
  }
  // Request rows keep their template name: reached through the grid.
  engine::GameObject* ApplyRow(std::uint64_t id) const {
    // The id must belong to a request that has a row, because the grid gives null for an id it
    // does not hold.
    return ui->GetFriendModule<FriendApplyUIModule>()->GetApplyGrid()->GetValue(id)->GetGameObject();
  }
  static void ClickIn(engine::GameObject* root, const std::string& path) {
    engine::UIButton* b = EngineExtends::GetChildControl<engine::UIButton>(root, path);
    ASSERT_NE(b, nullptr) << path;
    b->onClick.Invoke();
  }
  static std::vector<std::uint64_t> Ids(const google::protobuf::RepeatedField<std::uint64_t>& ids) { return {ids.begin(), ids.end()}; }
  static std::vector<std::string> Names(const pb::MsgFriendRequestReq& req) {
    std::vector<std::string> names;
    for (const auto& ask : req.requestinfo()) names.push_back(ask.requestname());
    return names;
  }

  // Each prefix ends in a slash, so a case appends the path inside that tab's container directly.
  static constexpr const char* kMain = "FriendContainer/FriendContainer/";
  static constexpr const char* kFind = "FriendContainer/FindContainer/";
  static constexpr const char* kApply = "FriendContainer/ApplyContainer/";
  static constexpr const char* kBlack = "FriendContainer/BlackListContainer/";

  FriendUI* ui = nullptr;
};

using Tab = eFriendTabType;

// Compares the three ways to a tab: a named opening, a switch while open and a click on a tab
// button. They differ in whether a list is requested and whether the stored tab changes.
TEST_F(FriendUITest, TheWindowOpensOnTheGivenTabSwitchesWhileOpenAndReopensOnTheFriendList) {
  // Drops whatever the setup sent, so the count below belongs to this opening alone.
  TakeSent();
  Open(Tab::eFTT_Find);
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetTabContainer()->GetChatTabType(), Tab::eFTT_Find);
  EXPECT_TRUE(ui->GetFriendModule<FriendFindUIModule>()->IsVisible());
  EXPECT_FALSE(ui->GetFriendModule<FriendMainUIModule>()->IsVisible());
  EXPECT_TRUE(Shown("TabContainer/TabButton2/SelectedSprite"));
  EXPECT_FALSE(Shown("TabContainer/TabButton1/SelectedSprite"));
  EXPECT_EQ(Sent<pb::MsgFriendSearchPlayerListReq>(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ).size(), 1u) << "no list held yet";

  // Open: the tab changes in place, nothing is asked again.
  ui->ShowUIByTabType(Tab::eFTT_Apply);
  Frames();
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_TRUE(ui->GetFriendModule<FriendApplyUIModule>()->IsVisible());
  EXPECT_FALSE(ui->GetFriendModule<FriendFindUIModule>()->IsVisible());
  // No list has arrived yet, so a real opening would ask again. Nothing sent shows that the switch
  // went round OnPreOpen.
  EXPECT_TRUE(Sent<pb::MsgFriendSearchPlayerListReq>(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ).empty());

  // A tab click shows the tab without changing the tab the window opens on.
  Click("TabContainer/TabButton4");
  EXPECT_TRUE(ui->GetFriendModule<FriendBlackListUIModule>()->IsVisible());
  EXPECT_EQ(ui->GetTabContainer()->GetChatTabType(), Tab::eFTT_BlackList);
  // The click went straight from the container to the module, so the stored tab is still the one
  // from the last ShowUIByTabType.
  EXPECT_EQ(ui->GetTabType(), Tab::eFTT_Apply);

  // The back bar closes; the icon's opening (tab number 1) shows the friend list.
  Suggest({Player(7, "Moss")});
  Click("BackContainer/BackButton");
  Frames();
  ASSERT_FALSE(ui->IsVisible());
  EXPECT_EQ(ui->GetTabType(), Tab::eFTT_Main);
  // Called through the interface to take the numeric overload, the way in for callers that hold
  // only a tab number.
  static_cast<IShowByTabUI*>(ui)->ShowUIByTabType(1);
  Frames();
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetTabContainer()->GetChatTabType(), Tab::eFTT_Main);
  EXPECT_TRUE(ui->GetFriendModule<FriendMainUIModule>()->IsVisible());
  EXPECT_FALSE(ui->GetFriendModule<FriendBlackListUIModule>()->IsVisible());
  EXPECT_TRUE(Sent<pb::MsgFriendSearchPlayerListReq>(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ).empty()) << "a list is held";

  // An empty friend list offers the search tab.
  EXPECT_TRUE(Shown(std::string(kMain) + "NoFriendWidget"));
  Click(std::string(kMain) + "NoFriendWidget/AddFriendButton");
  EXPECT_TRUE(ui->GetFriendModule<FriendFindUIModule>()->IsVisible());
  // Unlike a tab click, this button goes through ShowUIByTabType, so the stored tab moves as well.
  EXPECT_EQ(ui->GetTabType(), Tab::eFTT_Find);
}

// Follows one window that is never opened through requests, collectable stamina and the day's
// bound, checking the tab marks and the main screen's icon together.
TEST_F(FriendUITest, RedPointsFollowTheManagerWhileClosedAndStayOffInTheReskinnedEdition) {
  MainIconUI* icons = MainIconUI::Instance();
  ASSERT_NE(icons, nullptr);
  // The icon bar must exist first, because the window passes over the icon when the bar has not
  // been made.
  icons->CheckLoadResource();
  MainBottomIconItem* icon = icons->GetBottomIconItem(eMainBottomIconItemType::eMBIIT_Friend);
  ASSERT_NE(icon, nullptr);
  // Never opened: the window hears the manager from game entry on.
  Asks({Player(5, "Asker")});
  EXPECT_FALSE(TabRed(Tab::eFTT_Apply)) << "the friend function is closed";
  // Opening the function changes no mark yet. The second request below is the friend event that
  // makes the window look again.
  OpenFriendFunction();
  Asks({Player(6, "Second")});
  EXPECT_TRUE(TabRed(Tab::eFTT_Apply));
  EXPECT_FALSE(TabRed(Tab::eFTT_Main));
  EXPECT_TRUE(ui->IsHaveRedPoint());
  EXPECT_TRUE(icon->IsHaveRedPoint());
  // Both requests are refused with code 1 in a single reply, which empties the list and so puts
  // out the tab and the icon.
  Receive(MSG_FRIEND_RESPONSE_RES, Answered({{5, 1}, {6, 1}}, false));
  EXPECT_FALSE(TabRed(Tab::eFTT_Apply)) << "the last request answered";
  EXPECT_FALSE(ui->IsHaveRedPoint());
  EXPECT_FALSE(icon->IsHaveRedPoint());

  // Stamina to collect lights the list's tab until the day's collections are used.
  Sync({Friend(10, false, true, false), Friend(11, false, true, true)});
  EXPECT_TRUE(TabRed(Tab::eFTT_Main));
  // Two of three collections are used, so friend 10 still counts and the tab stays red. At three
  // used the mark goes out, although his stamina is still uncollected.
  Collected(kMaxCollections - 1);
  Sync({Friend(12, false, false)});
  EXPECT_TRUE(TabRed(Tab::eFTT_Main)) << "one collection left";
  Collected(kMaxCollections);
  Sync({Friend(12, false, false)});
  EXPECT_FALSE(TabRed(Tab::eFTT_Main)) << "the day's bound reached";
  EXPECT_FALSE(icon->IsHaveRedPoint());

  // The re-skinned edition sets no red point and has none.
  Collected(0);
  // From here a waiting request and fresh collections would light two tabs, so marks that stay off
  // are due to this hook alone.
  UIFrameworkHooks::Instance().isVaskLaunchRunning = [] { return true; };
  Asks({Player(7, "Third")});
  EXPECT_FALSE(ui->IsHaveRedPoint());
  EXPECT_FALSE(icon->IsHaveRedPoint());
  EXPECT_FALSE(TabRed(Tab::eFTT_Apply));
  EXPECT_FALSE(TabRed(Tab::eFTT_Main));
}

// Checks how many friends one collect-all names. Of the five friends, 11, 13 and 14 have stamina
// to collect; 10 was collected already and 12 has none.
TEST_F(FriendUITest, CollectAllStopsAtTheDaysBound) {
  Sync({Friend(10, false, true, true), Friend(11, false, true), Friend(12, false, false), Friend(13, false, true), Friend(14, false, true)});
  Open();
  TakeSent();
  struct Case {
    // Collections used before the click. The counter shows what is left, not below zero: 5 used of
    // 3 still reads "0/3".
    std::uint32_t collected;
    std::vector<std::uint64_t> sent;  // empty: refused
    const char* counter;
    const char* hint;
  };
  const std::string getAll = std::string(kMain) + "DownContainer/GetAllButton";
  // The request holds the first friends in id order, as many as there are collections left: 3 - 0
  // gives all three, 3 - 2 gives 11 alone, and 3 - 3 is refused with a hint.
  for (const Case& c : {Case{0, {11, 13, 14}, "3/3", nullptr}, Case{kMaxCollections - 1, {11}, "1/3", nullptr},
                        Case{kMaxCollections, {}, "0/3", "OverMaxPowerCnt 3"}, Case{kMaxCollections + 2, {}, "0/3", "OverMaxPowerCnt 3"}}) {
    SCOPED_TRACE(c.collected);
    Collected(c.collected);
    // Changes no friend; it makes the open list show the new counter.
    Sync({});
    Frames(1);
    EXPECT_EQ(Text(std::string(kMain) + "DownContainer/GetContainer/ValueLabel"), c.counter);
    hints.clear();
    Click(getAll);
    const auto sent = Sent<pb::MsgFriendGetPowerReq>(MSG_FRIEND_GET_POWER_REQ);
    if (c.sent.empty()) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(hints, std::vector<std::string>{c.hint});
      EXPECT_TRUE(Button(getAll)->isEnabled()) << "released at once";
      // A row's collect hints the same.
      hints.clear();
      Click(std::string(kMain) + "ScrollView/Grid/" + FriendMainWidget::RowName(11) + "/ButtonContainer/GetButton");
      EXPECT_TRUE(Sent<pb::MsgFriendGetPowerReq>(MSG_FRIEND_GET_POWER_REQ).empty());
      EXPECT_EQ(hints, std::vector<std::string>{c.hint});
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(Ids(sent[0].friendid()), c.sent);
      EXPECT_FALSE(Button(getAll)->isEnabled()) << "waits for the reply";
      // A reply that names no friend frees the button but marks nobody as collected, so the next
      // case starts with the same three friends.
      Receive(MSG_FRIEND_GET_POWER_RES, pb::MsgFriendGetPowerRes());
      Frames(1);
      EXPECT_TRUE(Button(getAll)->isEnabled());
    }
  }
  // Nothing left to collect.
  Collected(0);
  Sync({Friend(11, false, true, true), Friend(13, false, true, true), Friend(14, false, false)});
  // The whole day's bound is free again, so the refusal has to come from the friends: each was
  // either collected already or has nothing to give.
  hints.clear();
  Click(getAll);
  EXPECT_TRUE(Sent<pb::MsgFriendGetPowerReq>(MSG_FRIEND_GET_POWER_REQ).empty());
  EXPECT_EQ(hints, std::vector<std::string>{"NoOneCanGetPower"});
  EXPECT_TRUE(Button(getAll)->isEnabled());
}

// Separates the two ways to collect. A row's button asks the power port and stops on a refusal;
// the collect-all button sends without asking.
TEST_F(FriendUITest, ARowsCollectAsksThePowerPortFirstAndTheSuccessHintNamesTheStamina) {
  Sync({Friend(20, false, true)});
  Open();
  TakeSent();
  const std::string get = std::string(kMain) + "ScrollView/Grid/" + FriendMainWidget::RowName(20) + "/ButtonContainer/GetButton";
  ASSERT_TRUE(Shown(get));
  auto power = std::make_shared<FakePower>();
  ItemUsePorts::Instance().power = power;
  power->answer = false;
  Click(get);
  // The port was asked once and its refusal stopped the request before anything was sent.
  EXPECT_EQ(power->asked, 1);
  EXPECT_TRUE(Sent<pb::MsgFriendGetPowerReq>(MSG_FRIEND_GET_POWER_REQ).empty());
  EXPECT_TRUE(Button(get)->isEnabled()) << "released at once";

  power->answer = true;
  Click(get);
  auto sent = Sent<pb::MsgFriendGetPowerReq>(MSG_FRIEND_GET_POWER_REQ);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Ids(sent[0].friendid()), std::vector<std::uint64_t>{20});
  EXPECT_FALSE(Button(get)->isEnabled());

  // The collect-all button does not ask the port.
  power->answer = false;
  Click(std::string(kMain) + "DownContainer/GetAllButton");
  // Still two, one for each click on the row. The collect-all click left the count alone and sent
  // its request although the port would have refused.
  EXPECT_EQ(power->asked, 2);
  EXPECT_EQ(Sent<pb::MsgFriendGetPowerReq>(MSG_FRIEND_GET_POWER_REQ).size(), 1u);

  // Without a port the server decides.
  ItemUsePorts::Instance().power = nullptr;
  // The reply names one friend and the table gives two stamina for each, so the hint reads 1 x 2 =
  // 2.
  pb::MsgFriendGetPowerRes res;
  res.add_friendid(20);
  hints.clear();
  Receive(MSG_FRIEND_GET_POWER_RES, res);
  Frames(1);
  EXPECT_EQ(hints, std::vector<std::string>{"GetPowerSuccess 2"});
  EXPECT_FALSE(Shown(get)) << "collected";
}

// Friend 31 was given to before, so give-all has to leave him out. The later steps use up the
// others until no one remains.
TEST_F(FriendUITest, GiveAllSendsEveryFriendNotGivenToAndARowTurnsToTheSentLook) {
  Sync({Friend(30), Friend(31, true), Friend(32), Friend(33)});
  Open();
  TakeSent();
  const std::string sendAll = std::string(kMain) + "DownContainer/SendAllButton";
  Click(sendAll);
  auto sent = Sent<pb::MsgFriendSendPowerReq>(MSG_FRIEND_SEND_POWER_REQ);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Ids(sent[0].friendid()), (std::vector<std::uint64_t>{30, 32, 33}));
  pb::MsgFriendSendPowerRes res;
  // The reply confirms 30 and 32 but not 33, which keeps his give button in place for the
  // single-row step below.
  for (const std::uint64_t id : {30, 32}) res.add_friendid(id);
  Receive(MSG_FRIEND_SEND_POWER_RES, res);
  Frames(1);
  EXPECT_EQ(hints, std::vector<std::string>{"SendPowerSuccess"});
  const std::string row = std::string(kMain) + "ScrollView/Grid/" + FriendMainWidget::RowName(30) + "/ButtonContainer/";
  EXPECT_FALSE(Shown(row + "GiveButton"));
  EXPECT_TRUE(Shown(row + "GiveStateSprite"));

  // A row's give sends its friend only.
  const std::string give = std::string(kMain) + "ScrollView/Grid/" + FriendMainWidget::RowName(33) + "/ButtonContainer/GiveButton";
  Click(give);
  sent = Sent<pb::MsgFriendSendPowerReq>(MSG_FRIEND_SEND_POWER_REQ);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Ids(sent[0].friendid()), std::vector<std::uint64_t>{33});
  pb::MsgFriendSendPowerRes last;
  last.add_friendid(33);
  Receive(MSG_FRIEND_SEND_POWER_RES, last);
  Frames(1);

  // Everyone given to: the hint, nothing sent, the button usable at once.
  hints.clear();
  Click(sendAll);
  EXPECT_TRUE(Sent<pb::MsgFriendSendPowerReq>(MSG_FRIEND_SEND_POWER_REQ).empty());
  EXPECT_EQ(hints, std::vector<std::string>{"NoOneCanSendPower"});
  EXPECT_TRUE(Button(sendAll)->isEnabled());
}

// Uses ids on both sides of a change in digit count, where an order by plain text would put 1000
// before 999.
TEST_F(FriendUITest, FriendRowsRunInIdOrderAcross999And1000AndShowTheirState) {
  pb::MsgFriendInfo offline = Friend(999);
  offline.set_isonline(false);
  Sync({Friend(1000), offline});
  Open();
  Frames();
  FriendMainUIModule::FriendGrid* grid = ui->GetFriendModule<FriendMainUIModule>()->GetFriendGrid();
  ASSERT_EQ(grid->GetCount(), 2);
  engine::GameObject* first = grid->GetValue(999)->GetGameObject();
  engine::GameObject* second = grid->GetValue(1000)->GetGameObject();
  // Row names are padded with zeros to twenty digits, the length of the largest 64-bit id, so the
  // order by name equals the order by number.
  EXPECT_EQ(first->name(), "00000000000000000999");
  EXPECT_GT(first->transform()->localPosition().y, second->transform()->localPosition().y) << "999 above 1000";
  EXPECT_FALSE(Shown(std::string(kMain) + "NoFriendWidget"));
  EXPECT_EQ(Text(std::string(kMain) + "DownContainer/NumberContainer/ValueLabel"), "2/50");
  const std::string row = std::string(kMain) + "ScrollView/Grid/" + first->name() + "/";
  EXPECT_EQ(Text(row + "NameLabel"), "Friend 999");
  EXPECT_EQ(Text(row + "LvTitleLabel/LvLabel"), "3");
  EXPECT_FALSE(Shown(row + "StatusTitleLabel/OnlineLabel"));
  // The record went offline 7200 seconds before the fixed clock, and 7200 / 3600 gives 2 hours.
  EXPECT_EQ(Text(row + "StatusTitleLabel/OfflineLabel"), "2 h off");
  for (const char* value : {"FriendValue1Label", "FriendValue2Label", "FriendValue3Label"}) {
    EXPECT_FALSE(Shown(row + "IntimacyContainer/" + value)) << "the record carries no friend value";
  }
  const std::string online = std::string(kMain) + "ScrollView/Grid/" + second->name() + "/StatusTitleLabel/";
  EXPECT_TRUE(Shown(online + "OnlineLabel"));
  EXPECT_FALSE(Shown(online + "OfflineLabel"));

  // A friend who left the list loses his row; a full list shows its real count.
  pb::MsgFriendDeleteRes gone;
  gone.set_friendid(999);
  gone.set_style(pb::eFT_Friend);
  Receive(MSG_FRIEND_DELETE_RES, gone);
  Frames(1);
  EXPECT_EQ(grid->GetValue(999), nullptr);
  // One friend, 1000, is left after the removal; 49 new ones bring the list to exactly 50.
  Friends(2000, 49);
  EXPECT_EQ(Text(std::string(kMain) + "DownContainer/NumberContainer/ValueLabel"), "50/50");
}

// The limit is 24 bytes of UTF-8, and the own name is compared with its case. A refused name gives
// a hint and sends nothing.
TEST_F(FriendUITest, TheNameSearchMeasuresBytesAndRefusesTheOwnNameInItsCase) {
  RoleName("Wren");
  Open(Tab::eFTT_Find);
  TakeSent();
  engine::UIInput* input = EngineExtends::GetChildControl<engine::UIInput>(ui->GetParentGO(), std::string(kFind) + "TopContainer/NameInput");
  ASSERT_NE(input, nullptr);
  std::string eight;
  for (int i = 0; i < 8; ++i) eight += "\xE5\x90\x8D";  // eight three-byte characters: 24 bytes
  struct Case {
    std::string name;
    const char* hint;  // none: sent
  };
  // Eight characters of three bytes fill the 24 bytes exactly. One more letter makes 25 and is
  // refused, though that is just nine characters. "wren" passes because it differs from "Wren" in
  // case.
  for (const Case& c : {Case{eight, nullptr}, Case{eight + "a", "NameToLong"}, Case{"", "NameEmpty"}, Case{"Wren", "NameCantUs"},
                        Case{"wren", nullptr}}) {
    SCOPED_TRACE(c.name);
    hints.clear();
    input->SetValue(c.name);
    Click(std::string(kFind) + "TopContainer/SearchButton");
    const auto sent = Sent<pb::MsgFriendSearchOnePlayerReq>(MSG_FRIEND_SEARCH_ONE_PLAYER_REQ);
    if (c.hint == nullptr) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].playername(), c.name);
      EXPECT_TRUE(hints.empty());
      EXPECT_EQ(input->value(), "") << "cleared once sent";
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(hints, std::vector<std::string>{c.hint});
    }
  }

  // The answer: a miss hints its code, a find shows the pop-up, whose request closes it.
  pb::MsgFriendSearchOnePlayerRes miss;
  miss.set_errorcode(pb::eFE_Error_NoThisPlayer);
  hints.clear();
  Receive(MSG_FRIEND_SEARCH_ONE_PLAYER_RES, miss);
  EXPECT_EQ(hints, std::vector<std::string>{"ErrorCode8"});
  pb::MsgFriendSearchOnePlayerRes found;
  found.set_errorcode(pb::eFE_Error_OK);
  *found.mutable_playerinfo() = Player(77, "wren");
  Receive(MSG_FRIEND_SEARCH_ONE_PLAYER_RES, found);
  ASSERT_TRUE(Shown(std::string(kFind) + "SearchOneContainer"));
  EXPECT_EQ(Text(std::string(kFind) + "SearchOneContainer/77/NameLabel"), "wren") << "named after the player";
  ClickIn(ui->GetFriendModule<FriendFindUIModule>()->GetSearchOneContainer()->GetUserWidget()->GetGameObject(),
          "ButtonContainer/ApplyButton");
  const auto asked = Sent<pb::MsgFriendRequestReq>(MSG_FRIEND_REQUEST_REQ);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(Names(asked[0]), std::vector<std::string>{"wren"});
  // The request goes out by name with type 0, and sending it closes the pop-up without waiting for
  // a reply.
  EXPECT_EQ(asked[0].requestinfo(0).type(), 0u);
  EXPECT_FALSE(Shown(std::string(kFind) + "SearchOneContainer"));
}

// The wait counts from the arrival of the last list and must be longer than five seconds; exactly
// five is still refused.
TEST_F(FriendUITest, ANewSuggestionListWaitsMoreThanFiveSeconds) {
  Open(Tab::eFTT_Find);
  Suggest({Player(1000, "Ash"), Player(999, "Birch")});
  TakeSent();
  // Rows by the player id as text: 1000 before 999.
  FriendFindUIModule::FindGrid* grid = ui->GetFriendModule<FriendFindUIModule>()->GetFindGrid();
  ASSERT_EQ(grid->GetCount(), 2);
  // The grid finds a row by the player's name, while the row's object is named after the id, which
  // is what decides the order.
  EXPECT_EQ(grid->GetValue("Ash")->GetGameObject()->name(), "1000");
  const float listTime = FriendMgr::Instance().GetFindUserRefreshTime();
  ASSERT_GT(listTime, 0.0f);
  const std::string refresh = std::string(kFind) + "DownContainer/RefreshButton";
  // Ten steps of 0.5 make 5.0 seconds, right on the limit. The single 0.1 step further down takes
  // it past.
  for (int i = 0; i < 10; ++i) clock.Step(0.5f);
  Click(refresh);
  EXPECT_TRUE(Sent<pb::MsgFriendSearchPlayerListReq>(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ).empty()) << "5.0 seconds";
  EXPECT_EQ(hints, std::vector<std::string>{"RefreshTooQuick"});
  EXPECT_TRUE(Button(refresh)->isEnabled()) << "released at once";
  clock.Step(0.1f);
  Click(refresh);
  EXPECT_EQ(Sent<pb::MsgFriendSearchPlayerListReq>(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ).size(), 1u) << "5.1 seconds";
  // An accepted click keeps the button locked, unlike the refused one above, which freed it at
  // once.
  EXPECT_FALSE(Button(refresh)->isEnabled());
}

// Apply-all names the suggested players in list order, leaves out those who are friends already
// and stops once the friend list would be full.
TEST_F(FriendUITest, ApplyAllPassesOverFriendsAndStopsAtTheListsRoom) {
  Sync({Friend(41, true)});
  Open(Tab::eFTT_Find);
  Suggest({Player(40, "Alder"), Player(41, "Beech"), Player(42, "Cedar")});
  Frames(1);
  TakeSent();
  const std::string all = std::string(kFind) + "DownContainer/ApplyAllButton";
  Click(all);
  auto sent = Sent<pb::MsgFriendRequestReq>(MSG_FRIEND_REQUEST_REQ);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Names(sent[0]), (std::vector<std::string>{"Alder", "Cedar"})) << "the friend in the middle is passed over";
  Receive(MSG_FRIEND_REQUEST_RES, pb::MsgFriendRequestRes());
  Frames(1);

  // Two places left: the first two strangers.
  Friends(100, 47);
  // Friend 41 and the 47 new ones make 48 of 50, so two of these five strangers still fit.
  Suggest({Player(50, "Elm"), Player(51, "Fir"), Player(52, "Gum"), Player(53, "Hazel"), Player(54, "Ivy")});
  Click(all);
  sent = Sent<pb::MsgFriendRequestReq>(MSG_FRIEND_REQUEST_REQ);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Names(sent[0]), (std::vector<std::string>{"Elm", "Fir"}));
  Receive(MSG_FRIEND_REQUEST_RES, pb::MsgFriendRequestRes());
  Frames(1);

  // No one to ask: nothing sent, the button usable at once; a full list hints.
  Suggest({});
  Frames(1);
  EXPECT_TRUE(Shown(std::string(kFind) + "NoPlayerWidget"));
  hints.clear();
  Click(all);
  EXPECT_TRUE(Sent<pb::MsgFriendRequestReq>(MSG_FRIEND_REQUEST_REQ).empty());
  EXPECT_TRUE(hints.empty());
  EXPECT_TRUE(Button(all)->isEnabled());
  // 48 + 2 fills the list. No player is suggested either, yet the hint is about the full list, so
  // that test comes first here; the requests tab tests for an empty list first.
  Friends(200, 2);
  Click(all);
  EXPECT_TRUE(Sent<pb::MsgFriendRequestReq>(MSG_FRIEND_REQUEST_REQ).empty());
  EXPECT_EQ(hints, std::vector<std::string>{"FriendFull"});
  EXPECT_TRUE(Button(all)->isEnabled());
}

// The tutorial points at the highest row that holds a player, wherever the grid has put it.
TEST_F(FriendUITest, TheTopmostSearchRowIsTheHighestRowHoldingAPlayer) {
  Open(Tab::eFTT_Find);
  auto* find = ui->GetFriendModule<FriendFindUIModule>();
  Suggest({Player(40, "Alder"), Player(41, "Beech"), Player(42, "Cedar")});
  Frames(1);
  // Gives an empty name for no row, so the comparison below fails instead of reading through null.
  const auto nameOf = [](const FriendFindWidget* row) { return row != nullptr ? row->GetFriendFindUserInfo()->baseInfo.name() : ""; };
  FriendFindWidget* top = find->GetTopestFindWidget();
  ASSERT_NE(top, nullptr);
  for (FriendFindWidget* row : find->GetFindGrid()->GetValues()) {
    // The grid may keep rows that hold no player; those take no part in the comparison.
    if (row->GetFriendFindUserInfo()) { EXPECT_LE(row->GetGameObject()->transform()->localPosition().y, top->GetGameObject()->transform()->localPosition().y); }
  }
  FriendFindWidget* other = nullptr;
  for (FriendFindWidget* row : find->GetFindGrid()->GetValues()) {
    if (row != top && row->GetFriendFindUserInfo()) other = row;
  }
  ASSERT_NE(other, nullptr);
  engine::Transform* moved = other->GetGameObject()->transform();
  engine::Vector3 pos = moved->localPosition();
  // Puts another row 100 units above the current top one without changing the list, so only a
  // search by position can find it.
  pos.y = top->GetGameObject()->transform()->localPosition().y + 100.0f;
  moved->SetLocalPosition(pos);
  EXPECT_EQ(nameOf(find->GetTopestFindWidget()), nameOf(other)) << "placement, not list order";

  Suggest({});
  Frames(1);
  EXPECT_EQ(find->GetTopestFindWidget(), nullptr) << "no row holds a player";
}

// A reply with one outcome gives a hint for it, success or error. A reply with several stays
// silent but still updates the rows.
TEST_F(FriendUITest, RequestRepliesHintOnlyForOneOutcome) {
  Open(Tab::eFTT_Find);
  Suggest({Player(60, "Juniper"), Player(61, "Larch")});
  Frames(1);
  // Builds a reply from name and result pairs. Result 1 is success; 3 is the refusal whose hint is
  // "ErrorCode3".
  const auto reply = [](std::vector<std::pair<const char*, std::uint32_t>> outcomes) {
    pb::MsgFriendRequestRes res;
    for (const auto& [name, result] : outcomes) {
      pb::MsgFriendRequsetRetInfo* ret = res.add_retinfo();
      ret->mutable_requestinfo()->set_requestname(name);
      ret->mutable_requestinfo()->set_type(0);
      ret->set_result(result);
    }
    Receive(MSG_FRIEND_REQUEST_RES, res);
  };
  struct Case {
    std::vector<std::pair<const char*, std::uint32_t>> outcomes;
    std::vector<std::string> hints;
  };
  // The last case has two successes and expects no hint. It is also the one that answers Larch,
  // whose row is checked after the loop.
  for (const Case& c : {Case{{{"Juniper", 1}}, {"RequestSuccess"}}, Case{{{"Juniper", 3}}, {"ErrorCode3"}},
                        Case{{{"Juniper", 1}, {"Larch", 1}}, {}}}) {
    hints.clear();
    reply(c.outcomes);
    EXPECT_EQ(hints, c.hints) << c.outcomes.size();
  }
  Frames(1);
  EXPECT_TRUE(Shown(std::string(kFind) + "ScrollView/Grid/61/ButtonContainer/ApplyStateSprite")) << "answered";
  EXPECT_FALSE(Shown(std::string(kFind) + "ScrollView/Grid/61/ButtonContainer/ApplyButton"));
}

// Walks the requests tab from empty, through a full friend list, to the last answer. A full list
// blocks accepting but not refusing.
TEST_F(FriendUITest, RequestsAreAnsweredOneOrAllWithTheEmptyTestFirst) {
  Open(Tab::eFTT_Apply);
  TakeSent();
  const std::string accept = std::string(kApply) + "DownContainer/AgressAllButton";
  const std::string refuse = std::string(kApply) + "DownContainer/RefuseAllButton";
  EXPECT_TRUE(Shown(std::string(kApply) + "NoApplyWidget"));
  EXPECT_EQ(Text(std::string(kApply) + "DownContainer/NumberTitleLabel/NumberLabel"), "0");
  // Fills the friend list while no request waits, so both conditions hold and the hints show which
  // is tested first.
  Friends(100, 50);
  Click(accept);
  Click(refuse);
  EXPECT_EQ(hints, (std::vector<std::string>{"NoAcceptPlayer", "NoRejectPlayer"})) << "empty before full";
  EXPECT_TRUE(TakeSent().empty());

  // A full list: accepting hints, refusing still goes.
  Asks({Player(70, "Maple"), Player(71, "Oak"), Player(72, "Pine")});
  Frames(1);
  EXPECT_EQ(Text(std::string(kApply) + "DownContainer/NumberTitleLabel/NumberLabel"), "3");
  EXPECT_EQ(Text(std::string(kApply) + "TopContainer/NumberTitleLabel/NumberLabel"), "50/50");
  hints.clear();
  Click(accept);
  ClickIn(ApplyRow(70), "ButtonContainer/AgressButton");
  EXPECT_EQ(hints, (std::vector<std::string>{"FriendFull", "FriendFull"}));
  EXPECT_TRUE(Sent<pb::MsgFriendResponseReq>(MSG_FRIEND_RESPONSE_REQ).empty());
  ClickIn(ApplyRow(70), "ButtonContainer/RejectButton");
  auto sent = Sent<pb::MsgFriendResponseReq>(MSG_FRIEND_RESPONSE_REQ);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].friendresponseinfo_size(), 1);
  // The refusal was sent but not confirmed, so the row for 70 stays and takes part in the
  // accept-all below.
  EXPECT_FALSE(sent[0].friendresponseinfo(0).isaccepted());

  // One place left: accept-all still asks for all three in one message.
  pb::MsgFriendDeleteRes gone;
  // Takes the list from 50 to 49. That is enough to let accept-all through, and unlike apply-all
  // it does not cut the request to the one free place.
  gone.set_friendid(100);
  gone.set_style(pb::eFT_Friend);
  Receive(MSG_FRIEND_DELETE_RES, gone);
  Click(accept);
  sent = Sent<pb::MsgFriendResponseReq>(MSG_FRIEND_RESPONSE_REQ);
  ASSERT_EQ(sent.size(), 1u);
  std::vector<std::uint64_t> ids;
  for (const auto& a : sent[0].friendresponseinfo()) {
    ids.push_back(a.playerid());
    EXPECT_TRUE(a.isaccepted());
  }
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{70, 71, 72}));

  // Hints for one outcome only; a confirmed answer takes the row away.
  struct Case {
    pb::MsgFriendResponseRes res;
    std::vector<std::string> hints;
    // Rows expected after this reply, counted on from the case before, so the order of the cases
    // matters.
    std::int32_t rowsLeft;
  };
  // Starting from three rows: accepting 70 leaves two; code 6 for 71 keeps its row; refusing 71
  // leaves one; the last reply takes 72 away. That reply has two entries, so it gives no hint, and
  // 99 matches no row.
  for (const Case& c : {Case{Answered({{70, 1}}, true), {"AgressSuccess"}, 2}, Case{Answered({{71, 6}}, true), {"ErrorCode6"}, 2},
                        Case{Answered({{71, 1}}, false), {"RejectSuccess"}, 1}, Case{Answered({{72, 1}, {99, 1}}, true), {}, 0}}) {
    hints.clear();
    Receive(MSG_FRIEND_RESPONSE_RES, c.res);
    Frames(1);
    EXPECT_EQ(hints, c.hints);
    EXPECT_EQ(ui->GetFriendModule<FriendApplyUIModule>()->GetApplyGrid()->GetCount(), c.rowsLeft);
  }
  EXPECT_TRUE(Shown(std::string(kApply) + "NoApplyWidget"));
}

TEST_F(FriendUITest, TheBlackListCountsOverThirtyAndItsRemoveButtonSendsNothing) {
  Open(Tab::eFTT_BlackList);
  TakeSent();
  EXPECT_TRUE(Shown(std::string(kBlack) + "NoBlackListWidget"));
  EXPECT_EQ(Text(std::string(kBlack) + "TopContainer/NumberTitleLabel/NumberLabel"), "0/30");
  // The list type in the record puts this friend on the black list, although it arrives by the
  // same message as ordinary friends.
  Sync({Friend(80, false, false, false, pb::eFT_BlackList)});
  Frames(1);
  EXPECT_FALSE(Shown(std::string(kBlack) + "NoBlackListWidget"));
  EXPECT_EQ(Text(std::string(kBlack) + "TopContainer/NumberTitleLabel/NumberLabel"), "1/30");
  ClickIn(ui->GetFriendModule<FriendBlackListUIModule>()->GetBlackListGrid()->GetValue(80)->GetGameObject(), "ButtonContainer/RemoveButton");
  EXPECT_EQ(hints, std::vector<std::string>{"HaveBlackList"});
  EXPECT_TRUE(TakeSent().empty());

  // A confirmed removal hints whatever its list, also while the window is closed on this tab.
  ui->SetVisible(false, false);
  Frames();
  hints.clear();
  pb::MsgFriendDeleteRes moved;
  // Id 81 was never synced and the style names the friend list, so the hint depends on the reply
  // alone and not on a row being present.
  moved.set_friendid(81);
  moved.set_style(pb::eFT_Friend);
  Receive(MSG_FRIEND_DELETE_RES, moved);
  EXPECT_EQ(hints, std::vector<std::string>{"DeleteSuccess"});
}

// Without a text the tip must not open at all; with one it opens and shows that text unchanged.
TEST_F(FriendUITest, TheTipScreenShowsOnlyAText) {
  FriendSwitchTipUI* tip = FriendSwitchTipUI::Instance();
  ASSERT_NE(tip, nullptr);
  // An empty string and a missing value are treated alike. Both calls come before the frames, so
  // either one opening the tip would be seen below.
  tip->ShowUI(std::string());
  tip->ShowUI(std::nullopt);
  Frames();
  EXPECT_FALSE(tip->IsVisible());
  tip->ShowUI(std::string("Train together"));
  Frames();
  ASSERT_TRUE(tip->IsVisible());
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(tip->GetParentGO(), "Label")->text(), "Train together");
  // The blurred background is itself a button, and clicking it closes the tip.
  EngineExtends::GetChildControl<engine::UIButton>(tip->GetParentGO(), "BackContainer/BlurButton")->onClick.Invoke();
  Frames();
  EXPECT_FALSE(tip->IsVisible());
}

}  // namespace friend_ui_testing
