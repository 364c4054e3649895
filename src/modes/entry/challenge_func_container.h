#pragma once
// A challenge tile with a fixed function and a fixed target, for screens built by scripts: it
// shows the lock and the open condition (a level or a quest) while its function is closed, marks
// the double drop unless it is the boat's, and its click, once the function is open, opens its
// target and closes the challenge screen. Main thread only.
#include <cstdint>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

enum class eChallengeFuncType : std::int32_t {
  eCFT_Npc = 1,
  eCFT_RuneTower = 2,
  eCFT_EvolveTrail = 3,
  eCFT_Boat = 4,
  eCFT_Gym = 5,
  eCFT_TrainChallenge = 6,
};

class ChallengeFuncContainer {
 public:
  // The open-condition box is this much wider than its label.
  static constexpr std::int32_t kConditionPadding = 70;

  ChallengeFuncContainer(engine::GameObject* _parentGO, std::int32_t _tokenType, eChallengeFuncType _challengeFuncType);
  // The button's click holds this object's address.
  ChallengeFuncContainer(const ChallengeFuncContainer&) = delete;
  ChallengeFuncContainer& operator=(const ChallengeFuncContainer&) = delete;
  ChallengeFuncContainer(ChallengeFuncContainer&&) = delete;
  ChallengeFuncContainer& operator=(ChallengeFuncContainer&&) = delete;

  void OnSystemFunctionUpdateAction();
  std::int32_t GetFuncTokenType() const { return tokenType; }
  void SetDoubleDropActivity(bool _isShow);
  void OnClick();

  engine::GameObject* GetLockSprite() const;
  engine::GameObject* GetOpenConditionWidget() const { return openConditionWidget.Get(); }
  engine::UILabel* GetOpenConditionLabel() const { return openConditionLabel.Get(); }
  engine::UISprite* GetOpenConBgSprite() const { return openConBgSprite.Get(); }
  engine::UISprite* GetDoubleDropSprite() const { return doubleDropSprite.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::int32_t tokenType = 0;
  eChallengeFuncType challengeFuncType;
  engine::ObjectRef<engine::UISprite> lockSprite;
  engine::ObjectRef<engine::GameObject> openConditionWidget;
  engine::ObjectRef<engine::UISprite> openConBgSprite;
  engine::ObjectRef<engine::UILabel> openConditionLabel;
  engine::ObjectRef<engine::UISprite> doubleDropSprite;
};
