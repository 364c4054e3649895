/*
 * Drives the fight screen's ball list, item bag, line-up row and item tip through their real
 * widgets, with item rows and messages made up by the fixture. A typical test gives the player
 * items with Hold, opens a room with Start, refreshes a list and then invokes a button's event
 * directly. Results are read from the cells, from the battle log and from the commands collected
 * in sent. Layout and opening take effect over frames, so Frames has to run between an action and
 * the checks that depend on it. The managers are singletons, so loops that reuse them clear or
 * measure what the previous case left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/command/fight_send_command_tool.h"
#include "battle/ui/fight_bag_ui.h"
#include "battle/ui/fight_ball_container.h"
#include "battle/ui/fight_bottom_right_container.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_press_tips_ui.h"
#include "battle/ui/fight_select_item_container.h"
#include "battle/ui/fight_top_left_container.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/fight_ui_test_support.h"
#include "config/tables/item_config.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_long_press.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_test_support.h"
#include "ui/dialog/message_box_ui.h"
#include "world/walk/walk_test_support.h"

namespace {

using fight_test::Begin;
using fight_test::Camp;
using fight_test::kWild;
using fight_test::Pet;

// The player's own id: Start places it in the first camp and also hands it to Room.
constexpr std::uint64_t kSelf = 7;

// Holds the loaded fight screen and the list of sent commands for the tests. SetUp registers
// factories and tables before it loads the screen, and TearDown undoes the listener and the item
// manager before the base class cleans up.
class FightBagTest : public fight_ui_test::FightUITest {
 protected:
  void SetUp() override {
    FightUITest::SetUp();
    UIMgr::Instance().RegisterUIType<MessageBoxUI>();
    // The factories go in before FightUI is loaded below. Balls() casts to the concrete container
    // types they make and returns null if a different type is in place.
    FightUIPanelHosts& hosts = FightUIPanelHosts::Instance();
    hosts.topLeft = [](engine::GameObject* go) { return std::make_unique<FightTopLeftContainer>(go); };
    hosts.bottomRight = [](engine::GameObject* go) { return std::make_unique<FightBottomRightContainer>(go); };
    hosts.middleRight = [](engine::GameObject* go) { return std::make_unique<FightMiddleRightContainer>(go); };
    FightCommandPorts::Instance().itemContainer = [](engine::GameObject* go) { return std::make_unique<FightSelectItemContainer>(go); };
    ItemMgr::Instance().Init();
    // Message texts equal their keys, so a test can compare a logged line with the key itself.
    ConfigUtility::FilleConfig<std::string, MessageConfig>(
        Tsv({"Id", "Message", "Message_EN"}, {{"FightInfoUI_UseItem_Fail_1", "FightInfoUI_UseItem_Fail_1", "-"},
                                              {"FightInfoUI_UseItem_Fail_3", "FightInfoUI_UseItem_Fail_3", "-"},
                                              {"FightBagUI_ArenaCantUseItem", "FightBagUI_ArenaCantUseItem", "-"},
                                              {"FightBagUI_PvpLeagueCantUseItem", "FightBagUI_PvpLeagueCantUseItem", "-"}}),
        MessageConfigMgr::Instance().config, "Message");
    // Balls of three ranks, the practice ball, and bag items of every kind the tabs sort.
    Row(100001, eItemType::eIT_Ball, eItemUseType::eIUST_FightUse, eItemRank::eIR_Purple);
    Row(100002, eItemType::eIT_Ball, eItemUseType::eIUST_FightUse, eItemRank::eIR_Blue);
    Row(100003, eItemType::eIT_Ball, eItemUseType::eIUST_FightUse, eItemRank::eIR_Orange);
    Row(100004, eItemType::eIT_Ball, eItemUseType::eIUST_FightUse, eItemRank::eIR_White);
    Row(100005, eItemType::eIT_Ball, eItemUseType::eIUST_FightUse, eItemRank::eIR_Green);
    Row(100006, eItemType::eIT_Ball, eItemUseType::eIUST_FightUse, eItemRank::eIR_Green);
    Row(FightItemUI::kGuideBallId, eItemType::eIT_Ball, eItemUseType::eIUST_FightUse, eItemRank::eIR_White);
    // 1001 and 1008 have the same item type and differ in use type, so 1008 shows that the bag
    // filters on use as well. 1005 has a type that the first tab leaves out by name.
    Row(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, eItemRank::eIR_White);
    Row(1003, eItemType::eIT_HpValueHeal, eItemUseType::eIUST_ForPet, eItemRank::eIR_Green);
    Row(1004, eItemType::eIT_PPValue, eItemUseType::eIUST_ForPetSkill, eItemRank::eIR_White);
    Row(1005, eItemType::eIT_PPAddSkillMax, eItemUseType::eIUST_ForPetSkill, eItemRank::eIR_White);
    Row(1006, eItemType::eIT_Heal, eItemUseType::eIUST_ForPet, eItemRank::eIR_Blue);
    Row(1007, eItemType::eIT_ChangeFightCampStatus, eItemUseType::eIUST_FightUse, eItemRank::eIR_White);
    Row(1008, eItemType::eIT_HpValue, eItemUseType::eIUST_Scene, eItemRank::eIR_White);
    ui = Loaded<FightUI>();
    // Records what would go to the server, in sending order. The lambda holds the fixture's
    // pointer, which is why TearDown clears the event.
    FightSendCommandTool::OnCommandSent().Add([this](const pb::FightUseCommand& c) { sent.push_back(c.command()); });
  }
  // The listener goes first, since it points at this fixture and the event outlives the test.
  void TearDown() override {
    FightSendCommandTool::OnCommandSent().Clear();
    ItemMgr::Instance().Release();
    FightUITest::TearDown();
  }
  // Adds one item row whose name and description are built from the id, so 1001 becomes "Item
  // 1001" and "About 1001" and a label's expected text can be worked out from the id alone.
  static void Row(std::uint32_t id, eItemType type, eItemUseType use, eItemRank rank) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Name = "Item " + std::to_string(id);
    row->ItemType = type;
    row->UseType = use;
    row->Rank = rank;
    row->Description = "About " + std::to_string(id);
    ItemConfigMgr::Instance().config.Set(id, row);
  }
  // Feeds id and count pairs in as an item sync message, the way the game receives them. To be rid
  // of an item held earlier, a test sends it again with a count of 0.
  static void Hold(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& items) {
    ReceiveRecord(MSG_ITEM_SYNC, item_test::ItemSync(items));
  }
  // Begins a battle of the given room type with one pet on either side. Types above 99 get a
  // second player, id 8, as the opponent and the rest get kWild, so 101 is a player battle while 1
  // and 2 are not. Tests that loop over rooms release the room at the end of each pass.
  FightRoom& Start(std::uint32_t type) {
    std::vector<pb::FightPet> pets{Pet(kSelf, 1, 101)};
    const std::uint64_t other = type > 99 ? 8 : kWild;
    pets.push_back(Pet(other, 1, 900, 14));
    FightRoom& room = Room(Begin(type, Camp({{1, kSelf}}, {{1, 1}}), Camp({{1, other}}, {{1, 1}}), pets), kSelf);
    room.Init();
    return room;
  }
  // Looks the list up afresh on each call and gives null when either container is missing or of
  // another type. It needs ui, so it works from the end of SetUp on.
  FightSelectItemContainer* Balls() const {
    auto* bottom = dynamic_cast<FightBottomRightContainer*>(ui->GetBottomRightContainer());
    return bottom != nullptr ? dynamic_cast<FightSelectItemContainer*>(bottom->GetItemContainer()) : nullptr;
  }
  // The cells' object names from left to right after the grid's layout.
  template <class Grid>
  static std::vector<std::string> Names(Grid* grid) {
    std::vector<engine::Transform*> shown;
    for (engine::Transform* child : grid->GetUIGrid()->gameObject()->transform()->children()) {
      // Inactive children are left out, so a cell the grid has switched off does not count as
      // shown.
      if (child->gameObject()->activeSelf()) shown.push_back(child);
    }
    // Sorting by x reads the order the layout produced, which the order of the children need not
    // match. Callers run frames first so that the positions are current.
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->localPosition().x < b->localPosition().x; });
    std::vector<std::string> out;
    for (engine::Transform* t : shown) out.push_back(t->gameObject()->name());
    return out;
  }
  // Flattens the queued batches into one list of texts, oldest batch first as the queue holds
  // them. Without a log the list is empty, so a test that expects a line fails instead of
  // crashing.
  std::vector<std::string> LogTexts() const {
    std::vector<std::string> out;
    if (FightInfoUI* log = FightInfoUI::Instance()) {
      for (const auto& batch : log->GetQueue()) {
        for (const auto& t : batch.showTextList) out.push_back(t.content);
      }
    }
    return out;
  }

  FightUI* ui = nullptr;
  std::vector<pb::FightCommand> sent;
};

// Builds the name a filled cell should carry: rank 3 with id 100002 gives 1300100002. The leading
// billion keeps the names at ten digits for these ranks, so sorting them as text orders by rank
// and then by id. Ids must stay below 100000000 or they would spill into the rank's digit. "Empty"
// sorts after the names because digits come before letters.
std::string Cell(std::uint32_t rank, std::uint32_t id) { return std::to_string(1000000000u + rank * 100000000u + id); }

TEST_F(FightBagTest, TheBallListOrdersByRankThenIdAndPadsToFourWithEmptyCellsLast) {
  // One bag content and the cell names expected from left to right, padding included.
  struct Case {
    const char* what;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> held;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"one kind", {{100004, 2}}, {Cell(1, 100004), "Empty", "Empty", "Empty"}},
      {"a blue before a purple of a lower id", {{100001, 1}, {100002, 1}}, {Cell(3, 100002), Cell(4, 100001), "Empty", "Empty"}},
      {"six kinds, no padding",
       {{100001, 1}, {100002, 1}, {100003, 1}, {100004, 1}, {100005, 1}, {100006, 1}},
       {Cell(1, 100004), Cell(2, 100005), Cell(2, 100006), Cell(3, 100002), Cell(4, 100001), Cell(5, 100003)}},
      {"none held, a potion skipped", {{1001, 3}}, {"Empty", "Empty", "Empty", "Empty"}},
      {"the practice ball hides the others", {{100001, 1}, {FightItemUI::kGuideBallId, 1}, {100002, 4}},
       {Cell(1, FightItemUI::kGuideBallId), "Empty", "Empty", "Empty"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Items from the previous case would stay in the manager, so their counts are set to zero
    // first. The ids are gathered before the sync is sent, so the map is not changed while the
    // loop walks it.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> none;
    for (const auto& [id, info] : ItemMgr::Instance().GetAllItemInfo()) none.emplace_back(id, 0);
    Hold(none);
    Hold(c.held);
    FightSelectItemContainer* list = Balls();
    ASSERT_NE(list, nullptr);
    list->Refresh(eFightItemType::eFIT_Ball);
    // Gives the grid time to place the cells before Names reads their positions.
    Frames(2);
    EXPECT_EQ(Names(list->GetGrid()), c.names);
  }
  // A filled cell shows name and count with its rank's frame; an empty one its empty text.
  FightItemUI* ball = Balls()->GetGrid()->GetValue(FightItemUI::kGuideBallId);
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->GetButton()->isEnabled());
  engine::GameObject* go = ball->GetParentGO();
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(go, "NumberLabel")->text(), "1");
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UISprite>(go, "BgSprite")->spriteName, "djk1");
  EXPECT_FALSE(EngineExtends::FindChildWithPath(go, "EmptyLabel")->activeSelf());
  // Padding cells are keyed downwards from zero, so the first key wraps round to 4294967295, far
  // from the item ids used here.
  FightItemUI* empty = Balls()->GetGrid()->GetValue(0u - 1u);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->GetButton()->isEnabled());
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UISprite>(empty->GetParentGO(), "BgSprite")->spriteName, "WuPin_BeiJing");
}

TEST_F(FightBagTest, ATappedBallCatchesOnlyInAWildBattleWithRoomAndAsksFirstForTheFullmoonOrb) {
  Hold({{100002, 2}, {100003, 1}});
  // One tap: the room type, the ball tapped, the line the log should gain (null for none), and
  // whether a command goes out or a question box opens.
  struct Case {
    std::uint32_t room;
    std::uint32_t ball;
    const char* logged;
    bool sent;
    bool asked;
  };
  // Room types 2 and 101 both refuse with the same line, so being free of other players is not
  // enough to allow a catch. In room type 1 the orange ball opens the question and sends nothing
  // yet, while the blue one is sent at once.
  const Case cases[] = {
      {2, 100002, "FightInfoUI_UseItem_Fail_1", false, false},
      {101, 100002, "FightInfoUI_UseItem_Fail_1", false, false},
      {1, 100003, nullptr, false, true},
      {1, 100002, nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.room) + " " + std::to_string(c.ball));
    sent.clear();
    // The log carries over from case to case, so its length is noted here and the older lines are
    // cut off before comparing.
    const std::size_t before = LogTexts().size();
    // A box left open by the previous case would otherwise be taken for this one's question.
    MessageBoxUI::Instance()->SetVisible(false, false);
    Frames(10);
    Start(c.room);
    Balls()->Refresh(eFightItemType::eFIT_Ball);
    FightItemUI* cell = Balls()->GetGrid()->GetValue(c.ball);
    ASSERT_NE(cell, nullptr);
    cell->GetButton()->onClick.Invoke();
    Frames(10);
    auto log = LogTexts();
    // The queue may have become shorter while frames ran; the minimum keeps the erase within its
    // bounds.
    log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(std::min(before, log.size())));
    if (c.logged != nullptr) {
      EXPECT_EQ(log, std::vector<std::string>{c.logged});
    } else {
      EXPECT_TRUE(log.empty());
    }
    // The guard keeps the cell locked until the next command result, refused or not.
    EXPECT_FALSE(cell->GetButton()->isEnabled());
    // An assertion and not an expectation, because sent[0] is read next and must exist.
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      // The command carries the ball's id in param1 and aims at position 1, where Start put the
      // wild pet.
      EXPECT_EQ(sent[0].commandtype(), 2u);
      EXPECT_EQ(sent[0].param1(), c.ball);
      EXPECT_EQ(sent[0].targetfightposindex(), 1u);
      EXPECT_TRUE(ui->GetBallBackButton()->gameObject()->activeSelf());
      EXPECT_FALSE(ui->IsExcepPetInfoVisible());
    }
    EXPECT_EQ(MessageBoxUI::Instance()->IsVisible(), c.asked);
    FightMgr::Instance().ReleaseFightRoom();
  }
}

TEST_F(FightBagTest, ADraggedCellGivesEachWidgetItsOwnDepthBackWhenTheDragEnds) {
  Hold({{100002, 2}});
  Start(1);
  Balls()->Refresh(eFightItemType::eFIT_Ball);
  FightItemUI* cell = Balls()->GetGrid()->GetValue(100002);
  ASSERT_NE(cell, nullptr);
  auto* icon = EngineExtends::GetChildControl<engine::UISprite>(cell->GetParentGO(), "ItemSprite");
  auto* frame = EngineExtends::GetChildControl<engine::UISprite>(cell->GetParentGO(), "BgSprite");
  // The two depths lie on either side of 100. During the drag 0 rises to 100 and 150 stays, where
  // adding 100 to both would have given 250. Afterwards they must return to 0 and 150, which one
  // remembered depth for the whole cell could not do.
  icon->depth = 0;
  frame->depth = 150;
  Balls()->SetDraggingItem(cell);
  EXPECT_TRUE(Balls()->IsDraggingItem());
  EXPECT_EQ(icon->depth, 100);
  EXPECT_EQ(frame->depth, 150);
  Balls()->onDragEndAction(engine::Vector3());
  EXPECT_FALSE(Balls()->IsDraggingItem());
  EXPECT_EQ(icon->depth, 0);
  EXPECT_EQ(frame->depth, 150);
  EXPECT_EQ(cell->GetParentGO()->transform()->localPosition(), cell->GetDefaultPos());
}

TEST_F(FightBagTest, BagTabsFilterByItemTypeAndTheGridKeepsSixteenCells) {
  // The bag holds more than the tabs may show. 100002 has the same use type as 1007, so it is the
  // item type that keeps the ball out of the tabs.
  Hold({{1001, 2}, {1003, 1}, {1004, 1}, {1005, 1}, {1006, 1}, {1007, 1}, {1008, 1}, {100002, 1}});
  Start(1);
  FightBagUI* bag = Loaded<FightBagUI>();
  bag->SetVisible(true, false);
  Frames(10);
  // Collects the ids in the grid, skipping padding cells because they have no item info. Sorting
  // makes the comparison independent of the order in which the grid returns its cells.
  const auto filled = [&] {
    std::vector<std::uint32_t> ids;
    for (FightBagItemUI* cell : bag->GetGrid()->GetGrid()->GetValues()) {
      if (const auto& info = cell->getFightBagItemWidget()->GetItemInfo()) ids.push_back(info->itemid());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  struct Case {
    eFightBagUITabType tab;
    std::vector<std::uint32_t> ids;
  };
  // 1003 is expected on the first two tabs, since the groups overlap and one item may be listed in
  // both.
  const Case cases[] = {
      {eFightBagUITabType::eFBUITT_HPPP, {1001, 1003, 1004}},
      {eFightBagUITabType::eFBUITT_ResetState, {1003, 1006}},
      {eFightBagUITabType::eFBUITT_FightItem, {1007}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    // Goes through the tab container as a tap would. If the tab is already the current one, the
    // bag does not rebuild, and the list from the opening is what gets checked.
    bag->GetTabs()->onClickTag(c.tab);
    Frames(2);
    EXPECT_EQ(bag->GetTabType(), c.tab);
    EXPECT_EQ(filled(), c.ids);
    // Three, two or one items are topped up with 13, 14 or 15 empty cells, so the count stays the
    // same on the three tabs.
    EXPECT_EQ(bag->GetGrid()->GetGrid()->GetCount(), 16);
    EXPECT_TRUE(bag->GetTabs()->GetTab(c.tab)->IsSelected());
    // The first kept item is selected and described.
    ASSERT_NE(bag->GetSelected(), nullptr);
    EXPECT_TRUE(bag->GetSelected()->IsSelected());
    EXPECT_TRUE(bag->GetDetails()->activeSelf());
    EXPECT_EQ(bag->GetDesLabel()->text(), "About " + std::to_string(bag->GetSelected()->GetItemInfo()->itemid()));
  }
  // The last tab stays for the next opening.
  bag->SetVisible(false, false);
  Frames(10);
  bag->SetVisible(true, false);
  Frames(10);
  EXPECT_EQ(bag->GetTabType(), eFightBagUITabType::eFBUITT_FightItem);
  EXPECT_EQ(filled(), std::vector<std::uint32_t>{1007});
}

TEST_F(FightBagTest, TheBagRefusesInArenaAndPlayerBattlesAndStaysOpen) {
  Hold({{1001, 2}});
  for (const auto& [room, key] : std::vector<std::pair<std::uint32_t, std::string>>{
           {static_cast<std::uint32_t>(eFightRoomType::eFRT_Arena), "FightBagUI_ArenaCantUseItem"},
           {101, "FightBagUI_PvpLeagueCantUseItem"}}) {
    SCOPED_TRACE(key);
    // The log is shared by both passes, so the check is for exactly one line more than before.
    const std::size_t before = LogTexts().size();
    Start(room);
    FightBagUI* bag = Loaded<FightBagUI>();
    bag->SetVisible(true, false);
    Frames(10);
    // Called directly, so the outcome does not depend on whether the button can be pressed.
    bag->OnUseClicked();
    Frames(5);
    const auto log = LogTexts();
    ASSERT_EQ(log.size(), before + 1);
    EXPECT_EQ(log.back(), key);
    // A refusal returns before the call that closes the bag, so the player can still see it.
    EXPECT_TRUE(bag->IsVisible());
    FightMgr::Instance().ReleaseFightRoom();
  }
}

TEST_F(FightBagTest, ALineUpRowShowsOneBallPerPetWithTheFaintedAtHalfBrightness) {
  engine::GameObject* row = EngineExtends::FindChildWithPath(ui->GetParentGO(), "FightInfoContainer1/BallContainer");
  FightBallContainer balls(row);
  // Clears the row first, so that the sprites beyond the fourth are known to be off when they are
  // checked.
  balls.ClearAll();
  for (std::uint32_t i = 1; i <= 4; ++i) balls.SetBall(i, i == 3);
  // Position 9 lies beyond the six sprites; the call must do no harm and light none of them.
  balls.SetBall(9, false);
  for (std::uint32_t i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    engine::UISprite* sprite = balls.GetBall(i);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->gameObject()->activeSelf(), i <= 4);
    // Half brightness is read from the red channel: 0.5 for the third pet, set as fainted, and 1.0
    // for the others.
    if (i <= 4) {
      EXPECT_FLOAT_EQ(sprite->color.r, i == 3 ? 0.5f : 1.0f);
    }
  }
}

}  // namespace

namespace {

TEST_F(FightBagTest, HoldingABallCellShowsItsTipUntilReleased) {
  UIMgr::Instance().RegisterUIType<FightItemPressUI>();
  FightCommandPorts& ports = FightCommandPorts::Instance();
  // The cell reaches the tip through these ports, so the test connects them to the real tip and
  // empties them at the end; otherwise later tests would inherit the hooks.
  ports.showItemPress = [](engine::Vector3 pos, const pb::MsgItemInfo& item) { FightItemPressUI::Instance()->ShowUI(pos, item); };
  ports.hideItemPress = [] { FightItemPressUI::Instance()->SetVisible(false, false); };
  Hold({{100002, 4}});
  Start(1);
  Balls()->Refresh(eFightItemType::eFIT_Ball);
  FightItemUI* cell = Balls()->GetGrid()->GetValue(100002);
  ASSERT_NE(cell, nullptr);
  auto* press = cell->GetParentGO()->GetComponent<engine::UILongPress>();
  ASSERT_NE(press, nullptr);
  // Invokes the long-press event itself, with true for the press and false below for the release,
  // so no real holding time is needed.
  press->onLongPress.Invoke(true, false);
  Frames(20);
  FightItemPressUI* tip = FightItemPressUI::Instance();
  ASSERT_TRUE(tip->IsVisible());
  EXPECT_EQ(tip->GetNameLabel()->text(), "Item 100002");
  EXPECT_EQ(tip->GetNumberLabel()->text(), "4");
  EXPECT_EQ(tip->GetDescLabel()->text(), "About 100002");
  press->onLongPress.Invoke(false, false);
  Frames(20);
  EXPECT_FALSE(tip->IsVisible());
  // The tip grows by a row of 40 for each 38 of description beyond the first.
  for (const auto& [height, rows] : std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {37, 0}, {38, 0}, {76, 1}, {120, 2}}) {
    EXPECT_EQ(FightItemPressUI::ExtraRows(height), rows) << height;
  }
  ports.showItemPress = nullptr;
  ports.hideItemPress = nullptr;
}

}  // namespace
