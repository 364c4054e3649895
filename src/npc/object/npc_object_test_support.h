#pragma once
// Shared set-up of the NPC tests: the shipped NPC models and HUD templates, a flat mesh, and rows.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "config/tables/npc_config.h"
#include "engine/nav/nav_mesh.h"
#include "mainui/hud/hud_utility.h"
#include "world/actor/actor_template_components.h"
#include "tests/support/source_tree.h"
#include "ui/dialog/dialog_test_support.h"

namespace npc_test {

inline std::shared_ptr<NpcConfig> Row(std::uint32_t id, std::string model, float talkRange = 3.0f) {
  auto row = std::make_shared<NpcConfig>();
  row->ID = id;
  row->SceneId = 101;
  row->Name = "Npc" + std::to_string(id);
  row->Model = std::move(model);
  row->TalkRange = talkRange;
  row->Range = 0.8f;
  row->WalkSpeed = 1.5f;
  row->WalkRange = 4.0f;
  row->Rotation = {0.0f, 90.0f, 0.0f};
  return row;
}

class NpcTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterActorTemplateComponents();
    // The HUD templates from the content's "Hub" resources, and the HUD root their panels hang on.
    HudUtility::SetTemplateSource([](const std::string& name) -> std::optional<std::string> {
      std::ifstream in(testsupport::SourcePath("content/resources/hub.bundle/" + name + ".tpl"), std::ios::binary);
      if (!in) return std::nullopt;
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    });
    if (HudUtility::GetPlayerPanelGO() == nullptr) HudUtility::CreateHudGameObject(HudUtility::kHudRootTemplate, nullptr);
    Messages("NpcConfigInfo_0\tHello\nNpcConfigInfo_1\tFight me\nNpcConfigInfo_2\tYou win\n");
    engine::NavMeshGeometry ground;
    ground.AddTopFace({{-200, -1, -200}, {200, 0, 200}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
  }
  void TearDown() override {
    engine::NavMesh::Clear();
    HudUtility::SetTemplateSource({});
    DialogTest::TearDown();
  }
  // Steps frames until done or the limit; the frames stepped.
  int Until(const std::function<bool()>& done, int limit = 300) {
    int frames = 0;
    while (!done() && frames < limit) {
      clock.Step();
      ++frames;
    }
    return frames;
  }
};

}  // namespace npc_test
