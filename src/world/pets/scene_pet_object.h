#pragma once
// The scene object of one wild scene pet: a pooled pet model placed, turned and scaled as the
// server's record says, resting in its pose (animator off), on render layer 0, with a capsule
// collider for taps. It never moves after placement. Owned by SceneObjectMgr; main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "proto/scene_pet.pb.h"
#include "world/objects/scene_object.h"

class PetConfig;
class ScenePetConfig;

class ScenePetObject : public SceneObject {
 public:
  // Talk range used when the scene pet row gives none above 0.1.
  static constexpr float kDefaultTalkRange = 1.8f;

  ScenePetObject(std::uint32_t _objectId, eGameObjectType _eObjectType, const pb::MsgScenePetObject& _msg);
  ~ScenePetObject() override;

  void Release() override;

  const PetConfig* GetPetConfig() const { return petConfig.get(); }
  // The row, or a row with every column at its default when the record names none.
  const ScenePetConfig& GetScenePetConfig() const;
  float GetTalkRange() const;
  // A scene pet counts in the nearest-object pass as far as its talk range.
  std::optional<float> GetNearestReach() const override { return GetTalkRange(); }
  bool IsRotation() const;
  const std::string& GetTalk() const { return msgScenePetObj.talkcontent(); }
  void ResetRotation();
  const pb::MsgScenePetObject& GetMsg() const { return msgScenePetObj; }

 private:
  void BuildModel();

  std::shared_ptr<const ScenePetConfig> scenePetCfg;
  std::shared_ptr<const PetConfig> petConfig;
  pb::MsgScenePetObject msgScenePetObj;
  bool modelFromPool = false;
};
