/*
 * Checks the single-pet panel and the change buttons against real preview management, with only
 * the pet preview class replaced by one that logs. The fixture registers that class before it
 * builds the panel, so each model the panel draws leaves a line in the log. Counts of lines show
 * how often a model was made, while the manager's preview count shows how many are still open. The
 * button test swaps the two host callbacks for recorders and presses the buttons through their
 * click events.
 */
#include "pet/ui/widgets/pet_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/widgets/pet_change_btn_container.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/pet.pb.h"
#include "ui/dialog/dialog_test_support.h"
#include "world/preview/model_preview_mgr.h"

namespace {

using pet_widget_test::Pet;

// Records every pet preview made: its parameters, its largest size and its tint.
struct PreviewLog {
  // Each entry reads species id/sex/shiny@largest size, so "2/2/1@256" is a shiny pet of species 2
  // with sex 2 at size 256.
  std::vector<std::string> made;
  std::vector<std::string> tints;
};
// Global because the manager builds previews from a root object alone, which leaves no way to hand
// them the fixture's log.
PreviewLog* previewLog = nullptr;

class RecordingPreview final : public ModelBasePreview {
 public:
  using ModelBasePreview::ModelBasePreview;
  void CreateModelPreview(CreateModelPreviewInfo& info) override {
    // The base runs first, so the log shows the parameters as they stand after the real creation.
    ModelBasePreview::CreateModelPreview(info);
    previewLog->made.push_back(std::to_string(info.param1) + "/" + std::to_string(info.param2) + "/" +
                               std::to_string(info.param3) + "@" + std::to_string(info.maxSize));
  }
  // The panel tints with pure white or black, so the red channel alone tells them apart.
  void SetColor(engine::Color c) override { previewLog->tints.push_back(c.r > 0.5f ? "white" : "black"); }
};

class PetContainerTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    pet_widget_test::FillTables();
    previewLog = &log;
    ModelPreviewMgr::Instance().Init();
    ModelPreviewMgr::Instance().SetPreviewClass(ePMT_Pet,
                                                [](engine::GameObject* root) { return std::make_unique<RecordingPreview>(root); });
    panel = std::make_unique<PetContainer>(pet_widget_test::Part("PetContainer", uiRoot));
  }
  void TearDown() override {
    // The panel goes while the log and the base fixture's objects it was built on still stand.
    panel.reset();
    previewLog = nullptr;
    DialogTest::TearDown();
  }
  PreviewLog log;
  std::unique_ptr<PetContainer> panel;
};

TEST_F(PetContainerTest, HeldPetShowsStarFullRankNameLevelPowerAndItsModel) {
  EXPECT_FALSE(panel->IsVisible());
  // The arguments are object id 5, species 2, level 37 and star 9.
  auto pet = Pet(5, 2, 37, 9);
  pet->set_sex(2);
  pet->set_isshiny(true);
  pet->set_petname("Gusty");
  // Set before the refresh, which draws at once; otherwise the entry would end in the default 512.
  panel->SetModelTextureSize(256);
  panel->RefreshContainer(pet, false);
  EXPECT_EQ(panel->GetPetInfo(), pet);
  EXPECT_EQ(panel->GetStarSprite()->spriteName, PetTool::GetPetStarSpriteName(9));
  EXPECT_EQ(panel->GetRankSprite()->spriteName, PetTool::GetPetRankSpriteName(6, true));  // a myth's own mark
  EXPECT_EQ(panel->GetNameLabel()->text(), PetTool::GetPetName(pet.get(), true));
  EXPECT_EQ(panel->GetLvLabel()->text(), "37");
  // A single entry, although the panel is still hidden: filling it draws the model without waiting
  // for SetVisible.
  EXPECT_EQ(log.made, (std::vector<std::string>{"2/2/1@256"}));
  EXPECT_EQ(log.tints.back(), "black");

  // A species alone: sex 1, shiny by its type, its own name and star, no level or power.
  PetInfoContainerData data(PetConfigMgr::Instance().GetSharedConfig(3), ePetType::ePT_Normal);
  // The same panel is used again, so anything left over from the held pet would show in the checks
  // below.
  panel->RefreshBaseContainer(data, true);
  EXPECT_EQ(panel->GetPetInfo(), nullptr);
  EXPECT_EQ(panel->GetNameLabel()->text(), "Blazeroc");
  EXPECT_EQ(panel->GetLvLabel()->text(), "");
  EXPECT_EQ(panel->GetFightPowerLabel()->text(), "");
  EXPECT_EQ(panel->GetRankSprite()->spriteName, PetTool::GetPetRankSpriteName(5, true));
  // The size of 256 is still in force, as neither Clear nor a refresh resets it.
  EXPECT_EQ(log.made.back(), "3/1/0@256");
  EXPECT_EQ(log.tints.back(), "white");
  EXPECT_EQ(ModelPreviewMgr::Instance().GetPreviewCount(), 1u);  // the old preview was closed

  panel->Clear();
  EXPECT_EQ(panel->GetNameLabel()->text(), "");
  EXPECT_EQ(panel->GetStarSprite()->spriteName, "");
  EXPECT_EQ(ModelPreviewMgr::Instance().GetPreviewCount(), 0u);
}

TEST_F(PetContainerTest, ShowingTwiceOpensThePreviewOnceAndHidingClosesIt) {
  panel->RefreshContainer(Pet(1, 1), true);
  // This first model comes from the refresh alone, before the panel is shown.
  ASSERT_EQ(log.made.size(), 1u);
  panel->SetVisible(true);
  panel->SetVisible(true);
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_EQ(log.made.size(), 2u);  // drawn again once on showing
  // Two models were made but one is open: drawing on show replaced the first.
  EXPECT_EQ(ModelPreviewMgr::Instance().GetPreviewCount(), 1u);
  panel->SetVisible(false);
  // The second hide finds the object already inactive and returns before touching the preview.
  panel->SetVisible(false);
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_EQ(ModelPreviewMgr::Instance().GetPreviewCount(), 0u);
  EXPECT_EQ(log.made.size(), 2u);
}

TEST_F(PetContainerTest, ChangeButtonsOpenTheirTabForThePetAsGivenAndTheNatureOfAHeldPet) {
  std::vector<std::string> opened;
  PetWidgetHosts::Instance().showUseItem = [&](std::shared_ptr<pb::MsgPetInfo> p, PetUseItemTypes tab) {
    // A missing record is logged as object id 0, which keeps a press without a pet visible in the
    // list.
    opened.push_back(std::to_string(p != nullptr ? p->petobjid() : 0) + " tab " + std::to_string(static_cast<int>(tab)));
  };
  PetWidgetHosts::Instance().showCharacter = [&](std::uint32_t nature) { opened.push_back("nature " + std::to_string(nature)); };
  engine::GameObject* row = pet_widget_test::Part("PetChangeBtnContainer", uiRoot);
  PetChangeBtnContainer buttons(row);
  const auto press = [&](const char* name) {
    // Goes through the button's own event, so the binding made in the constructor is tested along
    // with the handler.
    EngineExtends::FindChildWithPath(row, name)->GetComponent<engine::UIButton>()->onClick.Invoke();
  };
  // Pressed before any Refresh: the item-use callback still runs, with a null record, and logs "0
  // tab 1".
  press("HpButton");
  press("CharactersticButton");  // no pet: no nature screen
  auto pet = Pet(8, 1);
  pet->set_characterstictype(4);
  buttons.Refresh(pet);
  for (const char* name : {"ExpButton", "HpButton", "FriendshipButton", "ValueButton", "CharactersticButton"}) press(name);
  // Seven presses leave six entries, because the first nature press had no pet. The tabs count
  // from 0 in the order Exp, Hp, Friendship, Value.
  EXPECT_EQ(opened, (std::vector<std::string>{"0 tab 1", "8 tab 0", "8 tab 1", "8 tab 2", "8 tab 3", "nature 4"}));
  EXPECT_FALSE(buttons.IsHaveRedPoint());
  buttons.SetVisible(false);
  EXPECT_FALSE(row->activeSelf());
}

}  // namespace
