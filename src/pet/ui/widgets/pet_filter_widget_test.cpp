/*
 * Drives the sort and filter bar through its own buttons and checks the orders, filter answers,
 * arrows and labels that come out. Hand-written id lists check Compare itself; a stable sort
 * through Compare then serves as the yardstick for the keyed list sorts and the grid sort. Tests
 * of kept rows, rank values and fight powers run once so that something is kept, then change a
 * source and run again. Config managers, ports and script hooks are reached through shared
 * instances or static functions, so cases refill tables and clear hooks as they go.
 */
#include "pet/ui/widgets/pet_filter_widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/pet_star_config.h"
#include "engine/core/world.h"
#include "engine/script/hook_slot.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/pet_ports.h"
#include "pet/pet_test_support.h"
#include "pet/ui/pet_attr_classify_ui.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/widgets/pet_sort_key.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/msg_types.h"
#include "proto/rune.pb.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

using pet_widget_test::Pet;
using Order = ePetFilterWidgetSortOrder;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;

// GoogleTest builds a new fixture object per test, so the callback counts start at 0 and the bar
// starts with its first type and direction each time. Tests reach the bar's parts by path below
// bar and the logic through widget.
class PetFilterWidgetTest : public DialogTest {
 protected:
  // The widget comes last because it draws its sort label without waiting for a click: the clicks
  // test reads "Level↓" straight away, so the species tables and the message texts have to be in
  // place before it is built.
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    DialogTest::SetUp();
    pet_widget_test::FillTables();
    Messages(
        "PetFilterWidget_2\tLevel\nPetRarity3\tRarity\nPetFilterWidget_4\tStars\nPetFilterWidget_5\tDegree\n"
        "Achievement_Tab_35\tPower\nPetFilterWidget_7\tAll\nPetFilterWidget_8\tSome\n");
    bar = pet_widget_test::Part("PetFilterWidget", uiRoot);
    // Both callbacks only count. A test can thus tell one call from two, and a change that must
    // stay silent, such as Reset for the sort, from one that reports.
    widget = std::make_unique<PetFilterWidget>(bar, [this] { ++sorted; }, [this] { ++filtered; });
  }
  // Looks the path up from the bar's root on each call and invokes the button's handler directly,
  // with no pointer input involved. ASSERT_NE returns from this helper alone; the calling test
  // goes on with its next statement.
  void Click(const std::string& path) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(bar, path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
  // Reaches a state the way a player does. A click on another type selects it descending and a
  // click on the current type flips it, so going from level descending to stars ascending takes
  // two clicks. Ask for a direction of Asc or Desc: clicks never lead to None. Each click also
  // raises the sorted count.
  void SortBy(std::int32_t type, Order order) {
    while (widget->GetSortType() != type || widget->GetSortOrder() != order) {
      Click("SortTitleLabel/Container/SortButton" + std::to_string(type));
    }
  }
  // The ids in the order the widget sorts them.
  std::vector<std::uint64_t> Sorted(std::vector<PetPtr> pets) const {
    // The list is a copy, so the caller's order stays as it was. Stable sorting matters where
    // Compare gives 0, that is for the same value and the same id: such records keep the order in
    // which they were passed.
    std::stable_sort(pets.begin(), pets.end(), [&](const PetPtr& a, const PetPtr& b) { return widget->Compare(*a, *b) < 0; });
    std::vector<std::uint64_t> ids;
    for (const PetPtr& p : pets) ids.push_back(p->petobjid());
    return ids;
  }
  // One character per type button, in type order: v for the descending arrow, ^ for the ascending
  // one, a dot for neither and ? should both show at once. Stars ascending with the rest blank
  // reads "..^..".
  std::string Arrows() const {
    std::string out;
    // Sort types count from 1, so type t ends up at index t - 1 of the string.
    for (std::int32_t t = 1; t <= PetFilterWidget::kSortTypeCount; ++t) {
      PetFilterWidgetSortButton* b = widget->GetSortButton(t);
      const bool down = EngineExtends::FindChildWithPath(b->GetGameObject(), "ButtonSprite1")->activeSelf();
      const bool up = EngineExtends::FindChildWithPath(b->GetGameObject(), "ButtonSprite2")->activeSelf();
      out += down ? (up ? '?' : 'v') : (up ? '^' : '.');
    }
    return out;
  }

  engine::GameObject* bar = nullptr;
  std::unique_ptr<PetFilterWidget> widget;
  int sorted = 0;
  int filtered = 0;
};

TEST_F(PetFilterWidgetTest, EachSortTypeOrdersByItsValueAndBreaksTiesByInstanceIdInTheSameDirection) {
  // Rank: 2 is a rank-5 myth, 3 rank 5, 4 rank 4, 1 rank 2; an unknown species ranks lowest.
  auto withDegree = [](PetPtr p, std::uint32_t d) {
    p->set_degree(d);
    return p;
  };
  // The arguments of Pet are id, species, level and stars; the degree is set on top. Values repeat
  // on purpose: 11 and 12 share level 50, 10 and 12 share 12 stars, 11 and 13 share degree 4, and
  // 11 and 14 share a species, so each type has at least one tie for the ids to settle.
  const std::vector<PetPtr> pets{withDegree(Pet(10, 1, 91, 12), 1), withDegree(Pet(11, 3, 50, 3), 4),
                                 withDegree(Pet(12, 2, 50, 12), 0), withDegree(Pet(13, 4, 9, 3), 4),
                                 withDegree(Pet(14, 3, 100, 1), 2), withDegree(Pet(15, 99, 10, 2), 0)};
  // Level descending traced: 14 at 100, 10 at 91, 12 and 11 both at 50 with the higher id first,
  // 15 at 10, 13 at 9. Ascending is the exact reverse because the tie rule turns with the
  // direction; with ties fixed to the higher id first it would start 13, 15, 12, 11 instead.
  const struct {
    std::int32_t type;
    Order order;
    std::vector<std::uint64_t> ids;
  } cases[] = {
      {1, Order::ePFWSO_Desc, {14, 10, 12, 11, 15, 13}},
      {1, Order::ePFWSO_Asc, {13, 15, 11, 12, 10, 14}},
      {2, Order::ePFWSO_Desc, {12, 14, 11, 13, 10, 15}},
      {2, Order::ePFWSO_Asc, {15, 10, 13, 11, 14, 12}},
      {3, Order::ePFWSO_Desc, {12, 10, 13, 11, 15, 14}},
      {3, Order::ePFWSO_Asc, {14, 15, 11, 13, 10, 12}},
      {4, Order::ePFWSO_Desc, {13, 11, 14, 10, 15, 12}},
      {4, Order::ePFWSO_Asc, {12, 15, 10, 14, 11, 13}},
  };
  for (const auto& c : cases) {
    SortBy(c.type, c.order);
    EXPECT_EQ(Sorted(pets), c.ids) << "type " << c.type << " order " << static_cast<int>(c.order);
    // The keyed sort of whole lists agrees with the pairwise one.
    std::vector<PetPtr> keyed = pets;
    // SortPets reorders the vector it is given, hence the copy: pets must reach the next case in
    // its first order.
    widget->SortPets(keyed);
    std::vector<std::uint64_t> ids;
    for (const PetPtr& p : keyed) ids.push_back(p->petobjid());
    EXPECT_EQ(ids, c.ids) << "keyed, type " << c.type;
  }
  // Fight power grows with the level here; equal records fall back to the id.
  pet_test::FillConstants(pet_test::MathConstants());
  SortBy(5, Order::ePFWSO_Desc);
  const auto fighter = [](std::uint64_t id, std::uint32_t level) {
    auto pet = std::make_shared<pb::MsgPetInfo>(pet_test::Pet(id, 1));
    pet->set_level(level);
    return pet;
  };
  // Levels 10, 90, 50 and 50 for ids 1 to 4. Descending power gives 2 first and 1 last, and the
  // equal pair 3 and 4 goes higher id first.
  const std::vector<PetPtr> fighters{fighter(1, 10), fighter(2, 90), fighter(3, 50), fighter(4, 50)};
  // Guards the premise. If the constants made power independent of level, the order would fall
  // back to ids alone and give 4, 3, 2, 1, and the failure below would look like a sorting error.
  ASSERT_GT(PetMath::GetPetFightPower(fighters[1].get()), PetMath::GetPetFightPower(fighters[2].get()));
  EXPECT_EQ(Sorted(fighters), (std::vector<std::uint64_t>{2, 4, 3, 1}));
  std::vector<PetPtr> keyed = fighters;
  widget->SortPets(keyed);
  EXPECT_EQ(keyed[0]->petobjid(), 2u);
  EXPECT_EQ(keyed[1]->petobjid(), 4u);
}

// The steps of the table build on each other: each row starts from the type and direction the row
// before left behind.
TEST_F(PetFilterWidgetTest, ClicksChooseTypeAndDirectionAndRedrawArrowsAndLabel) {
  EXPECT_EQ(widget->GetSortLabel()->text(), "Level↓");
  EXPECT_EQ(Arrows(), "v....");
  // The path "SortButton" directly below the bar is the direction button: it flips stars from
  // descending to ascending without touching the type. The last row shows that a newly chosen type
  // starts descending even when the type before it was ascending.
  const struct {
    const char* path;
    std::int32_t type;
    Order order;
    const char* arrows;
    const char* label;
  } clicks[] = {
      {"SortTitleLabel/Container/SortButton1", 1, Order::ePFWSO_Asc, "^....", "Level↑"},
      {"SortTitleLabel/Container/SortButton1", 1, Order::ePFWSO_Desc, "v....", "Level↓"},
      {"SortTitleLabel/Container/SortButton3", 3, Order::ePFWSO_Desc, "..v..", "Stars↓"},
      {"SortButton", 3, Order::ePFWSO_Asc, "..^..", "Stars↑"},
      {"SortTitleLabel/Container/SortButton5", 5, Order::ePFWSO_Desc, "....v", "Power↓"},
  };
  int calls = 0;
  for (const auto& c : clicks) {
    // Opens the drop-down anew for each row, since every choice in the table closes it, the
    // direction button included.
    Click("SortTitleLabel/SortButton");
    EXPECT_TRUE(EngineExtends::FindChildWithPath(bar, "SortTitleLabel/Container")->activeSelf());
    Click(c.path);
    EXPECT_EQ(widget->GetSortType(), c.type) << c.path;
    EXPECT_EQ(widget->GetSortOrder(), c.order) << c.path;
    EXPECT_EQ(Arrows(), c.arrows) << c.path;
    EXPECT_EQ(widget->GetSortLabel()->text(), c.label) << c.path;
    EXPECT_FALSE(EngineExtends::FindChildWithPath(bar, "SortTitleLabel/Container")->activeSelf());
    // Exactly one callback per choice. Opening the drop-down must not count, or the number would
    // run ahead by one per row.
    EXPECT_EQ(sorted, ++calls);
  }
  // The title button closes without a change; Reset keeps the sort.
  Click("SortTitleLabel/SortButton");
  Click("SortTitleLabel/Container/TitleButton1");
  EXPECT_FALSE(EngineExtends::FindChildWithPath(bar, "SortTitleLabel/Container")->activeSelf());
  widget->Reset();
  EXPECT_EQ(widget->GetSortType(), 5);
  // Neither closing through the title button nor Reset may call the sort callback: a screen would
  // redraw for an order that has not changed.
  EXPECT_EQ(sorted, calls);
  // None is not reachable by clicks, so this start of the cycle is checked on the tool directly.
  EXPECT_EQ(PetFilterWidgetSortOrderTool::NextOrder(Order::ePFWSO_None), Order::ePFWSO_Desc);
}

// Both overloads of Filter are used here: the one taking a species row for emberkit and skyfin,
// and the one taking a record, which has to find the row first.
TEST_F(PetFilterWidgetTest, FilterPassesARankAndEitherAttributeAndTheLabelTellsANarrowedFilter) {
  const PetConfig* emberkit = PetConfigMgr::Instance().GetConfig(1);  // fire, rank 2
  const PetConfig* skyfin = PetConfigMgr::Instance().GetConfig(2);    // water and flying, rank 5
  EXPECT_TRUE(widget->Filter(emberkit));
  EXPECT_EQ(widget->GetFilterLabel()->text(), "All");
  // Opening the pop-up hands it the bar's shared lists. The edit that follows assigns to the
  // vector behind the pointer rather than replacing the pointer; a new list put in its place would
  // be unknown to the other holder.
  Click("ClassifyLabel/SortButton");
  ASSERT_TRUE(PetAttrClassifyUI::Instance()->IsVisible());
  // The pop-up edits the bar's own lists; only flying passes.
  *widget->GetFilterAttributeTypes() = {ePetAttributeType::ePAT_Flying};
  // Confirms the pop-up. The filter callback and the label both follow from this click, which is
  // why they are checked after it and not after the edit.
  EngineExtends::FindChildWithPath(PetAttrClassifyUI::Instance()->GetParentGO(), "BlackMasking/NextButton")
      ->GetComponent<engine::UIButton>()
      ->onClick.Invoke();
  EXPECT_EQ(filtered, 1);
  EXPECT_EQ(widget->GetFilterLabel()->text(), "Some");
  // Skyfin passes on its second attribute: its first, water, is no longer in the list, but flying
  // is. Emberkit has fire alone and fails.
  EXPECT_TRUE(widget->Filter(skyfin));
  EXPECT_FALSE(widget->Filter(emberkit));
  // Species 99 has no row in the tables, so the record fails whatever the lists hold.
  EXPECT_FALSE(widget->Filter(Pet(1, 99).get()));
  *widget->GetFilterAttributeTypes() = PetAttrClassifyUI::GetAllPetAttributeTypes();
  // Narrows the other list. With all attributes allowed again, skyfin now fails on its rank alone,
  // which shows that rank and attribute must both pass.
  std::erase(*widget->GetFilterPetRanks(), ePetRank::ePR_Orange);
  EXPECT_FALSE(widget->Filter(skyfin));
  EXPECT_TRUE(widget->Filter(Pet(1, 1).get()));
  widget->Reset();
  EXPECT_EQ(widget->GetFilterLabel()->text(), "All");
  EXPECT_TRUE(widget->Filter(skyfin));
}

// The bar finds species rows through entries it keeps between calls: every way the table or a row
// changes after a first filter is followed.
TEST_F(PetFilterWidgetTest, FilterFollowsTheSpeciesRowHoweverTheTableChanges) {
  using Table = decltype(PetConfigMgr::Instance().config);
  // Returns a copy of row 1 with its attribute changed. Editing the table's own row here would
  // make the change before the case under test does.
  const auto flying = [] {
    auto row = std::make_shared<PetConfig>(*PetConfigMgr::Instance().GetConfig(1));
    row->Type = {ePetAttributeType::ePAT_Flying};
    return row;
  };
  // The changes are plain function pointers, so their lambdas capture nothing and get the table
  // and the new row as arguments. Adding ids 10 to 39 is the one case that must leave the answer
  // false: the table grows and may move its entries, but row 1 is still fire.
  const struct {
    const char* what;
    void (*change)(Table&, const std::shared_ptr<PetConfig>&);
    bool passes;
  } cases[] = {
      {"row set anew", [](Table& t, const std::shared_ptr<PetConfig>& r) { t.Set(1, r); }, true},
      {"row put through the table's reference", [](Table& t, const std::shared_ptr<PetConfig>& r) { *t.Find(1) = r; }, true},
      {"row edited in place", [](Table& t, const std::shared_ptr<PetConfig>&) { (*t.Find(1))->Type = {ePetAttributeType::ePAT_Flying}; }, true},
      {"other rows added", [](Table& t, const std::shared_ptr<PetConfig>& r) { for (std::int32_t id = 10; id < 40; ++id) t.Set(id, r); }, false},
      {"table made anew", [](Table& t, const std::shared_ptr<PetConfig>& r) { t = Table(); t.Set(1, r); }, true},
  };
  const PetPtr emberkit = Pet(1, 1);
  for (const auto& c : cases) {
    // Puts row 1 back to fire, since the case before may have replaced it, edited it or rebuilt
    // the whole table.
    pet_widget_test::FillTables();
    *widget->GetFilterAttributeTypes() = {ePetAttributeType::ePAT_Flying};
    // This first call does more than check the start: it makes the bar find and keep the entry of
    // row 1. Without it the change would come before anything was kept, and the case would not
    // show whether a kept entry is followed.
    ASSERT_FALSE(widget->Filter(emberkit.get())) << c.what;
    c.change(PetConfigMgr::Instance().config, flying());
    EXPECT_EQ(widget->Filter(emberkit.get()), c.passes) << c.what;
  }
  // A removed row no longer passes, an absent one passes once added.
  pet_widget_test::FillTables();
  *widget->GetFilterAttributeTypes() = {ePetAttributeType::ePAT_Flying, ePetAttributeType::ePAT_Fire};
  ASSERT_TRUE(widget->Filter(emberkit.get()));
  // The kept entry now refers to a row that has left the table, so the bar has to notice the
  // removal rather than read through the old entry.
  PetConfigMgr::Instance().config.Remove(1);
  EXPECT_FALSE(widget->Filter(emberkit.get()));
  const PetPtr stray = Pet(2, 77);
  // Species 77 is looked up while it has no row. That miss must not be remembered once the row
  // below is added; the copy of row 2 then passes through its flying attribute.
  EXPECT_FALSE(widget->Filter(stray.get()));
  PetConfigMgr::Instance().config.Set(77, std::make_shared<PetConfig>(*PetConfigMgr::Instance().GetConfig(2)));
  EXPECT_TRUE(widget->Filter(stray.get()));
  // A script replacing the row's filter or the lookup (here: no row) is asked from the first record on.
  struct Answer : engine::script::IHookTarget {
    explicit Answer(engine::script::Value v) : value(std::move(v)) {}
    engine::script::Value Call(std::span<const engine::script::Value>) override { return value; }
    engine::script::Value value;
  };
  // Stray passed a moment ago, so its row is already kept. A false now proves that the bar tests
  // for a script before it trusts the kept row.
  ASSERT_TRUE(engine::script::HookRegistry::Fill("PetFilterWidget", "__Hotfix_Filter_0", std::make_shared<Answer>(false)));
  EXPECT_FALSE(widget->Filter(stray.get()));
  // Takes the first replacement out before the second goes in. With both filled, a false could
  // come from either one and the lookup would not be tested by itself.
  engine::script::HookRegistry::ClearAll();
  ASSERT_TRUE(widget->Filter(stray.get()));
  ASSERT_TRUE(engine::script::HookRegistry::Fill("PetConfigMgr", "__Hotfix_GetConfig", std::make_shared<Answer>(nullptr)));
  EXPECT_FALSE(widget->Filter(stray.get()));
  engine::script::HookRegistry::ClearAll();
}

// The rank values are kept between sorts: each change of the species or myth table, and a script
// replacing the lookup, shows in the next comparison; a change elsewhere leaves the order.
TEST_F(PetFilterWidgetTest, RankOrderFollowsTheSpeciesAndMythTablesHoweverTheyChange) {
  using Table = decltype(PetConfigMgr::Instance().config);
  // Reads the row from the table at the time of the call and returns a raised copy, so it has to
  // run while that row still exists.
  const auto orange = [](std::int32_t id) {
    auto row = std::make_shared<PetConfig>(*PetConfigMgr::Instance().GetConfig(id));
    row->Rank = ePetRank::ePR_Orange;
    return row;
  };
  struct Answer : engine::script::IHookTarget {
    engine::script::Value Call(std::span<const engine::script::Value>) override { return engine::script::Value(nullptr); }
  };
  // 20: orange myth, 21: orange, 22: purple, 23: green.
  const std::vector<PetPtr> pets{Pet(20, 2), Pet(21, 3), Pet(22, 4), Pet(23, 1)};
  // Ties explain the lists. Row 1 turned orange makes 23 equal to 21, and descending ids put 23
  // first. A myth entry for species 3 lifts 21 level with 20; removing the one for species 2 drops
  // 20 level with 21; both give 21, 20. With a null lookup for all species the values are equal
  // and the ids alone decide: 23, 22, 21, 20.
  const struct {
    const char* what;
    void (*change)(const std::function<std::shared_ptr<PetConfig>(std::int32_t)>&);
    std::vector<std::uint64_t> ids;
  } cases[] = {
      {"another table changed",
       [](const auto&) { PetAdvancedConfigMgr::Instance().config.Set(9, std::make_shared<PetAdvancedConfig>()); },
       {20, 21, 22, 23}},
      {"row set anew", [](const auto& up) { PetConfigMgr::Instance().config.Set(1, up(1)); }, {20, 23, 21, 22}},
      {"myth added", [](const auto&) { PetMythConfigMgr::Instance().config.Set(3, std::make_shared<PetMythConfig>()); },
       {21, 20, 22, 23}},
      {"myth removed", [](const auto&) { PetMythConfigMgr::Instance().config.Remove(2); }, {21, 20, 22, 23}},
      {"table made anew",
       [](const auto& up) {
         // The raised row is fetched before the table is emptied, as it is copied from that table.
         // Afterwards species 4 alone has a row, so 22 leads and the three pets without a row
         // follow by descending id.
         auto row = up(4);
         PetConfigMgr::Instance().config = Table();
         PetConfigMgr::Instance().config.Set(4, row);
       },
       {22, 23, 21, 20}},
      {"lookup replaced by a script",
       [](const auto&) {
         ASSERT_TRUE(engine::script::HookRegistry::Fill("PetConfigMgr", "__Hotfix_GetConfig", std::make_shared<Answer>()));
       },
       {23, 22, 21, 20}},
  };
  SortBy(2, Order::ePFWSO_Desc);
  for (const auto& c : cases) {
    pet_widget_test::FillTables();
    // Checks the start and also fills the kept rank values that the change must then invalidate.
    // The expected order is the opposite of what ids alone would give, so a lost rank comparison
    // cannot pass unnoticed.
    ASSERT_EQ(Sorted(pets), (std::vector<std::uint64_t>{20, 21, 22, 23})) << c.what;
    c.change(orange);
    EXPECT_EQ(Sorted(pets), c.ids) << c.what;
    std::vector<PetPtr> keyed = pets;
    widget->SortPets(keyed);
    std::vector<std::uint64_t> ids;
    for (const PetPtr& p : keyed) ids.push_back(p->petobjid());
    EXPECT_EQ(ids, c.ids) << "keyed, " << c.what;
    // The last case leaves the lookup replaced. Clearing comes after the keyed sort, because both
    // sorts of a case must see the script.
    engine::script::HookRegistry::ClearAll();
  }
}

// Adds each worn rune's main stat of the value type times a factor, with a stamp that follows it.
class MainStatRunes final : public IPetRunePort {
 public:
  // Sums in float and truncates once at the end, after the factor. A speed rune of 5000 thus adds
  // 5000 with factor 1 and nothing with factor 0; a rune whose main stat is of another type is
  // skipped.
  std::uint32_t AddPetAttrValue(ePetValueType type, std::uint32_t,
                                const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& runes) override {
    float sum = 0.0f;
    for (const pb::MsgRuneDataInfo& rune : runes) {
      if (rune.mainstats().statstype() == static_cast<std::uint32_t>(type)) sum += rune.mainstats().statsvalue();
    }
    return PetMath::Trunc(sum * factor);
  }
  void AddOrRead(const std::string&) override {}
  // Tells the holder of kept powers whether runes now count differently. The stamp is a plain
  // field that does not move when factor is assigned, so a test has to change both together.
  std::optional<std::uint64_t> Changes() const override { return stamp; }

  float factor = 1.0f;
  std::uint64_t stamp = 1;
};

// The store's records sort by the fight power it keeps beside them, worked out once: each push that
// changes a pet, a script replacing the maths and a table reload show in the next sort, pair by
// pair and keyed alike, and the kept value is the one the maths gives.
TEST_F(PetFilterWidgetTest, HeldPetsSortByTheirNewFightPowerAfterAPushChangesThem) {
  pet_test::FillConstants(pet_test::MathConstants());
  const auto runes = std::make_shared<MainStatRunes>();
  // The port must be in place before the first push, so that the fight powers kept from then on
  // include the runes' share.
  PetPorts::Instance().rune = runes;
  PetMgr& store = PetMgr::Instance();
  store.Init();
  const auto fighter = [](std::uint64_t id, std::uint32_t level) {
    pb::MsgPetInfo pet = pet_test::Pet(id, 1);
    pet.set_level(level);
    return pet;
  };
  Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({{1, fighter(31, 10)}, {2, fighter(32, 50)}, {3, fighter(33, 30)}}));
  struct Answer : engine::script::IHookTarget {
    engine::script::Value Call(std::span<const engine::script::Value>) override { return engine::script::Value(7u); }
  };
  // The cases run on one store and add up: the level 90 from the second case is still there in the
  // last. By level alone the order from then on is 31 at 90, 32 at 50, 33 at 30; the rune moves 33
  // to the front and the script makes all three equal, which leaves descending ids.
  const struct {
    const char* what;
    // std::function rather than a function pointer, because some of these changes capture the
    // test's helpers and the rune port.
    std::function<void()> change;
    std::vector<std::uint64_t> ids;
  } cases[] = {
      {"as pushed", [] {}, {32, 33, 31}},
      {"a bag push raises 31 to level 90", [&] { Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({{1, fighter(31, 90)}})); },
       {31, 32, 33}},
      {"33 wears a speed rune through the rune push",
       [] {
         pb::MsgPetRuneSync sync;
         sync.mutable_petposinfo()->set_container(ePCT_BagContainer);
         // Position 3 is the bag position pet 33 was pushed at; the rune push names its pet by
         // container and position.
         sync.mutable_petposinfo()->set_posindex(3);
         sync.set_runepos(0);
         pb::MsgRuneDataInfo* rune = sync.mutable_runedata();
         rune->set_runeid("swift");
         rune->set_pos(1);
         rune->set_groupid(33);
         rune->mutable_mainstats()->set_statstype(static_cast<std::uint32_t>(ePetValueType::ePVT_Speed));
         rune->mutable_mainstats()->set_statsvalue(5000.0f);
         Receive(MSG_PET_RUNE_SYNC, sync);
       },
       {33, 31, 32}},
      {"a script gives every pet the same fight power",
       [] { ASSERT_TRUE(engine::script::HookRegistry::Fill("PetMath", "__Hotfix_GetPetFightPower", std::make_shared<Answer>())); },
       {33, 32, 31}},
      {"the script is gone and the runes add nothing any more",
       [&] {
         // The script goes and the factor changes in one step. Values kept from before the script
         // included the rune, so taking them up again would put 33 first instead of 31.
         engine::script::HookRegistry::ClearAll();
         runes->factor = 0.0f;
         // Factor and stamp go together: the moved stamp is the sign that powers worked out with
         // the old factor no longer hold.
         runes->stamp = 2;
       },
       {31, 32, 33}},
      {"the species row set anew with other base values",
       [] {
         auto row = std::make_shared<PetConfig>(*PetConfigMgr::Instance().GetConfig(1));
         row->HP += 40;
         row->Speed += 40;
         PetConfigMgr::Instance().config.Set(1, row);
       },
       {31, 32, 33}},
  };
  SortBy(5, Order::ePFWSO_Desc);
  for (const auto& c : cases) {
    c.change();
    // Asked for after the change, so the list holds the records the store has now and not ones a
    // push may have replaced.
    const std::vector<PetPtr> held = store.GetAllPetInfo(false);
    EXPECT_EQ(Sorted(held), c.ids) << c.what;
    std::vector<PetPtr> keyed = held;
    widget->SortPets(keyed);
    std::vector<std::uint64_t> ids;
    for (const PetPtr& p : keyed) ids.push_back(p->petobjid());
    EXPECT_EQ(ids, c.ids) << "keyed, " << c.what;
    for (const PetPtr& p : held) {
      // Compares the value itself, not just the order. The last case needs this: the new base
      // values leave the order at 31, 32, 33, so a stale power would slip past the two order
      // checks.
      EXPECT_EQ(widget->GridSortValue(*p), PetMath::GetPetFightPower(p.get())) << c.what << ", pet " << p->petobjid();
    }
  }
  // Without a script the sort read the kept values in place.
  const std::vector<PetPtr> held = store.GetAllPetInfo(false);
  (void)Sorted(held);
  // Fresh means the kept values match the current stamps. It is asserted before Lookup because
  // entries remain readable while stale, and an old value would prove nothing.
  ASSERT_TRUE(HeldFightPowers::Fresh());
  const HeldFightPowers::Entry* kept = HeldFightPowers::Lookup(held[0].get());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->value, PetMath::GetPetFightPower(held[0].get()));
  // Same id, different object. Entries are found by the address of the record, so a copy of a held
  // pet has no entry.
  EXPECT_EQ(HeldFightPowers::Lookup(pet_widget_test::Pet(31, 1).get()), nullptr);
  // The store and the ports are shared instances; releasing the one and emptying the other keeps
  // this test's pets and runes out of later tests.
  store.Release();
  PetPorts::Instance().rune = nullptr;
}

// A full bag in the kept table: each record is found with its own value, and a record the store
// does not hold is not (records made to share their first slot are the next case's).
TEST_F(PetFilterWidgetTest, EveryRecordOfAFullBagReadsItsOwnKeptFightPower) {
  pet_test::FillConstants(pet_test::MathConstants());
  PetMgr& store = PetMgr::Instance();
  store.Init();
  std::vector<std::pair<std::uint32_t, pb::MsgPetInfo>> bag;
  // Ids run from 1001 to 2500 and levels from 1 to 97, starting over at every 97th pet. Many pets
  // therefore share a power while their records stay distinct, so a mix-up between entries of
  // different levels shows as a wrong value.
  for (std::uint32_t i = 1; i <= 1500; ++i) {
    pb::MsgPetInfo pet = pet_test::Pet(1000 + i, 1);
    pet.set_level(1 + i % 97);
    bag.emplace_back(i, pet);
  }
  Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync(bag));
  const std::vector<PetPtr> held = store.GetAllPetInfo(false);
  // Fatal on purpose: with fewer records the table would be less full and the rest of the test
  // would show less than its name says.
  ASSERT_EQ(held.size(), 1500u);
  SortBy(5, Order::ePFWSO_Desc);
  // The sort is what brings the kept table up to date for the checks that follow. The local name
  // hides the fixture's callback counter within this test.
  const std::vector<std::uint64_t> sorted = Sorted(held);
  ASSERT_TRUE(HeldFightPowers::Fresh());
  for (const PetPtr& p : held) {
    const HeldFightPowers::Entry* kept = HeldFightPowers::Lookup(p.get());
    ASSERT_NE(kept, nullptr) << "pet " << p->petobjid();
    EXPECT_EQ(kept->value, PetMath::GetPetFightPower(p.get())) << "pet " << p->petobjid();
  }
  // Id 1001 is in the bag, but this is another object with that id, so the lookup by address must
  // answer that nothing is kept.
  EXPECT_EQ(HeldFightPowers::LookupValue(pet_widget_test::Pet(1001, 1).get()), HeldFightPowers::kNotYet);
  // Neighbours may be equal, since levels repeat; the list is in order as long as no pet is
  // stronger than the one before it.
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const auto power = [&](std::uint64_t id) { return PetMath::GetPetFightPower(store.GetPetInfoByPetId(id).get()); };
    EXPECT_GE(power(sorted[i - 1]), power(sorted[i])) << "at " << i;
  }
  store.Release();
}

// Records a mebibyte apart share the first slot at every shift and table size the kept table
// takes, so all but one sit in their second slot: each is found there with its own kept power,
// and pairs compare by both records' values, ties by id.
TEST_F(PetFilterWidgetTest, RecordsSharingTheirFirstSlotSortByTheirOwnKeptFightPower) {
  pet_test::FillConstants(pet_test::MathConstants());
  SortBy(5, Order::ePFWSO_Desc);
  constexpr std::size_t kCount = 12;
  constexpr std::size_t kApart = std::size_t{1} << 20;
  // Each record is built at the start of its own stretch of the block, so it must fit into one
  // stretch or it would overlap the next.
  static_assert(sizeof(pb::MsgPetInfo) <= kApart);
  // Owns the raw memory of all twelve records. It is declared before the containers that point
  // into it, so it is destroyed after them and the records' destructors still run on live memory.
  const std::unique_ptr<std::byte[]> block(new std::byte[kCount * kApart]);
  engine::SlotDictionary<std::uint32_t, PetPtr> team;
  engine::SlotDictionary<std::uint32_t, PetPtr> bag;
  std::vector<PetPtr> held;
  for (std::size_t i = 0; i < kCount; ++i) {
    pb::MsgPetInfo pet = pet_test::Pet(100 + i, 1);
    // Worked out: i = 0 gives 1 + 0 * 15 = 1, i = 1 gives 1 + 5 * 15 = 76, i = 2 gives 61, and i =
    // 6 is back at 1. Pets i and i + 6 share a level, so ids 100 and 106 tie on power and the
    // higher id must come first.
    pet.set_level(static_cast<std::uint32_t>(1 + (i * 5) % 6 * 15));  // two pets at each level
    // Placement new fixes the address, which is what decides the slot; an ordinary allocation
    // could land anywhere.
    auto* record = new (block.get() + i * kApart) pb::MsgPetInfo(std::move(pet));
    // The deleter ends the record's life without freeing memory, as the bytes belong to the block.
    // The default deleter would call delete on an address that new never returned.
    held.emplace_back(record, [](pb::MsgPetInfo* r) { r->~MsgPetInfo(); });
    bag.Set(static_cast<std::uint32_t>(i + 1), held.back());
  }
  const auto expected = [&] {
    std::vector<std::pair<std::uint32_t, std::uint64_t>> keys;
    for (const PetPtr& p : held) keys.emplace_back(PetMath::GetPetFightPower(p.get()), p->petobjid());
    // Sorting through reverse iterators leaves the pairs in descending order, by power and then by
    // id: the same rule as the widget's descending sort, reached without Compare.
    std::sort(keys.rbegin(), keys.rend());
    std::vector<std::uint64_t> ids;
    for (const auto& k : keys) ids.push_back(k.second);
    return ids;
  };
  HeldFightPowers kept;
  // Asking for one pet fills the table for all the records of both dictionaries, which the loop
  // below relies on when it looks up the other eleven. The team is empty here.
  ASSERT_TRUE(kept.Of(*held[0], team, bag).has_value());
  ASSERT_TRUE(HeldFightPowers::Fresh());
  std::size_t inSecond = 0;
  for (const PetPtr& p : held) {
    const HeldFightPowers::Entry* e = HeldFightPowers::Lookup(p.get());
    ASSERT_NE(e, nullptr) << "pet " << p->petobjid();
    EXPECT_EQ(e->value, PetMath::GetPetFightPower(p.get())) << "pet " << p->petobjid();
    // Adds 1 when the entry found is not the one in the record's first slot.
    inSecond += e != &HeldFightPowers::FirstEntry(p.get());
  }
  // Checks the set-up as much as the table: twelve records compete for one first slot, so one sits
  // there and eleven sit in their second. Any other number would mean the addresses do not collide
  // as intended and the sort below tests less.
  ASSERT_EQ(inSecond, kCount - 1);
  EXPECT_EQ(Sorted(held), expected());
  // Still fresh after sorting, so the values the sort relied on were not made stale along the way.
  EXPECT_TRUE(HeldFightPowers::Fresh());
}

TEST_F(PetFilterWidgetTest, GridSortorOrdersMappedItemsByCompareAndUnmappedOnesFirst) {
  engine::UIGrid* grid = engine::GameObject::Create("Grid")->AddComponent<engine::UIGrid>();
  grid->transform()->SetParent(uiRoot->transform(), false);
  std::vector<engine::GameObject*> items;
  for (const char* name : {"a", "b", "c", "d"}) {
    items.push_back(engine::GameObject::Create(name));
    items.back()->transform()->SetParent(grid->transform(), false);
  }
  // The map is keyed by transform, the handle the grid passes when it compares items. Item c is
  // left out and so has no record to sort by.
  widget->TransformToPetInfoDict()[items[0]->transform()] = Pet(1, 1, 5);
  widget->TransformToPetInfoDict()[items[1]->transform()] = Pet(2, 1, 50);
  widget->TransformToPetInfoDict()[items[3]->transform()] = Pet(3, 1, 20);
  widget->SetUIGridSortor(grid, true);
  std::string order;
  // Levels are a 5, b 50 and d 20. Descending gives b, d, a behind the unmapped c, hence "cbda";
  // ascending turns the mapped three round but leaves c in front, hence "cadb".
  for (engine::Transform* t : grid->GetChildList()) order += t->gameObject()->name();
  EXPECT_EQ(order, "cbda");
  EXPECT_EQ(items[2]->transform()->localPosition().x, 0.0f);  // laid out at once
  // Later layouts follow the bar's direction; the unmapped item stays first.
  SortBy(1, Order::ePFWSO_Asc);
  order.clear();
  for (engine::Transform* t : grid->GetChildList()) order += t->gameObject()->name();
  EXPECT_EQ(order, "cadb");
}

// Whole lists are ordered through packed words when the ranges allow and through wide keys when
// ids span the whole range: both give Compare's order, equal records keeping their place.
TEST_F(PetFilterWidgetTest, WholeListSortsAgreeWithCompareForNarrowAndWideIds) {
  // In both sets the second and fourth pet share their id, and the levels below give them the same
  // level too. They are equal in full, so their place shows whether a sort is stable.
  const struct {
    const char* what;
    std::vector<std::uint64_t> ids;
  } idSets[] = {
      {"narrow", {7, 3, 9, 3, 5}},
      {"wide", {1, UINT64_MAX, 0x8000000000000000ull, UINT64_MAX, 2}},
  };
  engine::UIGrid* grid = engine::GameObject::Create("Grid")->AddComponent<engine::UIGrid>();
  grid->transform()->SetParent(uiRoot->transform(), false);
  widget->SetUIGridSortor(grid, true);
  const std::vector<std::uint32_t> levels{40, 1, 40, 1, 100};
  for (const auto& set : idSets) {
    std::vector<PetPtr> pets;
    for (std::size_t i = 0; i < set.ids.size(); ++i) pets.push_back(Pet(set.ids[i], 1, levels[i]));
    std::vector<engine::GameObject*> items;
    // Items of the set before are switched off, not destroyed, and the expected strings leave them
    // out: the grid lists active children.
    for (engine::Transform* child : grid->transform()->children()) child->gameObject()->SetActive(false);
    widget->TransformToPetInfoDict().clear();
    // One item more than there are pets: item 0 stays without a record, and item i shows pets[i -
    // 1].
    for (std::size_t i = 0; i <= pets.size(); ++i) {
      items.push_back(engine::GameObject::Create(std::to_string(i)));
      items.back()->transform()->SetParent(grid->transform(), false);
      if (i > 0) widget->TransformToPetInfoDict()[items.back()->transform()] = pets[i - 1];
    }
    for (const Order order : {Order::ePFWSO_Desc, Order::ePFWSO_Asc}) {
      // Type 3 finds the same star count on all these pets, as none is given, so the order rests
      // on the ids alone. That puts the full width of the wide set to the test.
      for (const std::int32_t type : {1, 3}) {
        SortBy(type, order);
        const std::vector<std::uint64_t> want = Sorted(pets);
        std::vector<PetPtr> keyed = pets;
        widget->SortPets(keyed);
        std::vector<std::uint64_t> ids;
        for (const PetPtr& p : keyed) ids.push_back(p->petobjid());
        EXPECT_EQ(ids, want) << set.what << " keyed, type " << type;
        std::vector<PetPtr> stable = pets;
        std::stable_sort(stable.begin(), stable.end(), [&](const PetPtr& a, const PetPtr& b) { return widget->Compare(*a, *b) < 0; });
        std::string expected = "0";  // the unmapped item first
        for (const PetPtr& p : stable) {
          // Turns a pet back into its item's name. The search compares pointers, so the two equal
          // records are told apart. The narrow set by level ascending gives "024135": both pets of
          // level 1, then ids 7 and 9 at level 40, then level 100.
          expected += std::to_string(std::find(pets.begin(), pets.end(), p) - pets.begin() + 1);
        }
        std::string order;
        for (engine::Transform* t : grid->GetChildList()) order += t->gameObject()->name();
        EXPECT_EQ(order, expected) << set.what << " grid, type " << type;
      }
    }
  }
}

// Long lists of few values are sorted one run per value: the keyed sorts, the sort of entries
// taken in a given order and the grid's sort still give Compare's stable order, equal records
// (same value, same id) in the order taken and unmapped items first.
TEST_F(PetFilterWidgetTest, LongListsOfFewValuesSortAsComparePairByPair) {
  constexpr std::size_t kCount = 300;
  std::vector<PetPtr> pets;
  for (std::size_t i = 0; i < kCount; ++i) {
    // Ids repeat after 170 pets, so i and i + 170 share one for i below 130. As 170 is a multiple
    // of 5 they share the species too and are equal in full when sorted by rank; level, stars and
    // degree differ within such a pair.
    auto pet = Pet(1000 + i % 170, static_cast<std::uint32_t>(1 + i % 5), static_cast<std::uint32_t>(1 + (i * 37) % 100),
                   static_cast<std::uint32_t>((i * 13) % 31));
    pet->set_degree(static_cast<std::uint32_t>((i * 5) % 9));
    pets.push_back(pet);
  }
  std::vector<engine::Transform*> items;
  for (std::size_t i = 0; i <= kCount; ++i) {
    engine::GameObject* go = engine::GameObject::Create(std::to_string(i));
    go->transform()->SetParent(uiRoot->transform(), false);
    items.push_back(go->transform());
    // Leaves items 7, 67, 127, 187 and 247 unmapped, so several items have to keep their order
    // among themselves at the front. Item 300 wraps round to pets[0] and so shares its record with
    // item 0.
    if (i % 60 != 7) widget->TransformToPetInfoDict()[go->transform()] = pets[i % kCount];
  }
  // Entries held in another order, taken in bag order through their indices.
  std::vector<std::pair<std::uint32_t, PetPtr>> held;
  std::vector<std::uint32_t> given(kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    // Stepping by 7 visits each index below 300 once: 0, 7, 14 and so on up to 294, then 1. Each
    // entry must appear exactly once in the given order.
    const std::size_t at = (i * 7) % kCount;  // 7 and 300 share no factor
    given[i] = static_cast<std::uint32_t>(at);
  }
  held.resize(kCount);
  // The inverse placement: pet 1 is stored at index 7, where given[1] points. Reading held through
  // given therefore yields the pets in their first order, so the result can be compared with the
  // same expected list.
  for (std::size_t i = 0; i < kCount; ++i) held[given[i]] = {static_cast<std::uint32_t>(i), pets[i]};
  for (const Order order : {Order::ePFWSO_Desc, Order::ePFWSO_Asc}) {
    for (std::int32_t type = 1; type <= 4; ++type) {
      SortBy(type, order);
      std::vector<PetPtr> want = pets;
      std::stable_sort(want.begin(), want.end(), [&](const PetPtr& a, const PetPtr& b) { return widget->Compare(*a, *b) < 0; });
      std::vector<PetPtr> keyed = pets;
      widget->SortPets(keyed);
      // Compares pointers, so two records with the same value and id that changed places count as
      // a failure.
      EXPECT_EQ(keyed, want) << "keyed, type " << type;
      std::vector<std::pair<std::uint32_t, PetPtr>> entries = held;
      widget->SortPets(entries, given);
      std::vector<PetPtr> taken;
      for (const auto& entry : entries) taken.push_back(entry.second);
      EXPECT_EQ(taken, want) << "taken in the given order, type " << type;
      std::vector<engine::Transform*> wantItems = items;
      std::stable_sort(wantItems.begin(), wantItems.end(),
                       [&](const engine::Transform* a, const engine::Transform* b) { return widget->CompareItems(a, b) < 0; });
      std::vector<engine::Transform*> sortedItems = items;
      widget->SortItems(sortedItems);
      EXPECT_EQ(sortedItems, wantItems) << "grid items, type " << type;
    }
  }
}

// A list sorted again sorts over the id order kept from the sort before while its ids are the
// same: ids changed in place, the same pets in another order, a pet more or less, the other
// direction and values too wide for one byte still give Compare's stable order.
TEST_F(PetFilterWidgetTest, RepeatedSortsFollowChangedIdsListsAndDirections) {
  // Multiplying by 17 modulo 40 shuffles the ids without repeating any, and the levels are all
  // different. The star count takes four values, ten pets each, so sorting by stars leans on the
  // id order within each group.
  std::vector<PetPtr> pets;
  for (std::uint32_t i = 0; i < 40; ++i) pets.push_back(Pet(500 + (i * 17) % 40, 1, 1 + (i * 7) % 60, i % 4));
  // The changes pile up on one list, and the indices mean positions at that moment: after the
  // reversal, index 2 is another pet than before. Level 70000 needs three bytes and UINT32_MAX all
  // four, so neither list can be ordered by a single byte of the value.
  const struct {
    const char* what;
    void (*change)(std::vector<PetPtr>&);
  } changes[] = {
      {"nothing changed", [](std::vector<PetPtr>&) {}},
      {"an id changed in place", [](std::vector<PetPtr>& v) { v[3]->set_petobjid(v[3]->petobjid() + 1000); }},
      {"two ids swapped",
       [](std::vector<PetPtr>& v) {
         const std::uint64_t id = v[0]->petobjid();
         v[0]->set_petobjid(v[5]->petobjid());
         v[5]->set_petobjid(id);
       }},
      {"an id made another's", [](std::vector<PetPtr>& v) { v[7]->set_petobjid(v[8]->petobjid()); }},
      {"the list reversed", [](std::vector<PetPtr>& v) { std::reverse(v.begin(), v.end()); }},
      {"a pet more", [](std::vector<PetPtr>& v) { v.push_back(Pet(1, 1, 30, 2)); }},
      {"a pet less", [](std::vector<PetPtr>& v) { v.erase(v.begin() + 11); }},
      {"a value past one byte", [](std::vector<PetPtr>& v) { v[2]->set_level(70000); }},
      {"the widest value", [](std::vector<PetPtr>& v) { v[4]->set_level(UINT32_MAX); }},
  };
  for (const auto& c : changes) {
    c.change(pets);
    // Each change is sorted first in the direction the last sort took, then both ways.
    for (const Order order : {Order::ePFWSO_Desc, Order::ePFWSO_Asc, Order::ePFWSO_Asc, Order::ePFWSO_Desc}) {
      // Switching from stars to level leaves ids and direction alone, so the second type is sorted
      // over the id order kept from the first.
      for (const std::int32_t type : {3, 1}) {
        SortBy(type, order);
        // Sorts a copy, so the ids arrive in the same sequence next time; sorting pets itself
        // would change the list between the passes.
        std::vector<PetPtr> keyed = pets;
        widget->SortPets(keyed);
        std::vector<std::uint64_t> ids;
        for (const PetPtr& p : keyed) ids.push_back(p->petobjid());
        EXPECT_EQ(ids, Sorted(pets)) << c.what << ", type " << type;
        std::vector<PetPtr> want = pets;
        std::stable_sort(want.begin(), want.end(), [&](const PetPtr& a, const PetPtr& b) { return widget->Compare(*a, *b) < 0; });
        EXPECT_EQ(keyed, want) << c.what << ", type " << type << ": equal pets in list order";
      }
    }
  }
}

// A plain TEST without the fixture: the keys are pure arithmetic, and the name order needs nothing
// but game objects with names.
TEST(PetSortKeyTest, KeysAndTheirNumericNameOrder) {
  // All six rows fit (10 - stars) * 100000 + (100 - level), so more stars or levels mean a smaller
  // key. Type 3 adds (10 - stars) * 10000000 and type 2 adds (100 - level) * 10000000. For type 2
  // with 12 stars at level 91 that is -200000 + 9 + 90000000 = 89800009. Above 10 stars the star
  // term turns negative.
  const struct {
    std::int32_t type;
    std::uint32_t star, level;
    std::int32_t key;
  } keys[] = {
      {1, 3, 50, 700050},          {2, 3, 50, 500700050},       {3, 3, 50, 70700050},
      {2, 12, 91, 89800009},       {3, 12, 50, -20199950},      {1, 30, 100, -2000000},
  };
  for (const auto& k : keys) EXPECT_EQ(PetSortKey::GetKey(k.type, k.star, k.level), k.key) << k.type << " " << k.star << " " << k.level;
  // Star and level sorting lead by exactly their terms.
  EXPECT_EQ(PetSortKey::GetKey(3, 4, 60) - PetSortKey::GetKey(1, 4, 60), 6 * 10000000);
  EXPECT_EQ(PetSortKey::GetKey(2, 4, 60) - PetSortKey::GetKey(1, 4, 60), 40 * 10000000);

  // Level 91 before level 50 (text order would part them the other way), negatives first,
  // names that are no numbers last.
  std::vector<engine::GameObject*> objects;
  std::vector<const engine::Transform*> ts;
  // The name 99999999999 does not fit into 32 bits, yet it must still count as a number: it goes
  // behind the largest key and before the name that is no number.
  for (const char* name : {"PetButton(Clone)", "500700050", "89800009", "-20200050", "99999999999", "10"}) {
    objects.push_back(engine::GameObject::Create(name));
    ts.push_back(objects.back()->transform());
  }
  std::stable_sort(ts.begin(), ts.end(), PetSortKey::NameLess);
  std::vector<std::string> names;
  for (const engine::Transform* t : ts) names.push_back(t->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"-20200050", "10", "89800009", "500700050", "99999999999", "PetButton(Clone)"}));
  // No fixture cleans up here, so the test destroys the objects it created.
  for (engine::GameObject* go : objects) engine::Destroy(go);
}

}  // namespace
