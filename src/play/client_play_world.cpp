#include "play/client_play_world.h"
#include "core/util/hotfix_hook.h"

#include <array>

#include <fmt/format.h>

#include "core/loop/stage_mgr.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "ui/base_ui.h"
#include "ui/ui_mgr.h"
#include "world/objects/scene_object_mgr.h"

std::vector<std::string> ClientPlayWorld::OpenScreens() {
  HOTFIX_RET(ClientPlayWorld, OpenScreens);
  std::vector<std::string> names;
  if (!UIMgr::HasInstance()) return names;
  for (BaseUI* ui : UIMgr::Instance().GetAllOpenUIList()) {
    if (ui != nullptr) names.push_back(ui->ResourceName());
  }
  return names;
}

engine::GameObject* ClientPlayWorld::ScreenRoot(const std::string& name) {
  HOTFIX_RET(ClientPlayWorld, ScreenRoot, name);
  if (!UIMgr::HasInstance()) return nullptr;
  for (BaseUI* ui : UIMgr::Instance().GetAllOpenUIList()) {
    if (ui != nullptr && ui->ResourceName() == name) return ui->GetParentGO();
  }
  return nullptr;
}

namespace {

// The enumeration's names, as the play files write them.
constexpr std::array<const char*, eGS_Cnt> kStageNames{"eGS_Launch", "eGS_Login",      "eGS_Main",     "eGS_Fight",
                                                       "eGS_Lottery", "eGS_SelectRole", "eGS_SelectPet"};

}  // namespace

std::optional<bool> ClientPlayWorld::InStage(const std::string& name) {
  for (int s = eGS_Launch; s < eGS_Cnt; ++s) {
    const auto stage = static_cast<eGameStage>(s);
    if (name != kStageNames[static_cast<std::size_t>(s)]) continue;
    const StageMgr& stages = StageMgr::Instance();
    return stages.IsInGameStage(stage) && !stages.IsInSwitchStage();
  }
  return std::nullopt;
}

namespace {

constexpr std::array<const char*, eGOT_Cnt> kKindNames{"eGOT_Player", "eGOT_Npc", "eGOT_ScenePet", "eGOT_DropItem",
                                                       "eGOT_BerrySoftSoil"};

}  // namespace

std::optional<std::vector<std::string>> ClientPlayWorld::SceneObjects(const std::string& kind) {
  std::vector<std::string> lines;
  bool known = kind.empty();
  for (int k = eGOT_Player; k < eGOT_Cnt; ++k) {
    const char* name = kKindNames[static_cast<std::size_t>(k)];
    if (!kind.empty() && kind != name) continue;
    known = true;
    const std::vector<SceneObject*> objects =
        SceneObjectMgr::HasInstance() ? SceneObjectMgr::Instance().GetObjectList(static_cast<eGameObjectType>(k))
                                      : std::vector<SceneObject*>{};
    lines.push_back(fmt::format("{}: {} objects", name, objects.size()));
    for (SceneObject* o : objects) {
      const engine::GameObject* go = o->GetGameObject();
      const engine::Vector3 p = o->GetPosition();
      lines.push_back(fmt::format("  {} {} {} ({:.2f}, {:.2f}, {:.2f}) {}", name, o->GetID(), go != nullptr ? go->name() : "-",
                                  p.x, p.y, p.z, go != nullptr && go->activeInHierarchy() ? "visible" : "hidden"));
    }
  }
  if (!known) return std::nullopt;
  return lines;
}

std::vector<engine::Vector3> ClientPlayWorld::NavPath(engine::Vector2 from, engine::Vector2 to) {
  // Ground points stand at height 0; the query finds the mesh a little above or below.
  return engine::NavMesh::CalculatePath({from.x, 0.0f, from.y}, {to.x, 0.0f, to.y}, engine::NavMesh::kWalkableMask);
}
