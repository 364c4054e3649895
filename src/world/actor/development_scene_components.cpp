/*
 * Registers a builder for each helper component under the type name that scene content uses. A
 * builder gets the object and the component's JSON fields, adds the component and fills it in.
 * Registration has to come before the scene content is built.
 */
#include "world/actor/development_scene_components.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_data.h"
#include "world/actor/avatar_test_component.h"
#include "world/actor/easy_follow_test_component.h"
#include "world/actor/follow_game_object_position.h"
#include "world/actor/move_to.h"
#include "world/objects/player_avatar.h"

void RegisterDevelopmentSceneComponents() {
  engine::SceneComponentTypes::Register("MoveTo", [](engine::GameObject& go, const nlohmann::json& f) {
    // The object field is looked up before the component is added, so a lookup that throws leaves
    // no half-filled component behind.
    engine::GameObject* goal = engine::SceneObjectField(f, "goal");
    go.AddComponent<MoveTo>()->goal = goal != nullptr ? goal->transform() : nullptr;
  });
  engine::SceneComponentTypes::Register("FollowGameObjectPosition", [](engine::GameObject& go, const nlohmann::json& f) {
    engine::GameObject* followed = engine::SceneObjectField(f, "followGO");
    go.AddComponent<FollowGameObjectPosition>()->followGO = followed;
  });
  engine::SceneComponentTypes::Register("AvatarTest", [](engine::GameObject& go, const nlohmann::json& f) {
    auto* test = go.AddComponent<AvatarTest>();
    // The component's own value is the fallback, so it is added first and a missing key keeps the
    // default. A key holding a value of the wrong type makes value() throw.
    test->changeSeconds = f.value("changeSeconds", test->changeSeconds);
  });
  engine::SceneComponentTypes::Register("EasyFollowTest", [](engine::GameObject& go, const nlohmann::json& f) {
    // With just SPEED_MAX given as 1.3, SPEED_MIN stays at the 0.75 the component starts with.
    auto* test = go.AddComponent<EasyFollowTest>();
    test->PetId = f.value("PetId", test->PetId);
    test->FLASH_DISTANCE = f.value("FLASH_DISTANCE", test->FLASH_DISTANCE);
    test->Y_FLASH_DISTANCE = f.value("Y_FLASH_DISTANCE", test->Y_FLASH_DISTANCE);
    test->FOLLOW_BACK_DISTANCE = f.value("FOLLOW_BACK_DISTANCE", test->FOLLOW_BACK_DISTANCE);
    test->HOLD_DISTANCE = f.value("HOLD_DISTANCE", test->HOLD_DISTANCE);
    test->STOP_DISTANCE = f.value("STOP_DISTANCE", test->STOP_DISTANCE);
    test->STANDARD_DISTANCE = f.value("STANDARD_DISTANCE", test->STANDARD_DISTANCE);
    test->SPEED_MAX = f.value("SPEED_MAX", test->SPEED_MAX);
    test->SPEED_MIN = f.value("SPEED_MIN", test->SPEED_MIN);
  });
  engine::SceneComponentTypes::Register("PlayerAvatar", [](engine::GameObject& go, const nlohmann::json& f) {
    // A missing role means male. The number is checked before the cast and before the component is
    // added: 7 throws, and the object gets no avatar.
    const int role = f.value("playerRoleType", static_cast<int>(ePlayerRoleType::ePST_RoleMale));
    if (role != static_cast<int>(ePlayerRoleType::ePST_RoleMale) && role != static_cast<int>(ePlayerRoleType::ePST_RoleFemale)) {
      throw std::invalid_argument("playerRoleType must be 1 or 2, not " + std::to_string(role));
    }
    go.AddComponent<PlayerAvatar>()->playerRoleType = static_cast<ePlayerRoleType>(role);
  });
}
