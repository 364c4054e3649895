/*
 * Checks the warning levels and the button actions against a fake set of bags. The fixture
 * registers the fake and calls Init; a test then sets counts, invokes a sync event and looks at
 * what the fake recorded. Box texts go to shown and screen calls to log, both in call order.
 */
#include "assets/update/res_full_warn_mgr.h"

#include <gtest/gtest.h>

namespace {

// Only the latest box's actions are kept, so a test must press a button before it triggers the
// next box.
class FakeBags : public IResFullWarnSources {
 public:
  Event<>& OnItemSyncAction() override { return itemSync; }
  Event<>& OnBagPetInfoSyncAction() override { return petSync; }
  Event<int32_t>& OnRuneUpdateAction() override { return runeSync; }
  int32_t GetAllItemInfoCount() override { return items; }
  int32_t GetBagAllPetInfoCount() override { return pets; }
  int32_t GetBagCapacity() override { return capacity; }
  int32_t GetAllRuneDataCount() override { return runes; }
  std::string GetMsgByMsgId(const std::string& msgId) override { return "text:" + msgId; }
  void ShowMsgBoxUI(const std::string& content, std::function<void()> ok, std::function<void()> other) override {
    shown.push_back(content);
    okAction = std::move(ok);
    otherAction = std::move(other);
  }
  void HideMsgBoxUI() override { log.push_back("hide"); }
  void ShowBagItemTab() override { log.push_back("bag item tab"); }
  void ShowPetBaseInfoTab() override { log.push_back("pet base tab"); }
  void ShowPetComputerContainer() override { log.push_back("pet storage"); }
  bool IsPetNewUIVisible() override { return petUIVisible; }
  void ShowPetRuneTab() override { log.push_back("pet rune tab"); }

  Event<> itemSync, petSync;
  Event<int32_t> runeSync;
  int32_t items = 0, pets = 0, capacity = 200, runes = 0;
  bool petUIVisible = false;
  std::vector<std::string> shown, log;
  std::function<void()> okAction, otherAction;
};

class ResFullWarnTest : public ::testing::Test {
 protected:
  ResFullWarnTest() {
    // Has to come before Init, which looks up the registered sources once.
    ResFullWarnMgr::SetSources(&bags);
    ResFullWarnMgr::Instance().Init();
  }
  FakeBags bags;
};

// The rows sit on both sides of each level. With capacity 200 the pet level is 200 - 20 = 180, so
// 179 stays silent and 180 warns; in the last row it is 10 - 20 = -10, which even 0 pets reach.
TEST_F(ResFullWarnTest, EachBagWarnsFromItsLevelOn) {
  struct Case {
    int32_t items, pets, capacity, runes;
    std::vector<std::string> shown;
  } cases[] = {
      {1479, 179, 200, 579, {}},
      {1480, 180, 200, 580, {"text:ItemContainerIsNearFull", "text:PetContainerIsNearFull", "text:RuneContainerIsNearFull"}},
      {2000, 0, 10, 0, {"text:ItemContainerIsNearFull", "text:PetContainerIsNearFull"}},  // capacity below the margin
  };
  for (const Case& c : cases) {
    bags.items = c.items, bags.pets = c.pets, bags.capacity = c.capacity, bags.runes = c.runes;
    bags.shown.clear();
    bags.itemSync.Invoke();
    bags.petSync.Invoke();
    // The index is arbitrary, as the handler ignores it.
    bags.runeSync.Invoke(3);
    EXPECT_EQ(bags.shown, c.shown) << c.items;
  }
}

TEST_F(ResFullWarnTest, ButtonsOpenTheScreensAndReleaseStopsWatching) {
  bags.items = 1480;
  bags.itemSync.Invoke();
  bags.okAction();
  bags.otherAction();
  // Above the level of 180 that follows from the fake's default capacity of 200.
  bags.pets = 200;
  bags.petSync.Invoke();
  bags.okAction();
  bags.runes = 600;
  bags.petUIVisible = true;
  bags.runeSync.Invoke(0);
  bags.okAction();  // the pet screen is open already and stays as it is
  // The rune button adds no entry, because the fake reports the pet screen as visible.
  EXPECT_EQ(bags.log, (std::vector<std::string>{"bag item tab", "hide", "pet base tab", "pet storage"}));

  ResFullWarnMgr::Instance().Release();
  bags.shown.clear();
  // The item count is still 1480, so this sync would warn if the handler were still at work.
  bags.itemSync.Invoke();
  EXPECT_TRUE(bags.shown.empty());
}

}  // namespace
