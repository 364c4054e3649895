// The enter button's checks in their order on the server's clock and the bag's holdings: the
// scene that keeps the player, the ticket (tested first), the window to the whole minute, the
// seconds left before it closes, and the question with nineteen balls or fewer.
#include "modes/hunting/enter/hunting_zone_enter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/scene_config.h"
#include "core/loop/return_main_scene_mgr.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_test_support.h"
#include "modes/hunting/enter/hunting_pos_game_object.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "proto/hunting.pb.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/tools/game_check_tool.h"

namespace hunting_zone_enter_test {

// 2026-01-01 00:00 UTC.
constexpr std::int64_t kMidnight = 1767225600;

// Runs the real button logic over faked surroundings: clock, scene, bag, messages and request
// sender. A test sets these, presses, and compares hints, requests and callback counts.
class HuntingZoneEnterTest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterDialogScreens(UIMgr::Instance());
    DialogTest::SetUp();
    // Each line is a message id, a tab and its text. The hints compared later are the filled-in
    // texts, such as "need Hunting Pass".
    Messages(
        "HuntingZoneUI_NoItem\tneed {0}\nHuntingZoneUI_NoInOpenTime\tclosed\nHuntingZoneUI_NearEndTime\tcloses in {0}\n"
        "HuntingZoneUI_FewBallNumber\tonly {0} balls\nInCantLeaveScene\tstuck in {0}\n");
    Row(300000, eItemType::eIT_HuntingCard)->Name = "Hunting Pass";
    // Two different ball items, so that the ball count has to be summed over the item type.
    Row(100000, eItemType::eIT_Ball);
    Row(100003, eItemType::eIT_Ball);
    ItemMgr::Instance().Init();
    HuntingZoneMgr::Instance().sender = [this](MsgTypes type, const google::protobuf::Message&) { sent.push_back(type); };
    // The scene check reports through its own sink; sending it into the same list lets a case
    // compare all hints at once.
    GameCheckTool::SetHint([this](const std::string& s) { hints.push_back(s); });
    scene = std::make_shared<SceneConfig>();
    scene->ID = 101;
    scene->ShowName = "Town";
    // Hands out the shared scene object, so a case changes the player's scene by writing its ID.
    GameCheckTool::SetSceneQuery([this] { return scene; });
    // The default reply: a stay of 300 seconds in a window from 10:00 to 22:00. Tests change
    // single fields of it.
    res.set_huntingseconds(300);
    res.mutable_begintime()->set_hour(10);
    res.mutable_begintime()->set_minutes(0);
    res.mutable_endtime()->set_hour(22);
    res.mutable_endtime()->set_minutes(0);
    res.set_huntingnumber(0);
  }
  // The sinks, the scene query and the clock source sit in shared singletons, so they are emptied
  // along with the item rows.
  void TearDown() override {
    GameCheckTool::SetSceneQuery({});
    GameCheckTool::SetHint({});
    ServerTimeMgr::Instance().SetClockSource({});
    ItemMgr::Instance().Release();
    ItemConfigMgr::Instance().config.Clear();
    DialogTest::TearDown();
  }
  // The table and the caller share the row, so the ticket can be given its name after it is
  // stored.
  static std::shared_ptr<ItemConfig> Row(std::uint32_t id, eItemType type) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->ItemType = type;
    ItemConfigMgr::Instance().config.Set(id, row);
    return row;
  }
  // The argument is the time of day in seconds; adding it to a midnight makes the date irrelevant
  // to the checks.
  static void At(std::int64_t secondOfDay) {
    ServerTimeMgr::Instance().SetClockSource([secondOfDay] { return LocalClockReading{(kMidnight + secondOfDay) * 1000, 0}; });
  }
  // Counts the callbacks instead of flagging them, so a second call would show. The frames are
  // stepped before a test looks at the result.
  void Press() {
    HuntingZoneEnter::OnEnterHuntingZone(&res, [this] { ++closed; }, [this] { ++reopened; });
    clock.StepFrames(3);
  }
  // The message box may not exist yet, which counts as not asked.
  static bool Asked() {
    MessageBoxUI* box = MessageBoxUI::Instance();
    return box != nullptr && box->IsVisible();
  }

  pb::MsgHuntingFieldDayInfoRes res;
  std::shared_ptr<SceneConfig> scene;
  std::vector<MsgTypes> sent;
  int closed = 0;
  int reopened = 0;
};

// H(21, 59) is 79140, which is 60 seconds before the 22:00 end at 79200.
constexpr std::int64_t H(int hour, int minute, int second = 0) { return hour * 3600 + minute * 60 + second; }

// Each row fails at one check or passes all of them. The row at 23:00 without a ticket would fail
// two, and its hint shows that the ticket is tested before the time.
TEST_F(HuntingZoneEnterTest, TheChecksGoInTheirOrder) {
  struct Case {
    const char* what;
    std::int64_t at;
    std::uint32_t tickets;
    std::uint32_t balls;
    std::int32_t sceneId;
    std::vector<std::string> hints;
    bool asked;
    bool entered;
  };
  const Case cases[] = {
      {"a second before the window", H(9, 59, 59), 1, 30, 101, {"closed"}, false, false},
      {"at its begin", H(10, 0), 1, 30, 101, {}, false, true},
      {"near its end: sixty seconds left of three hundred", H(21, 59), 1, 30, 101, {"closes in 60"}, false, false},
      {"in its last minute past the end time: nothing at all", H(22, 0, 30), 1, 30, 101, {}, false, false},
      {"after it", H(22, 1), 1, 30, 101, {"closed"}, false, false},
      {"no ticket, even outside the window", H(23, 0), 0, 30, 101, {"need Hunting Pass"}, false, false},
      {"nineteen balls ask", H(12, 0), 1, 19, 101, {}, true, false},
      {"twenty balls go at once", H(12, 0), 1, 20, 101, {}, false, true},
      {"a scene that keeps the player", H(12, 0), 1, 30, 271, {"stuck in Town"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hints.clear();
    sent.clear();
    closed = reopened = 0;
    scene->ID = c.sceneId;
    At(c.at);
    // Splits the balls over both items: 30 becomes 15 and 15, 20 becomes 10 and 10. Neither part
    // exceeds the threshold of 19, so entering at once depends on the sum.
    Receive(MSG_ITEM_SYNC, item_test::ItemSync({{300000, c.tickets}, {100000, c.balls / 2}, {100003, c.balls - c.balls / 2}}));
    Press();
    EXPECT_EQ(hints, c.hints);
    EXPECT_EQ(Asked(), c.asked);
    // A request goes out exactly in the cases that enter; a question still open has sent nothing.
    EXPECT_EQ(sent, c.entered ? std::vector<MsgTypes>{MSG_HUNTINGFIELD_ENTER_REQ} : std::vector<MsgTypes>{});
    EXPECT_EQ(closed, c.entered ? 1 : 0);
    // A box left open would make the next case count as asked.
    if (Asked()) MessageBoxUI::Instance()->SetVisible(false, false);
    // Drops the reopening that an entering case has stored, so it does not reach the next one.
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction({});
  }
}

// Three balls are below the threshold, so the press stops at the question and the rest runs from
// the yes button.
TEST_F(HuntingZoneEnterTest, YesToTheQuestionEntersAndTheReturnToTheFieldReopensTheScreen) {
  At(H(12, 0));
  Receive(MSG_ITEM_SYNC, item_test::ItemSync({{300000, 1}, {100000, 3}}));
  Press();
  ASSERT_TRUE(Asked());
  // Nothing may be sent before the answer.
  EXPECT_TRUE(sent.empty());
  auto* yes = EngineExtends::GetChildControl<engine::UIButton>(MessageBoxUI::Instance()->GetParentGO(), "YesButton");
  ASSERT_NE(yes, nullptr);
  yes->onClick.Invoke();
  clock.StepFrames(3);
  EXPECT_EQ(sent, std::vector<MsgTypes>{MSG_HUNTINGFIELD_ENTER_REQ});
  EXPECT_EQ(closed, 1);
  // Entering just stores the reopening; it runs when the return to the main scene is handled, as
  // the next two lines show.
  EXPECT_EQ(reopened, 0);
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  EXPECT_EQ(reopened, 1);
}

TEST_F(HuntingZoneEnterTest, TheWindowCountsToTheWholeMinuteAndAnAbsentWindowIsClosed) {
  struct Case {
    std::int64_t at;
    bool open;
  };
  // 10:00 to 22:00: open from 10:00:00 through 22:00:59.
  for (const Case c : {Case{H(9, 59, 59), false}, Case{H(10, 0), true}, Case{H(22, 0, 59), true}, Case{H(22, 1), false}}) {
    // The end is compared by minute, so 22:00:59 is still inside and 22:01:00 is the first second
    // outside.
    At(c.at);
    EXPECT_EQ(HuntingZoneEnter::IsInTime(&res), c.open) << c.at;
  }
  EXPECT_FALSE(HuntingZoneEnter::IsInTime(nullptr));
  At(H(12, 0));
  Receive(MSG_ITEM_SYNC, item_test::ItemSync({{300000, 1}, {100000, 30}}));
  // Only the begin is removed; a window with one end missing also counts as closed.
  res.clear_begintime();
  EXPECT_FALSE(HuntingZoneEnter::IsInTime(&res));
  // The press has ticket and balls, so the time check alone can refuse it.
  Press();
  EXPECT_EQ(hints, std::vector<std::string>{"closed"});
  EXPECT_TRUE(sent.empty());
  // A window whose end lies before its begin never opens.
  res.mutable_begintime()->set_hour(20);
  res.mutable_begintime()->set_minutes(0);
  res.mutable_endtime()->set_hour(8);
  // 21:00 lies after the begin at 20:00, but its hour is past the end hour 8, so the window stays
  // shut.
  At(H(21, 0));
  EXPECT_FALSE(HuntingZoneEnter::IsInTime(&res));
}

// The limit includes equality: at 21:55:00 exactly 300 seconds are left and the stay fits, a
// second later 299 are left and it does not. At 22:00:30 the window is still open, but -30 seconds
// are left.
TEST_F(HuntingZoneEnterTest, AStayIsLeftWhileTheWindowHoldsTheReplysSecondsBeforeItCloses) {
  struct Case {
    const char* what;
    std::uint32_t endHour;
    std::int64_t at;
    bool stay;
  };
  // The reply's stay is 300 seconds; 24:00 is the end of the day.
  const Case cases[] = {
      {"before the window", 22, H(9, 59, 59), false},
      {"at its begin", 22, H(10, 0), true},
      {"exactly the stay before the end", 22, H(21, 55), true},
      {"a second less", 22, H(21, 55, 1), false},
      {"in the end minute", 22, H(22, 0, 30), false},
      {"a window to midnight, the stay before it", 24, H(23, 55), true},
      {"a window to midnight, in its last minute", 24, H(23, 59, 30), false},
      {"a window to midnight, just after it", 24, H(0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With 24 the end is 86400, so 23:55 leaves 300 seconds and 23:59:30 leaves 30. At 0:00 the
    // begin at 10:00 is what refuses.
    res.mutable_endtime()->set_hour(c.endHour);
    At(c.at);
    EXPECT_EQ(HuntingZoneEnter::LeavesAStay(&res), c.stay);
  }
  EXPECT_FALSE(HuntingZoneEnter::LeavesAStay(nullptr));
  // Midnight of a window open from midnight: the whole day's stay is ahead.
  res.mutable_begintime()->set_hour(0);
  // The end hour is still 24 from the last case, so 86400 seconds are left.
  At(H(0, 0));
  EXPECT_TRUE(HuntingZoneEnter::LeavesAStay(&res));
}

TEST_F(HuntingZoneEnterTest, PetPositionsAreTheSixNamedChildren) {
  engine::GameObject* root = engine::GameObject::Create("HuntingPetPos");
  // The children need exactly these names, since the constructor finds them by name under the
  // root.
  for (int i = 1; i <= 6; ++i) engine::GameObject::Create("PetPos" + std::to_string(i))->transform()->SetParent(root->transform());
  HuntingPosGameObject pos(root);
  // The keys just below and just above the range give null.
  for (std::uint32_t key : {0u, 7u}) EXPECT_EQ(pos.GetPetPosGO(key), nullptr) << key;
  for (std::uint32_t key = 1; key <= 6; ++key) {
    ASSERT_NE(pos.GetPetPosGO(key), nullptr) << key;
    EXPECT_EQ(pos.GetPetPosGO(key)->name(), "PetPos" + std::to_string(key));
  }
  pos.SetVisible(false);
  // SetVisible acts on the parent object itself, so its own active flag is the one to read.
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace hunting_zone_enter_test
