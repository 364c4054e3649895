/*
 * Runs the skill tab on a hand-built object tree, with skill and unlock rows and recording ports
 * in place of the game's own. Tests refresh the module with small pet records and read the visible
 * objects and label texts. No pet screen is opened, so the two lower buttons are tested only for
 * staying silent.
 */
#include "pet/ui/skill/pet_skill_info_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "config/tables/skill_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "pet/pet_ports.h"
#include "pet/ui/pet_screen_ports.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

static_assert(static_cast<int>(eFunctionTokenType::eFTT_SkillMachine) == 26);
// The module looks up the reminder row by the plain number 38 and asks for the function by this
// enum value; the check keeps the two in step.
static_assert(static_cast<int>(eFunctionTokenType::eFTT_SkillRecall) == 38);

struct Hints : IPetHintPort {
  void ShowHint(const std::string& text, const engine::Vector3*) override { shown.push_back(text); }
  std::vector<std::string> shown;
};
// The set starts empty, so every function is closed until a test adds it.
struct Functions : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType type) override { return open.count(type) != 0; }
  std::set<eFunctionTokenType> open;
};

// The object at the slash path under the root, made with the components when missing.
template <class... C>
engine::GameObject* Node(engine::GameObject* root, const std::string& path) {
  // Walks the path part by part and reuses what exists, so "SkillWidget1/NameLabel" lands under
  // the slot made earlier. Missing middle parts are created bare. The components go to the last
  // object on every call, even if it was there before, so a path should be named with its
  // components just once.
  engine::GameObject* at = root;
  std::stringstream parts(path);
  for (std::string part; std::getline(parts, part, '/');) {
    engine::Transform* found = at->transform()->Find(part);
    at = found != nullptr ? found->gameObject() : engine::GameObject::Create(part, at);
  }
  (at->AddComponent<C>(), ...);
  return at;
}

// The skill tab's objects: four slots with their labels, the pop-up and the two buttons.
engine::GameObject* SkillTab() {
  engine::GameObject* root = engine::GameObject::Create("SkillContainer");
  for (int k = 1; k <= 4; ++k) {
    const std::string slot = "SkillWidget" + std::to_string(k);
    Node<engine::UIButton, engine::UICollider>(root, slot);
    Node<engine::UISprite>(root, slot + "/CategorySprite");
    for (const char* label : {"/NameLabel", "/PPTitleLabel/PPNumberLabel", "/AttrLabel", "/PowerTitleLabel/PowerLabel",
                              "/HitRateTitleLabel/HitRateLabel"}) {
      Node<engine::UILabel>(root, slot + label);
    }
    Node<engine::UISprite>(root, slot + "/AttrLabel/NewSprite");
    Node<engine::UIButton, engine::UICollider>(root, slot + "/InfoButton");
    // With no component listed, Node only looks the slot up again. Slot k sits at x = 100 * k, so
    // each slot gives the pop-up a different position.
    Node<>(root, slot)->transform()->SetLocalPosition({100.0f * static_cast<float>(k), 20.0f, 0.0f});
  }
  Node<engine::UILabel>(root, "SkillInfoContainer/SkillNameLabel");
  Node<engine::UILabel>(root, "SkillInfoContainer/SkillInfoLabel");
  Node<engine::UIButton, engine::UICollider>(root, "SkillMachineButton");
  Node<engine::UIButton, engine::UICollider>(root, "SkillRecallButton");
  Node<>(root, "SkillRecallButton/SelectContainer");
  // This call also creates UnSelectContainer on the way to the label; the module needs both.
  Node<engine::UILabel>(root, "SkillRecallButton/UnSelectContainer/Label");
  return root;
}

class PetSkillInfoModuleTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The fixture keeps its own pointers to both ports, so a test can open functions and read
    // hints while the module is in use.
    PetPorts::Instance().hints = hints;
    PetPorts::Instance().functions = functions;
    for (std::int32_t id : {301, 302}) {
      auto row = std::make_shared<SkillConfig>();
      row->ID = id;
      row->Name = "Move" + std::to_string(id);
      row->Describe = "About " + std::to_string(id);
      row->DamageClass = static_cast<eSkillDamageClass>(id == 301 ? 2 : 1);
      // Skill 301 has real numbers and 302 has -1 for power and accuracy, the case in which the
      // slot shows a dash.
      row->Power = id == 301 ? 60 : -1;
      row->Accuracy = id == 301 ? 100 : -1;
      row->Type = static_cast<ePetAttributeType>(id == 301 ? 10 : 3);
      SkillConfigMgr::Instance().config.Set(id, row);
    }
    auto recall = std::make_shared<FunctionUnlockConfig>();
    recall->Function = 38;
    recall->UnlockReminder = "Reach level 30";
    FunctionUnlockConfigMgr::Instance().config.Set(38, recall);
    // Made without slot switching, so no drag component is asked for.
    module = std::make_unique<PetSkillInfoModule>(SkillTab(), false);
  }
  // Builds a record from pairs of slot number and skill id; every skill has 5 of 20 points left.
  static std::shared_ptr<const pb::MsgPetInfo> Pet(std::vector<std::pair<std::uint32_t, std::uint32_t>> slots) {
    auto pet = std::make_shared<pb::MsgPetInfo>();
    pet->set_petobjid(11);
    for (const auto& [slot, skill] : slots) {
      auto* s = pet->add_skillinfo();
      s->set_skillindex(slot);
      s->set_skillid(skill);
      s->set_curentpp(5);
      s->set_maxpp(20);
    }
    return pet;
  }

  std::shared_ptr<Hints> hints = std::make_shared<Hints>();
  std::shared_ptr<Functions> functions = std::make_shared<Functions>();
  std::unique_ptr<PetSkillInfoModule> module;
};

TEST_F(PetSkillInfoModuleTest, SlotsFollowTheRecordsOwnSlotNumbersWithTheirTexts) {
  // The records come out of order and one names slot 7. Slots 1 and 3 must show, which rules out
  // filling by list position, and the record for slot 7 must be dropped.
  module->Refresh(Pet({{3, 302}, {1, 301}, {7, 301}}));
  std::vector<bool> shown;
  for (int k = 1; k <= 4; ++k) shown.push_back(module->GetSlot(k)->IsVisible());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
  const PetSkillSlotView& first = module->GetSlot(1)->GetView();
  EXPECT_EQ(first.skillNameLabel->text(), "Move301");
  EXPECT_EQ(first.ppNumberLabel->text(), "5/20");
  EXPECT_EQ(first.powerNumberLabel->text(), "60");
  EXPECT_EQ(first.hitRateLabel->text(), "100%");
  EXPECT_EQ(first.skillCategorySprite->spriteName, "MoveCategory2");
  const PetSkillSlotView& third = module->GetSlot(3)->GetView();
  EXPECT_EQ(third.powerNumberLabel->text(), "-");
  EXPECT_EQ(third.hitRateLabel->text(), "-");
  // The pop-up beside the slot, 80 to its left.
  module->GetSlot(3)->OnClickInfoButton();
  PetSkillInfoWidget* popup = module->GetSkillInfoWidget();
  EXPECT_TRUE(popup->IsVisible());
  // Slot 3 stands at x = 300, so the pop-up belongs at 300 - 80 = 220 with y unchanged.
  EXPECT_EQ(popup->GetParentGO()->transform()->localPosition(), engine::Vector3(220.0f, 20.0f, 0.0f));
  EXPECT_EQ(popup->GetDescLabel()->text(), "About 302");
  // Hidden by hand because Clear does not hide it; otherwise the check after the next click would
  // prove nothing.
  popup->SetVisible(false);
  module->Clear();
  module->GetSlot(1)->OnClickInfoButton();  // a cleared slot opens nothing
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_EQ(module->GetSlot(1)->GetView().skillNameLabel->text(), "");
}

TEST_F(PetSkillInfoModuleTest, TheTwoButtonsFollowTheirFunctionsAndActOnlyForTheOwnTeamPet) {
  int machines = 0;
  PetScreenPorts::Instance().showSkillMachine = [&] { ++machines; };
  module->Refresh(Pet({{1, 301}}));
  EXPECT_TRUE(module->GetSkillMachineButton()->activeSelf());  // shown by every refresh
  EXPECT_FALSE(module->GetRecallSelect()->activeSelf());
  EXPECT_TRUE(module->GetRecallUnSelect()->activeSelf());
  EXPECT_EQ(module->GetRecallConditionLabel()->text(), "Reach level 30");
  // Both functions are still closed, so the update hides the machine button that the refresh had
  // shown.
  module->OnSystemFunctionUpdateAction();
  EXPECT_FALSE(module->GetSkillMachineButton()->activeSelf());
  functions->open = {eFunctionTokenType::eFTT_SkillMachine, eFunctionTokenType::eFTT_SkillRecall};
  module->OnSystemFunctionUpdateAction();
  EXPECT_TRUE(module->GetSkillMachineButton()->activeSelf());
  // The look of the recall button changes with a refresh, not with the update call before it.
  module->Refresh(Pet({{1, 301}}));
  EXPECT_TRUE(module->GetRecallSelect()->activeSelf());
  EXPECT_FALSE(module->GetRecallUnSelect()->activeSelf());
  // No own pet screen showing a team pet: neither button acts.
  functions->open.clear();
  module->OnClickSkillMachineButton();
  // Recall was closed again above on purpose: with it open, the click would return early for that
  // reason, and the missing hint would say nothing about the screen check.
  module->OnClickSkillRecallButton();
  EXPECT_EQ(machines, 0);
  EXPECT_TRUE(hints->shown.empty());
}

}  // namespace
