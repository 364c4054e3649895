/*
 * Tests the share card on a widget tree built by hand, with the screen capture and the closing of
 * the share screen replaced by lambdas. A click on ShareButton reaches the fake captureScreen,
 * which records the requested rectangle and keeps the saved callback. The test then calls that
 * callback itself and steps the clock until hideShareScreen has been counted.
 */
#include "pet/ui/dex/new_pet_dex_share_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/dex/pet_dex_hosts.h"
#include "pet/ui/dex/pet_dex_test_support.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

struct Capture {
  engine::Vector2 offset;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class NewPetDexShareContainerTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    pet_dex_test::FillRows({pet_config_test::Cells{{"ID", "4"}, {"PetDex", "15"}, {"Name", "Kindlamb"}}});
    // Assigned before the first Path call, because Path starts its walk from card.
    card = engine::GameObject::Create("NewPetDexContainer", uiRoot);
    background = engine::GameObject::Create("Background", Path("MainContainer/BgContainer"))->AddComponent<engine::UISprite>();
    background->SetDimensions(900, 600);
    engine::GameObject* share = engine::GameObject::Create("ShareButton", Path("MainContainer"));
    share->AddComponent<engine::UIButton>();
    engine::GameObject::Create("Label", Path("MainContainer/BottomContainer/GetTime"))->AddComponent<engine::UILabel>();
    engine::GameObject::Create("PlayerInfoLabel", Path("MainContainer/BottomContainer"))->AddComponent<engine::UILabel>();
    // The callback is stored, not called, so the test chooses the moment at which the picture
    // counts as saved.
    PetDexHosts::Instance().captureScreen = [this](std::function<void(const std::string&)> onSaved, engine::Vector2 offset,
                                                   std::int32_t w, std::int32_t h) {
      captures.push_back({offset, w, h});
      saved = std::move(onSaved);
    };
    PetDexHosts::Instance().hideShareScreen = [this] { ++hides; };
  }
  // The object at the path under the card, made as needed.
  engine::GameObject* Path(const std::string& path) {
    // Goes down one name at a time and creates only what is missing, so BgContainer and
    // ShareButton end up under the same MainContainer. The last name has no slash after it, which
    // ends the loop.
    engine::GameObject* at = card;
    std::size_t from = 0;
    while (from <= path.size()) {
      const std::size_t slash = path.find('/', from);
      const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
      engine::GameObject* next = EngineExtends::FindChildWithPath(at, name);
      at = next != nullptr ? next : engine::GameObject::Create(name, at);
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
    return at;
  }

  engine::GameObject* card = nullptr;
  engine::UISprite* background = nullptr;
  std::vector<Capture> captures;
  std::function<void(const std::string&)> saved;
  int hides = 0;
};

TEST_F(NewPetDexShareContainerTest, TheCaptureGrowsOnNarrowScreensOnly) {
  // At 1920x1080 and on the wider 2400x1080 the size stays 900x600. At 1440x1080 the ratio drops
  // from 16:9 to 4:3, so both sides grow by 4/3 to 1200x800. At 1000x1000 the factor is 16/9: 1600
  // by 1066.67, and the height rounds up to 1067.
  const struct {
    std::int32_t screenW, screenH;
    NewPetDexShareContainer::CaptureSize want;
  } cases[] = {{1920, 1080, {900, 600}}, {2400, 1080, {900, 600}}, {1440, 1080, {1200, 800}}, {1000, 1000, {1600, 1067}}};
  for (const auto& c : cases) {
    const auto size = NewPetDexShareContainer::GetCaptureSize(900.0f, 600.0f, c.screenW, c.screenH);
    EXPECT_EQ(size.width, c.want.width) << c.screenW << "x" << c.screenH;
    EXPECT_EQ(size.height, c.want.height) << c.screenW << "x" << c.screenH;
  }
}

TEST_F(NewPetDexShareContainerTest, ShareCapturesTheCardAndHidesTheShareScreenASecondAfterItIsSaved) {
  NewPetDexShareContainer container(card);
  pb::MsgPetInfo pet;
  pet.set_petcfgid(4);
  container.Refresh(pet);
  auto* time = EngineExtends::GetChildControl<engine::UILabel>(card, "MainContainer/BottomContainer/GetTime/Label");
  EXPECT_EQ(time->text().size(), std::string("yyyy/MM/dd HH:mm").size());
  // Changed after the container is built and refreshed, so 1200 by 800 has to come from a size
  // worked out at the click.
  engine::Screen::SetResolution(1440, 1080);
  EngineExtends::FindChildWithPath(card, "MainContainer/ShareButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  ASSERT_EQ(captures.size(), 1u);
  EXPECT_EQ(captures[0].width, 1200);
  EXPECT_EQ(captures[0].height, 800);
  EXPECT_FLOAT_EQ(captures[0].offset.x, 0.0f);
  EXPECT_FLOAT_EQ(captures[0].offset.y, 51.976318f);
  ASSERT_TRUE(saved);
  saved("/cache/last.png");
  // Nine steps make 0.9 s, short of the second; three more reach 1.2 s, far enough past it that
  // float rounding in the steps does not matter.
  for (int i = 0; i < 9; ++i) clock.Step(0.1f);
  EXPECT_EQ(hides, 0);
  for (int i = 0; i < 3; ++i) clock.Step(0.1f);
  EXPECT_EQ(hides, 1);
}

TEST_F(NewPetDexShareContainerTest, APetWithoutASpeciesRowShowsNothing) {
  NewPetDexShareContainer container(card);
  pb::MsgPetInfo pet;
  // SetUp fills only row 4, so 999 has no species; the button still takes the click but must not
  // ask for a capture.
  pet.set_petcfgid(999);
  container.Refresh(pet);
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(card, "MainContainer/BottomContainer/PlayerInfoLabel")->text(), "");
  EngineExtends::FindChildWithPath(card, "MainContainer/ShareButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(captures.empty());
}

}  // namespace
