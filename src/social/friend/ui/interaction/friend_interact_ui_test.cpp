/*
 * Drives the friend training and cultivation screens end to end, with a hand-moved server clock
 * and protobuf messages fed in as if the server had sent them. The fixture registers the screens
 * and starts the managers; its helpers then open a screen, press buttons by layout path and read
 * back what the widgets show. Tests check widget state rather than private members, so a renamed
 * layout node breaks them just as a changed rule does. Visibility changes are mostly followed by a
 * few clock steps before the result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/server_time_mgr.h"
#include "proto/chat.pb.h"
#include "proto/friend.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
#include "social/chat/manager/chat_mgr.h"
#include "social/friend/manager/friend_mgr.h"
#include "social/friend/ui/friend_switch_tip_ui.h"
#include "social/friend/ui/interaction/friend_cultivation_ui.h"
#include "social/friend/ui/interaction/friend_interact_main_ui.h"
#include "social/friend/ui/interaction/friend_interact_result_ui.h"
#include "social/friend/ui/interaction/friend_train_ui.h"
#include "social/friend/ui/interaction/select_friend_ui.h"
#include "social/friend/ui/interaction/up_friend_value_ui.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/ui_mgr.h"
#include "world/player/player_mgr.h"

namespace {

using Lines = std::vector<std::string>;

// Server time in seconds. It sits at namespace scope so that the clock lambda in SetUp can read it
// without a capture. Tests move it forward by hand, and SetUp puts it back to the same start.
std::uint32_t interactNow = 1'800'000'000;

class FriendInteractTest : public DialogTest {
 protected:
  void SetUp() override {
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<FriendInteractMainUI>();
    mgr.RegisterUIType<FriendTrainUI>();
    mgr.RegisterUIType<FriendCultivationUI>();
    mgr.RegisterUIType<SelectFriendUI>();
    mgr.RegisterUIType<UpFriendValueUI>();
    mgr.RegisterUIType<FriendTrainResultUI>();
    mgr.RegisterUIType<FriendCultivationResultUI>();
    mgr.RegisterUIType<FriendSwitchTipUI>();
    DialogTest::SetUp();
    Messages(
        "FriendUI_NameEmpty\tNameEmpty\nFriendUI_NameToLong\tNameToLong\nFriendUI_NameCantUs\tNameCantUs\n"
        "FriendTrainRightContainer_0\ttrain together\nFriendCultivationRightContainer_0\traise together\n");
    interactNow = 1'800'000'000;
    // The long long factor matters: 1,800,000,000 seconds becomes 1,800,000,000,000 milliseconds,
    // far beyond 32 bits. The lambda reads interactNow at every call, so a test that raises it
    // moves the server clock at once.
    ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{.unixMillis = interactNow * 1000LL, .utcOffsetSeconds = 0}; });
    FriendMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    ChatMgr::Instance().Init();
  }
  // Undoes SetUp in reverse: the managers go in the opposite order to their Init, and the clock
  // source is dropped so that later tests don't run on interactNow.
  void TearDown() override {
    ChatMgr::Instance().Release();
    PlayerMgr::Instance().Release();
    FriendMgr::Instance().Release();
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    DialogTest::TearDown();
  }
  // Five steps of 0.1 make half a second by default. A test that waits for something longer has to
  // pass its own count, as the one-second float of the experience label does.
  void Frames(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step(0.1f);
  }
  // Loads the layout before showing it, so panels and paths are ready when the caller looks them
  // up. Reopening in the tests skips this and calls SetVisible directly on the same object.
  template <class T>
  T* Open() {
    T* ui = T::Instance();
    EXPECT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->SetVisible(true, false);
    Frames();
    return ui;
  }
  template <class T>
  void Close(T* ui) {
    ui->SetVisible(false, false);
    Frames();
  }
  static engine::GameObject* At(BaseUI* ui, const std::string& path) { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path, false); }
  // A path that doesn't exist reads as hidden. An expectation of false therefore says nothing
  // about whether the node is there; pair it with a true one elsewhere when the path itself
  // matters.
  static bool Shown(BaseUI* ui, const std::string& path) {
    const engine::GameObject* go = At(ui, path);
    return go != nullptr && go->activeSelf();
  }
  static std::string Text(BaseUI* ui, const std::string& path) {
    const engine::UILabel* l = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path);
    return l == nullptr ? "<none>" : l->text();
  }
  // Fires the button's event directly, without any pointer input, so it also reaches a button that
  // isn't showing; the pet slot test relies on that. A failed ASSERT leaves only this helper, and
  // the calling test runs on.
  static void Click(BaseUI* ui, const std::string& path) {
    engine::UIButton* b = EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), path);
    ASSERT_NE(b, nullptr) << path;
    b->onClick.Invoke();
  }
  // Which tier label shows ("" for none) and its text.
  static std::string Badge(BaseUI* ui, const std::string& prefix) {
    // Appends every tier that shows instead of stopping at the first. Two labels showing at once
    // would give something like "1:12 2:12" run together, which matches no expected value; a
    // friend value of 12 should give just "2:12".
    std::string shown;
    for (int i = 1; i <= 3; ++i) {
      const std::string path = prefix + "IntimacyContainer/FriendValue" + std::to_string(i) + "Label";
      if (Shown(ui, path)) shown += std::to_string(i) + ":" + Text(ui, path);
    }
    return shown;
  }
  // A whisper of `from` to the player; an empty name or text reads "P<from>" and "text <id>".
  static void Whisper(std::uint64_t from, const std::string& id, const std::string& name = "", const std::string& text = "",
                      bool pet = false) {
    pb::MsgTalkMsgSync sync;
    pb::MsgTalkContent* l = sync.add_msgcontents();
    l->set_chatid(id);
    l->set_type(pb::eCCT_Whipser);
    l->set_chattalktype(pet ? pb::eCTT_Pet : pb::eCTT_Txt);
    // Touching the sub-message marks it as present even though its fields stay at their defaults,
    // so the pet line arrives with pet info attached.
    if (pet) l->mutable_msgpetinfo();
    l->set_time(100);
    for (pb::MsgTalkPlayerInfo* p : {l->mutable_srcplayerinfo(), l->mutable_targetplayerinfo()}) {
      // Only the source player carries `from`; the target gets id 0, the same id as targetplayerid
      // below. The name override therefore lands on the sender alone, while the target stays "P0".
      const std::uint64_t who = p == l->mutable_srcplayerinfo() ? from : 0;
      p->set_playerid(who);
      p->set_playername(who == from && !name.empty() ? name : "P" + std::to_string(who));
      p->set_headimage(1);
      p->set_lv(5);
    }
    l->set_talkcontent(text.empty() ? "text " + id : text);
    l->set_targetplayerid(0);
    Receive(MSG_TALK_MSG_SYNC, sync);
  }
  static void RoleName(const std::string& name) {
    pb::MsgPlayerChangeNameRes res;
    res.set_errorcode(0);
    res.set_rolename(name);
    Receive(MSG_PLAYER_CHANGE_NAME_RES, res);
  }
  // Delivers a friend sync. It adds to the known friends and doesn't remove those left out: after
  // {3, 4}, a delete of 3 and then Friends({5}), the dialog lists 4 and 5. Removing one takes a
  // MsgFriendDeleteRes.
  static void Friends(const std::vector<std::uint64_t>& ids) {
    pb::MsgFriendInfoSync sync;
    for (const std::uint64_t id : ids) {
      pb::MsgFriendInfo* f = sync.add_friendinfos();
      f->set_friendid(id);
      f->set_type(pb::eFT_Friend);
      f->set_name("Friend " + std::to_string(id));
      f->set_isonline(true);
      f->set_lv(3);
      f->set_headimage(1);
      f->set_offlinetime(0);
      f->set_havesendpower(false);
      f->set_iscangetpower(false);
      f->set_isgetpower(false);
      f->set_viptype(0);
    }
    Receive(MSG_FRIEND_INFO_SYNC, sync);
  }
};

TEST_F(FriendInteractTest, TheBadgeShowsOneTierByTheFriendValue) {
  UpFriendValueUI* ui = Open<UpFriendValueUI>();
  // Both sides of each tier edge: 1 to 9 is tier one, 10 to 49 tier two, 50 and up tier three.
  // 4000000000 doesn't fit a signed 32-bit integer, so it catches a signed conversion on the way
  // to the label. The closing 0 comes after a shown tier and checks that the label is hidden
  // again.
  const std::vector<std::pair<std::uint32_t, std::string>> cases{
      {0, ""}, {1, "1:1"}, {9, "1:9"}, {10, "2:10"}, {49, "2:49"}, {50, "3:50"}, {4000000000u, "3:4000000000"}, {0, ""}};
  for (const auto& [value, badge] : cases) {
    ui->Refresh(1, value, "Mira", 12);
    EXPECT_EQ(Badge(ui, "FriendWidget/"), badge) << value;
  }
  EXPECT_EQ(Text(ui, "FriendWidget/NameLabel"), "Mira");
  EXPECT_EQ(Text(ui, "FriendWidget/LvTitleLabel/LvLabel"), "12");
  Click(ui, "BgContainer/BlurButton");
  Frames();
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(FriendInteractTest, TheResultScreensBindTheirWidgetsAndCloseOnNext) {
  FriendTrainResultUI* train = Open<FriendTrainResultUI>();
  // A non-null getter means the path given in OnInitUICtrl was found in the layout with a control
  // of the right type.
  EXPECT_NE(train->GetPetSprite(), nullptr);
  EXPECT_NE(train->GetProgressBar(), nullptr);
  EXPECT_NE(train->GetAddAttrLabel(), nullptr);
  FriendCultivationResultUI* cultivation = Open<FriendCultivationResultUI>();
  for (BaseUI* ui : std::vector<BaseUI*>{train, cultivation}) {
    ASSERT_TRUE(ui->IsVisible());
    Click(ui, "NextButton");
    Frames();
    EXPECT_FALSE(ui->IsVisible());
  }
}

TEST_F(FriendInteractTest, TheWindowOpensTrainingAndCultivationAndExploreDoesNothing) {
  FriendInteractMainUI* hub = Open<FriendInteractMainUI>();
  Click(hub, "ExploreButton");
  Frames();
  EXPECT_FALSE(FriendTrainUI::Instance()->IsVisible());
  Click(hub, "TrainButton");
  Frames();
  EXPECT_TRUE(FriendTrainUI::Instance()->IsVisible());
  Click(FriendTrainUI::Instance(), "BackContainer/CloseButton");
  Click(hub, "CultivationButton");
  Frames();
  EXPECT_FALSE(FriendTrainUI::Instance()->IsVisible());
  EXPECT_TRUE(FriendCultivationUI::Instance()->IsVisible());
  // Training was left through its CloseButton; this screen is left through its BlurButton, and the
  // last expectation of the test confirms that it worked.
  Click(FriendCultivationUI::Instance(), "BackContainer/BlurButton");
  Click(hub, "BackContainer/BackButton");
  Frames();
  EXPECT_FALSE(hub->IsVisible());
  EXPECT_FALSE(FriendCultivationUI::Instance()->IsVisible());
}

TEST_F(FriendInteractTest, EveryOpeningShowsTheOwnCardAndEmptiesTheSlotsAndTheFriendCard) {
  // The name has to arrive before the screens open, because the own card is read straight after
  // opening.
  RoleName("Anna");
  // Both screens are opened while the list is built, before the first pass of the loop. The checks
  // on one therefore run with the other possibly still open.
  for (BaseUI* ui : std::vector<BaseUI*>{Open<FriendTrainUI>(), Open<FriendCultivationUI>()}) {
    SCOPED_TRACE(ui->ResourceName());
    EXPECT_EQ(Text(ui, "LeftContainer/PlayerInfoContainer/RoleNameLabel"), "Anna");
    EXPECT_FALSE(Shown(ui, "LeftContainer/PlayerInfoContainer/InviteButton"));
    EXPECT_TRUE(Shown(ui, "LeftContainer/PetInfoContainer/AddPetButton"));
    EXPECT_FALSE(Shown(ui, "LeftContainer/PetInfoContainer/PetButton"));
    EXPECT_TRUE(Shown(ui, "RightContainer/PlayerInfoContainer/InviteButton"));
    EXPECT_FALSE(Shown(ui, "RightContainer/PlayerInfoContainer/RoleNameLabel"));
    EXPECT_FALSE(Shown(ui, "RightContainer/PetInfoContainer/AddPetButton"));
    EXPECT_FALSE(Shown(ui, "MiddleContainer/PetDexInfoContainer/PetDexSprite1"));
    // A friend shown by a later server side is emptied again by the next opening.
    FriendInteractRightContainer right(At(ui, "RightContainer"), "FriendTrainRightContainer_0");
    // This second container is bound to the same sub-tree as the screen's own, so what it writes
    // appears in the screen. The value 12 falls in tier two, hence "2:12".
    right.setPlayerInfo(1, "Bo", 7, 12);
    right.SetPetId(4);
    EXPECT_EQ(Badge(ui, "RightContainer/PlayerInfoContainer/"), "2:12");
    EXPECT_TRUE(Shown(ui, "RightContainer/PetInfoContainer/PetButton"));
    Close(ui);
    // No new load is requested here, so the empty friend card has to come from the opening itself.
    ui->SetVisible(true, false);
    Frames();
    EXPECT_TRUE(Shown(ui, "RightContainer/PlayerInfoContainer/InviteButton"));
    EXPECT_EQ(Badge(ui, "RightContainer/PlayerInfoContainer/"), "");
    EXPECT_FALSE(Shown(ui, "RightContainer/PetInfoContainer/PetButton"));
    Close(ui);
  }
}

TEST_F(FriendInteractTest, TheEncourageCoolDownCountsInServerSecondsAndSurvivesAReopen) {
  FriendTrainUI* ui = Open<FriendTrainUI>();
  // The reference is used across several closes and reopenings below, which relies on the screen
  // keeping the same container object.
  InteractOpetionInfoContainer& op = ui->GetLeft()->GetOpetion();
  const std::string label = "LeftContainer/OpetionInfoContainer/EncourageButton/LeftTimeLabel";
  EXPECT_FALSE(Shown(ui, label));
  Click(ui, "LeftContainer/OpetionInfoContainer/EncourageButton");
  EXPECT_EQ(op.GetEncourageLeftTime(), interactNow + 5);
  op.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_TRUE(Shown(ui, label));
  EXPECT_EQ(Text(ui, label), "00:05");
  // Pressed during the cool-down: the end time stays.
  interactNow += 1;
  Click(ui, "LeftContainer/OpetionInfoContainer/EncourageButton");
  EXPECT_EQ(op.GetEncourageLeftTime(), interactNow + 4);
  // Four seconds remain by now, yet the label still reads "00:05": a minute event doesn't redraw
  // it, only the second event that follows does.
  op.OnTimeEvent(eTimeEventType::eTET_Minute);
  EXPECT_EQ(Text(ui, label), "00:05");
  op.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(Text(ui, label), "00:04");

  Close(ui);
  // With the first press at T the end is T+5. The clock stood at T+1 on closing and is now at T+3,
  // so two seconds are left after reopening.
  interactNow += 2;
  ui->SetVisible(true, false);
  Frames();
  op.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(Text(ui, label), "00:02");
  // A slow frame skipped a second: the label still goes at the end.
  interactNow += 3;
  // The clock is at T+6, one past the end, and no event ever saw exactly zero left. Hiding must
  // test for "at or past the end"; a test for equality would leave the label up.
  op.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_FALSE(Shown(ui, label));
  Click(ui, "LeftContainer/OpetionInfoContainer/EncourageButton");
  EXPECT_EQ(op.GetEncourageLeftTime(), interactNow + 5);
  Close(ui);

  // Ten minutes and more read as minutes and seconds.
  op.setEncourageLeftTime(interactNow + 754);
  ui->SetVisible(true, false);
  Frames();
  op.OnTimeEvent(eTimeEventType::eTET_Second);
  // 754 seconds are 12 times 60 plus 34.
  EXPECT_EQ(Text(ui, label), "12:34");
}

TEST_F(FriendInteractTest, PanelsFollowTheirRulesOnTheTrainingLayout) {
  FriendTrainUI* ui = Open<FriendTrainUI>();
  InteractProgressInfoContainer progress(At(ui, "MiddleContainer/ProgressInfoContainer"), nullptr);
  const std::string finish = "MiddleContainer/ProgressInfoContainer/FinishButton";
  // The finish button shows strictly above 0.999: 0.999f itself keeps it hidden and 0.99901f
  // brings it up. The last value checks that it goes away again when progress falls back.
  for (const auto& [value, shown] : std::vector<std::pair<float, bool>>{{0.5f, false}, {0.999f, false}, {0.99901f, true}, {1.0f, true}, {0.0f, false}}) {
    progress.SetProgress(value);
    EXPECT_EQ(Shown(ui, finish), shown) << value;
  }

  InteractFriendValueContainer notices(At(ui, "RightContainer/FriendValueContainer"));
  const auto rows = [&] {
    std::string s;
    for (int i = 1; i <= 4; ++i) {
      const std::string row = "RightContainer/FriendValueContainer/ScrollView/Table/ContentWidget" + std::to_string(i);
      s += Shown(ui, row) ? Text(ui, row + "/NoticeLabel") : "-";
      s += " ";
    }
    return s;
  };
  notices.Clear();
  // Five notices meet four rows. The empty one still uses up the second row but leaves it hidden,
  // and "e" finds no row left, which gives "a - c d ".
  for (const char* text : {"a", "", "c", "d", "e"}) notices.Add(text);
  EXPECT_EQ(rows(), "a - c d ");
  notices.Clear();
  EXPECT_EQ(rows(), "- - - - ");
  // Landing in the first row shows that Clear rewinds the row position as well as hiding the rows.
  notices.Add("f");
  EXPECT_EQ(rows(), "f - - - ");

  InteractStateInfoContainer state(At(ui, "LeftContainer/StateInfoContainer"));
  state.Refresh(eFriendInteractStateType::eFIST_NONE);
  EXPECT_FALSE(Shown(ui, "LeftContainer/StateInfoContainer"));
  // eFIST_NONE hid the whole container, and refreshing to another state picks the button without
  // showing the container again. The owner has to call SetVisable(true) itself.
  state.Refresh(eFriendInteractStateType::eFIST_Ready);
  EXPECT_FALSE(Shown(ui, "LeftContainer/StateInfoContainer"));
  state.SetVisable(true);
  EXPECT_TRUE(Shown(ui, "LeftContainer/StateInfoContainer/ReadyButton"));
  EXPECT_FALSE(Shown(ui, "LeftContainer/StateInfoContainer/GetBackButton"));
  EXPECT_FALSE(Shown(ui, "LeftContainer/StateInfoContainer/ReadyNowWidget"));

  InteractPetDexInfoContainer dex(At(ui, "MiddleContainer/PetDexInfoContainer"));
  const std::string exp = "MiddleContainer/PetDexInfoContainer/PetDexExpLabel2";
  EXPECT_FALSE(Shown(ui, exp));
  dex.SetPetDex2Exp(42);
  EXPECT_TRUE(Shown(ui, exp));
  EXPECT_EQ(Text(ui, exp), "EXP+42");
  // Fifteen steps make 1.5 seconds, enough for the tween to end and hide the label.
  Frames(15);  // the float lasts a second
  EXPECT_FALSE(Shown(ui, exp));
  dex.SetPetDex2Info(999);  // no such species: nothing changes
  EXPECT_FALSE(Shown(ui, "MiddleContainer/PetDexInfoContainer/PetDexSprite2"));

  int added = 0;
  InteractPetInfoContainer pet(At(ui, "LeftContainer/PetInfoContainer"), [&added] { ++added; });
  // An empty slot forgets the id it is handed: 5 goes in and GetPetCfgId gives 0. Pressing the pet
  // button in that state must not call the callback.
  pet.Refresh(true, true, 5);
  EXPECT_TRUE(Shown(ui, "LeftContainer/PetInfoContainer/AddPetButton"));
  EXPECT_EQ(pet.GetPetCfgId(), 0u);
  Click(ui, "LeftContainer/PetInfoContainer/PetButton");
  EXPECT_EQ(added, 0);
  // With a pet in the slot the add button stays hidden even though _showAdd is true, and the same
  // press now reaches the callback.
  pet.Refresh(false, true, 5);
  EXPECT_FALSE(Shown(ui, "LeftContainer/PetInfoContainer/AddPetButton"));
  Click(ui, "LeftContainer/PetInfoContainer/PetButton");
  EXPECT_EQ(added, 1);
}

TEST_F(FriendInteractTest, TheSelectFriendDialogListsFriendsOnBothTabsAndClosesBeforeTheCallback) {
  Friends({3, 4});
  std::vector<std::string> seen;
  SelectFriendUI* dialog = SelectFriendUI::Instance();
  ASSERT_NE(dialog, nullptr);
  // The callback notes whether the dialog is still visible at the moment it runs. This is how the
  // last line of the test can tell that closing comes before the call.
  dialog->ShowUI([&](const pb::MsgFriendInfo& f) { seen.push_back((dialog->IsVisible() ? "open " : "closed ") + f.name()); },
                 [&](const std::string& name) { seen.push_back("search " + name); });
  Frames();
  ASSERT_TRUE(dialog->IsVisible());
  EXPECT_EQ(dialog->GetCurTab(), eSelectFriendTabType::eSFTT_Friend);
  ASSERT_EQ(dialog->GetGrid()->GetCount(), 2);
  SelectFriendGridItem* row = dialog->GetGrid()->GetValue(4);
  ASSERT_NE(row, nullptr);
  // No friend value reaches the client: the badge stays empty rather than showing a made-up one.
  for (const char* tier : {"IntimacyContainer/FriendValue1Label", "IntimacyContainer/FriendValue2Label", "IntimacyContainer/FriendValue3Label"}) {
    engine::GameObject* label = EngineExtends::FindChildWithPath(row->GetGameObject(), tier, false);
    ASSERT_NE(label, nullptr) << tier;
    EXPECT_FALSE(label->activeSelf()) << tier;
  }

  Click(dialog, "Container/TabContainer/TabButton2");
  EXPECT_EQ(dialog->GetCurTab(), eSelectFriendTabType::eSFTT_Nearby);
  EXPECT_TRUE(Shown(dialog, "Container/TabContainer/TabButton2/SelectedSprite"));
  EXPECT_FALSE(Shown(dialog, "Container/TabContainer/TabButton1/SelectedSprite"));
  // Friend 5 arrives and friend 3 leaves while the second tab is open. The grid isn't refilled by
  // these messages, nor by pressing the current tab, so 3 is still listed until the switch back to
  // the first tab.
  Friends({4, 5});
  pb::MsgFriendDeleteRes gone;
  gone.set_friendid(3);
  gone.set_style(pb::eFT_Friend);
  Receive(MSG_FRIEND_DELETE_RES, gone);
  Click(dialog, "Container/TabContainer/TabButton2");  // the current tab: no refill
  EXPECT_NE(dialog->GetGrid()->GetValue(3), nullptr);
  Click(dialog, "Container/TabContainer/TabButton1");
  EXPECT_EQ(dialog->GetGrid()->GetValue(3), nullptr);
  EXPECT_NE(dialog->GetGrid()->GetValue(5), nullptr);

  RoleName("Anna");
  engine::UIInput* input = EngineExtends::GetChildControl<engine::UIInput>(dialog->GetParentGO(), "Container/DownContainer/NameInput");
  ASSERT_NE(input, nullptr);
  // Eight copies of one three-byte UTF-8 character, 24 bytes in all.
  const std::string eight = "\xe5\xa5\xbd\xe5\xa5\xbd\xe5\xa5\xbd\xe5\xa5\xbd\xe5\xa5\xbd\xe5\xa5\xbd\xe5\xa5\xbd\xe5\xa5\xbd";
  // The length edge fits a limit of 24 bytes: eight three-byte characters or 24 letters pass,
  // while nine characters (27 bytes) or 25 letters are refused. The own name is refused only on an
  // exact match, so "anna" is searched although the player is "Anna".
  const std::vector<std::pair<std::string, std::string>> searches{
      {"", "NameEmpty"}, {eight + "\xe5\xa5\xbd", "NameToLong"}, {std::string(25, 'a'), "NameToLong"}, {"Anna", "NameCantUs"},
      {"anna", "search anna"}, {eight, "search " + eight}, {std::string(24, 'a'), "search " + std::string(24, 'a')}};
  for (const auto& [typed, outcome] : searches) {
    hints.clear();
    seen.clear();
    input->SetValue(typed);
    Click(dialog, "Container/DownContainer/SearchButton");
    const std::vector<std::string> got = hints.empty() ? seen : hints;
    EXPECT_EQ(got, Lines{outcome}) << typed;
    // An accepted search empties the input; a refused one leaves the typed text so the player can
    // correct it.
    EXPECT_EQ(input->value(), hints.empty() ? "" : typed);
  }
  EXPECT_TRUE(dialog->IsVisible());

  seen.clear();
  row = dialog->GetGrid()->GetValue(5);
  ASSERT_NE(row, nullptr);
  EngineExtends::GetChildControl<engine::UIButton>(row->GetGameObject(), "ButtonContainer/InviteButton")->onClick.Invoke();
  EXPECT_EQ(seen, Lines{"closed Friend 5"});
}

TEST_F(FriendInteractTest, TheSelectFriendDialogRefillsItsListOnEveryOpening) {
  Friends({3, 4});
  SelectFriendUI* dialog = SelectFriendUI::Instance();
  ASSERT_NE(dialog, nullptr);
  const auto ids = [&] {
    std::vector<std::uint64_t> out;
    for (const std::uint64_t id : {3u, 4u, 5u}) {
      if (dialog->GetGrid()->GetValue(id) != nullptr) out.push_back(id);
    }
    return out;
  };
  // Null callbacks are fine here because the test only opens the dialog and never invites or
  // searches.
  dialog->ShowUI(nullptr, nullptr);
  Frames();
  EXPECT_EQ(ids(), (std::vector<std::uint64_t>{3, 4}));
  // Closed on the friend tab, a friend leaves and another comes: the next opening shows both changes.
  Close(dialog);
  pb::MsgFriendDeleteRes gone;
  gone.set_friendid(3);
  gone.set_style(pb::eFT_Friend);
  Receive(MSG_FRIEND_DELETE_RES, gone);
  Friends({5});
  dialog->ShowUI(nullptr, nullptr);
  Frames();
  EXPECT_EQ(dialog->GetCurTab(), eSelectFriendTabType::eSFTT_Friend);
  EXPECT_EQ(ids(), (std::vector<std::uint64_t>{4, 5}));
  // Closed on the other tab: the opening goes back to the friend tab, filled afresh.
  Click(dialog, "Container/TabContainer/TabButton2");
  Close(dialog);
  // The message is reused with only the id changed; its style still says friend.
  gone.set_friendid(4);
  Receive(MSG_FRIEND_DELETE_RES, gone);
  dialog->ShowUI(nullptr, nullptr);
  Frames();
  EXPECT_EQ(dialog->GetCurTab(), eSelectFriendTabType::eSFTT_Friend);
  EXPECT_EQ(ids(), (std::vector<std::uint64_t>{5}));
}

TEST_F(FriendInteractTest, InvitingAFriendShowsTheScreensTipAndKeepsTheCardEmpty) {
  Friends({7});
  for (BaseUI* ui : std::vector<BaseUI*>{Open<FriendTrainUI>(), Open<FriendCultivationUI>()}) {
    SCOPED_TRACE(ui->ResourceName());
    Click(ui, "RightContainer/PlayerInfoContainer/InviteButton");
    Frames();
    SelectFriendUI* dialog = SelectFriendUI::Instance();
    ASSERT_TRUE(dialog->IsVisible());
    SelectFriendGridItem* row = dialog->GetGrid()->GetValue(7);
    ASSERT_NE(row, nullptr);
    EngineExtends::GetChildControl<engine::UIButton>(row->GetGameObject(), "ButtonContainer/InviteButton")->onClick.Invoke();
    Frames();
    EXPECT_FALSE(dialog->IsVisible());
    FriendSwitchTipUI* tip = FriendSwitchTipUI::Instance();
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_EQ(Text(tip, "Label"), ui == FriendTrainUI::Instance() ? "train together" : "raise together");
    // Hidden by hand so that the second pass can't mistake this tip for its own.
    tip->SetVisible(false, false);
    EXPECT_TRUE(Shown(ui, "RightContainer/PlayerInfoContainer/InviteButton"));
    Close(ui);
  }
}

TEST_F(FriendInteractTest, TheWhisperPanelFollowsTheFriendsWhispersWhileOpen) {
  FriendTrainUI* ui = Open<FriendTrainUI>();
  InteractChatInfoContainer& chat = ui->GetMiddle()->GetChat();
  const auto rows = [&] {
    std::vector<std::string> out;
    for (InteractChatTabItem* row : chat.GetTable()->GetValues()) {
      out.push_back(EngineExtends::GetChildControl<engine::UILabel>(row->GetGameObject(), "NameLabel")->text() + ": " +
                    EngineExtends::GetChildControl<engine::UILabel>(row->GetGameObject(), "ChatLabel")->text());
    }
    return out;
  };
  ui->GetMiddle()->SetChatUserId(3);
  EXPECT_EQ(chat.GetUserId(), 3u);
  EXPECT_EQ(rows(), Lines{});
  Whisper(4, "a");
  EXPECT_EQ(rows(), Lines{});
  Whisper(3, "b");
  ASSERT_EQ(rows().size(), 1u);
  // Only the name part is compared; how the text is formatted has its own test below.
  EXPECT_EQ(rows()[0].substr(0, 4), "P3: ");
  Close(ui);
  // Closed: no longer followed; the rows and the friend stay.
  Whisper(3, "c");
  EXPECT_EQ(rows().size(), 1u);
  ui->SetVisible(true, false);
  Frames();
  EXPECT_EQ(chat.GetUserId(), 3u);
  Whisper(3, "d");
  // Whisper "c" came while the panel was closed and was not shown then. After "d" there are three
  // rows, so the missed one has been caught up and not lost.
  EXPECT_EQ(rows().size(), 3u);
}

// The rows print what the friend wrote as written: a broken name or text made safe, a text line
// without markup, a pet line with the message table's colour codes read.
TEST_F(FriendInteractTest, TheWhisperRowsShowPlayerTextMadeSafe) {
  Messages("ChatTool_2\t{0}[ffd200]{1}[-]\n");
  FriendTrainUI* ui = Open<FriendTrainUI>();
  InteractChatInfoContainer& chat = ui->GetMiddle()->GetChat();
  ui->GetMiddle()->SetChatUserId(3);
  const auto label = [&](const char* id, const char* path) -> engine::UILabel* {
    InteractChatTabItem* row = chat.GetTable()->GetValue(id);
    return row == nullptr ? nullptr : EngineExtends::GetChildControl<engine::UILabel>(row->GetGameObject(), path);
  };
  Whisper(3, "a", "Bo\xff", "[b]hi\xc3");
  ASSERT_NE(label("a", "ChatLabel"), nullptr);
  // The stray byte is replaced by U+FFFD, whose UTF-8 form is the three bytes expected here. The
  // cut-off lead byte at the end of the chat text gets the same treatment.
  EXPECT_EQ(label("a", "NameLabel")->text(), "Bo\xef\xbf\xbd");
  EXPECT_FALSE(label("a", "ChatLabel")->supportEncoding);
  EXPECT_EQ(label("a", "ChatLabel")->printedText(), "[b]hi\xef\xbf\xbd");
  Whisper(3, "b", "Bo", "[b]hi", true);
  ASSERT_NE(label("b", "ChatLabel"), nullptr);
  EXPECT_TRUE(label("b", "ChatLabel")->supportEncoding);
  // The template's colour codes are consumed because encoding is on, yet the "[b]" the friend
  // typed still prints literally. Player text must be escaped before it goes into the template.
  EXPECT_EQ(label("b", "ChatLabel")->printedText(), "[b]hi");
  Close(ui);
}

}  // namespace
