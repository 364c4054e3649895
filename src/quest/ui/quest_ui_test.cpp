// The side quest tracker: its texts and counts, the fold flag, and the tap that walks.
#include "quest/ui/quest_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/item.pb.h"
#include "quest/quest_test_support.h"
#include "quest/talk/quest_tool.h"
#include "rune/manager/rune_mgr.h"

namespace {

using E = eQuestStatus;
using TT = eQuestTargetType;

// Drives the tracker both ways: by handing made-up records straight to its line, and by pushing
// server messages through the quest manager. A tap ends in the walked list instead of a real walk.
class QuestUITest : public quest_test::QuestTest {
 protected:
  void SetUp() override {
    // The fold flag passes through the local save, so storage is switched to memory before
    // anything reads it.
    engine::storage::Storage::UseMemory();
    UIMgr::Instance().RegisterUIType<QuestUI>();
    QuestTest::SetUp();
    PetMgr::Instance().Init();
    ItemMgr::Instance().Init();
    RuneMgr::Instance().Init();
    // The line looks its type name up under QuestType plus the enum's number, so main-line is 1
    // and branch is 2.
    Messages("QuestType1\tMain\nQuestType2\tSide\n");
    // Takes the place of the walk and notes the quest id, so a test can tell both that a tap got
    // through and for which quest.
    QuestFightPorts::Instance().autoWalk = [this](std::uint32_t id) { walked.push_back(id); };
  }
  void TearDown() override {
    // ui stays null when a test stops before Load has set it.
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    clock.StepFrames(3);
    RuneMgr::Instance().Release();
    ItemMgr::Instance().Release();
    PetMgr::Instance().Release();
    QuestTest::TearDown();
  }
  // Builds the panel and hooks its events without showing it. The ASSERT lines leave only this
  // helper, not the test that called it.
  void Load() {
    ui = QuestUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
    ASSERT_NE(ui->GetQuestUIItem(), nullptr);
  }
  void Open() {
    ui->SetVisible(true, false);
    clock.StepFrames(3);
  }
  // Paths are relative to the line's own object, as in QuestUIItem::Init.
  engine::UILabel* Label(const char* path) const {
    return EngineExtends::GetChildControl<engine::UILabel>(ui->GetQuestUIItem()->GetGameObject(), path);
  }
  // Builds a record without any sync, which allows shapes such as a gap between slots. counts runs
  // parallel to slots and needs an entry for each slot that is not null.
  static std::shared_ptr<QuestInfo> Made(eQuestType type, E status, std::vector<std::shared_ptr<QuestTargetConfig>> slots,
                                         std::vector<std::pair<std::uint32_t, bool>> counts) {
    auto quest = std::make_shared<QuestInfo>();
    auto row = std::make_shared<QuestConfig>();
    row->ID = 9;
    row->QuestType = type;
    row->Title = "Into the wild";
    row->Content = "Catch two pets";
    row->AvailableContent = "Head out";
    quest->questId = 9;
    quest->questCfg = row;
    quest->questStatus = status;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // A null leaves the slot empty but keeps the index of the ones after it.
      if (slots[i] == nullptr) continue;
      quest->targetInfo[i] = QuestTargetInfo{slots[i]->ID, slots[i], counts[i].first, counts[i].second};
    }
    return quest;
  }

  QuestUI* ui = nullptr;
  std::vector<std::uint32_t> walked;
};

TEST_F(QuestUITest, TheLineShowsTypeTitleObjectiveAndTheCountOfItsOwnSlots) {
  Load();
  auto catchTwo = Target(21, TT::eQTT_CatchPet, 0, 0, 2);
  auto talk = Target(22, TT::eQTT_TalkWithNpc, 1001);
  auto giveItem = Target(23, TT::eQTT_GiveNpcItem, 1001, 2001, 5);
  // The item needs a row as well as a bag entry. The stack of 3 is what shows up as the second
  // number of the give-item case.
  auto item = std::make_shared<ItemConfig>();
  item->ID = 2001;
  ItemConfigMgr::Instance().config.Set(2001, item);
  pb::MsgItemSync bag;
  auto* entry = bag.add_iteminfo();
  entry->set_guid("g1");
  entry->set_itemid(2001);
  entry->set_overlap(3);
  Push(MSG_ITEM_SYNC, bag);
  struct Case {
    const char* why;
    eQuestType type;
    E status;
    std::vector<std::shared_ptr<QuestTargetConfig>> slots;
    std::vector<std::pair<std::uint32_t, bool>> counts;
    std::string objective, number;
  };
  // The gap case expects (1/2) because one slot counts, so its own 1 of 2 is shown; the finished
  // slot behind the gap plays no part.
  const std::vector<Case> cases = {
      {"one target: its own count", eQuestType::eQT_MainLine, E::eQS_InComplete, {catchTwo}, {{0, false}}, "Catch two pets", "(0/2)"},
      {"three targets, one done", eQuestType::eQT_MainLine, E::eQS_InComplete, {catchTwo, talk, talk}, {{2, true}, {0, false}, {0, false}},
       "Catch two pets", "(1/3)"},
      {"a slot past the first empty one is not counted", eQuestType::eQT_MainLine, E::eQS_InComplete, {catchTwo, nullptr, talk},
       {{1, false}, {0, false}, {0, true}}, "Catch two pets", "(1/2)"},
      {"give-item: the server's count, then the bag's", eQuestType::eQT_Branch, E::eQS_InComplete, {giveItem}, {{2, false}},
       "Catch two pets", "(2/5)(3)"},
      {"not taken yet: the available text and no count", eQuestType::eQT_MainLine, E::eQS_Available, {}, {}, "Head out", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The same line is refilled for every case, so leftovers would show: the last case expects an
    // empty count right after (2/5)(3).
    ui->GetQuestUIItem()->Refresh(Made(c.type, c.status, c.slots, c.counts));
    EXPECT_EQ(Label("QuestTypeLabel")->text(), c.type == eQuestType::eQT_MainLine ? "【Main】" : "【Side】");
    EXPECT_EQ(Label("TitleLabel")->text(), "Into the wild");
    EXPECT_EQ(Label("QuestLabel")->text(), c.objective);
    EXPECT_EQ(Label("QuestLabel/NumberLabel")->text(), c.number);
    // The expected colours are written out as numbers, so a change to the constants in the item
    // class fails here.
    const engine::Color want = c.type == eQuestType::eQT_MainLine ? engine::Color(252 / 255.0f, 239 / 255.0f, 47 / 255.0f)
                                                                    : engine::Color(1 / 255.0f, 202 / 255.0f, 166 / 255.0f);
    EXPECT_EQ(Label("QuestTypeLabel")->color, want);
    EXPECT_EQ(Label("TitleLabel")->color, want);
  }
}

TEST_F(QuestUITest, TheContainerFollowsTheMainQuestAndATapWalksUnlessLocked) {
  Load();
  Open();
  // Opening runs LoadQuest, which hides the container while the manager has no main quest.
  EXPECT_FALSE(ui->GetContainer()->activeSelf()) << "no main-line quest";
  Target(21, TT::eQTT_CatchPet, 0, 0, 2);
  Quest(2, eQuestType::eQT_MainLine, {QuestTargetConfigMgr::Instance().GetSharedConfig(21) == nullptr
                                          ? nullptr
                                          : std::const_pointer_cast<QuestTargetConfig>(QuestTargetConfigMgr::Instance().GetSharedConfig(21))});
  // The row exists only once Quest has made it, so the title is set afterwards.
  std::const_pointer_cast<QuestConfig>(QuestConfigMgr::Instance().GetSharedConfig(2))->Title = "Into the wild";
  // No Refresh is called here: the sync reaches the line through the handlers that Init added.
  Full({Info(Base(2, E::eQS_InComplete), {{21, 1, false}})});
  EXPECT_TRUE(ui->GetContainer()->activeSelf());
  EXPECT_EQ(Label("QuestLabel/NumberLabel")->text(), "(1/2)");
  // A count pushed by the server shows at once.
  TargetSync(2, 0, {21, 2, true});
  EXPECT_EQ(Label("QuestLabel/NumberLabel")->text(), "(2/2)");
  ASSERT_TRUE(engine::UIDriver::Click(ui->GetQuestUIItem()->GetGameObject(), {0, 0}));
  EXPECT_EQ(walked, std::vector<std::uint32_t>{2});
  // Locked: the lock shows and taps do nothing.
  QuestInfoPtr quest = QuestMgr::Instance().GetQuestInfo(2);
  // Written straight into the manager's record, which raises no event, hence the Refresh by hand.
  quest->questStatus = E::eQS_Unavailable;
  ui->GetQuestUIItem()->Refresh(quest);
  EXPECT_TRUE(EngineExtends::FindChildWithPath(ui->GetQuestUIItem()->GetGameObject(), "LockObject", false)->activeSelf());
  // The result of the click is left open; what counts is that no second walk was noted.
  engine::UIDriver::Click(ui->GetQuestUIItem()->GetGameObject(), {0, 0});
  EXPECT_EQ(walked.size(), 1u);
}

TEST_F(QuestUITest, TheFoldIsReadFromTheLocalSaveAndStoredByTheButtons) {
  // Has to come before Load, since the panel reads the flag once while its widgets are bound.
  LocalSave::SetBool(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, false);
  Load();
  EXPECT_FALSE(ui->IsExpand());
  EXPECT_FALSE(ui->GetQuestUIItem()->IsVisible()) << "folded as the last run left it";
  // Both buttons sit inside the container, which is hidden unless there is a main-line quest.
  Quest(2, eQuestType::eQT_MainLine, {});
  Full({Info(Base(2, E::eQS_Available), {})});
  Open();
  // The line's parent is the container, so the button paths below start from there.
  engine::GameObject* root = ui->GetQuestUIItem()->GetGameObject()->parent();
  ASSERT_TRUE(engine::UIDriver::Click(EngineExtends::FindChildWithPath(root, "ShowButton", false), {0, 0}));
  EXPECT_TRUE(ui->GetQuestUIItem()->IsVisible());
  // The default is the opposite of the expected value, so a flag that was not stored fails the
  // check. The last line of the test does the same with true.
  EXPECT_TRUE(LocalSave::GetBool(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, false));
  ASSERT_TRUE(engine::UIDriver::Click(EngineExtends::FindChildWithPath(root, "QuestWidget/HideButton", false), {0, 0}));
  EXPECT_FALSE(ui->GetQuestUIItem()->IsVisible());
  EXPECT_FALSE(LocalSave::GetBool(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, true));
}

}  // namespace
