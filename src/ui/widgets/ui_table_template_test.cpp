/*
 * Checks the keyed table list against the table, scroll view and panel that ListFixture supplies:
 * the order in which pooled objects come back, when a layout is requested, and scrolling.
 */
#include "ui/widgets/ui_table_template.h"

#include <gtest/gtest.h>

#include "ui/widgets/list_template_test_support.h"

namespace {

using Item = RecordingItem<ITableItemValue>;

class UITableTemplateTest : public ::testing::Test {
 protected:
  ListFixture f;
  engine::UITable* table = f.layout->AddComponent<engine::UITable>();
  // Declared after f and table because members are built in declaration order and the constructor
  // reads both.
  UITableTemplate<std::uint64_t, Item> list{table, f.prefab};
  std::vector<std::string> log;

  Item* AddItem(std::uint64_t key) { return list.Add(key, std::make_unique<Item>(&log)); }
};

TEST_F(UITableTemplateTest, ReusesPooledObjectsFirstInFirstOutKeepingTheirNames) {
  Item* a = AddItem(10);
  Item* b = AddItem(20);
  AddItem(30);
  engine::GameObject* goA = a->GetGameObject();
  engine::GameObject* goB = b->GetGameObject();
  goA->SetName("0001");
  goA->transform()->SetLocalPosition(engine::Vector3(50, 0, 0));
  goB->transform()->SetLocalPosition(engine::Vector3(-50, 0, 0));  // position plays no part
  // The three adds have already set the flag, so it is cleared here to show that Remove sets it.
  table->repositionNow = false;
  ASSERT_TRUE(list.Remove(10));
  EXPECT_TRUE(table->repositionNow);  // every removal lays out
  ASSERT_TRUE(list.Remove(20));
  EXPECT_TRUE(log.empty());  // the table never clears an item itself

  // The pool holds goA, then goB, so key 40 takes goA and key 50 takes goB.
  EXPECT_EQ(AddItem(40)->GetGameObject(), goA);
  EXPECT_EQ(goA->name(), "0001");
  EXPECT_EQ(AddItem(50)->GetGameObject(), goB);
  EXPECT_FALSE(list.Remove(10));
}

TEST_F(UITableTemplateTest, RemoveAllLaysOutOnlyWhenSomethingWasRemoved) {
  table->repositionNow = false;
  list.RemoveAll();
  EXPECT_FALSE(table->repositionNow);
  AddItem(1);
  AddItem(2);
  table->repositionNow = false;
  // An empty list keeps no key, so both items go; a null list pointer would remove nothing.
  std::vector<std::uint64_t> none;
  list.DeleteNoInList(none);
  EXPECT_TRUE(table->repositionNow);
  EXPECT_EQ(list.GetValue(1), nullptr);
  EXPECT_EQ(list.GetValue(2), nullptr);
}

TEST_F(UITableTemplateTest, ScrollToPosTakesEffectWithinTheCall) {
  list.ScrollToPos(engine::Vector3(0, 120, 0), engine::Vector2(0, -120));
  EXPECT_EQ(f.view->transform()->localPosition(), engine::Vector3(0, 120, 0));
  EXPECT_EQ(f.panel->clipOffset, engine::Vector2(0, -120));
}

}  // namespace
