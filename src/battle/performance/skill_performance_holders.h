#pragma once
// The holder components under a performance template's root, one per record kind, each with its
// records in authored order, and the table of holder child names in the order the player builds
// steps. A template built from content through RegisterSkillPerformanceComponents refuses a bad
// record (negative time, a number that names no member) with a log line and keeps the rest.
#include <string>
#include <vector>

#include "battle/performance/skill_performance_records.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

template <class Record>
class SkillInfoHolder : public engine::Behaviour {
 public:
  using RecordType = Record;
  SkillInfoHolder() = default;
  SkillInfoHolder(const SkillInfoHolder&) = default;
  virtual std::vector<Record>& Records() = 0;
};

class SkillEffectInfoMono : public SkillInfoHolder<SkillEffectInfo> {
 public:
  std::vector<SkillEffectInfo> effectInfo;
  std::vector<SkillEffectInfo>& Records() override { return effectInfo; }
};
class SkillFlyEffectInfoMono : public SkillInfoHolder<SkillFlyEffectInfo> {
 public:
  std::vector<SkillFlyEffectInfo> flyEffectInfo;
  std::vector<SkillFlyEffectInfo>& Records() override { return flyEffectInfo; }
};
class SkillPetBodyMoveInfoMono : public SkillInfoHolder<SkillPetBodyMoveInfo> {
 public:
  std::vector<SkillPetBodyMoveInfo> bodyMoveInfo;
  std::vector<SkillPetBodyMoveInfo>& Records() override { return bodyMoveInfo; }
};
class SkillPetColorInfoMono : public SkillInfoHolder<SkillPetColorInfo> {
 public:
  std::vector<SkillPetColorInfo> petColorInfo;
  std::vector<SkillPetColorInfo>& Records() override { return petColorInfo; }
};
class SkillPetStopInfoMono : public SkillInfoHolder<SkillPetStopInfo> {
 public:
  std::vector<SkillPetStopInfo> petStopInfo;
  std::vector<SkillPetStopInfo>& Records() override { return petStopInfo; }
};
class SkillPetVisibleInfoMono : public SkillInfoHolder<SkillPetVisibleInfo> {
 public:
  std::vector<SkillPetVisibleInfo> petVisibleInfo;
  std::vector<SkillPetVisibleInfo>& Records() override { return petVisibleInfo; }
};
class SkillCameraEffectInfoMono : public SkillInfoHolder<SkillCameraEffectInfo> {
 public:
  std::vector<SkillCameraEffectInfo> cameraEffectInfo;
  std::vector<SkillCameraEffectInfo>& Records() override { return cameraEffectInfo; }
};
// Its array shares the name of the camera move holder's.
class SkillCameraPositionInfoMono : public SkillInfoHolder<SkillCameraPositionInfo> {
 public:
  std::vector<SkillCameraPositionInfo> cameraMoveInfo;
  std::vector<SkillCameraPositionInfo>& Records() override { return cameraMoveInfo; }
};
class SkillCameraMoveInfoMono : public SkillInfoHolder<SkillCameraMoveInfo> {
 public:
  std::vector<SkillCameraMoveInfo> cameraMoveInfo;
  std::vector<SkillCameraMoveInfo>& Records() override { return cameraMoveInfo; }
};
class SkillCameraShakeInfoMono : public SkillInfoHolder<SkillCameraShakeInfo> {
 public:
  std::vector<SkillCameraShakeInfo> cameraShakeInfo;
  std::vector<SkillCameraShakeInfo>& Records() override { return cameraShakeInfo; }
};
class SkillNoShowSceneInfoMono : public SkillInfoHolder<SkillNoShowSceneInfo> {
 public:
  std::vector<SkillNoShowSceneInfo> noShowSceneInfo;
  std::vector<SkillNoShowSceneInfo>& Records() override { return noShowSceneInfo; }
};

class SkillPetSpeficMoveMono : public engine::Behaviour {
 public:
  std::vector<SkillPetSpeficMove> petSpeficMove;
};

struct SkillHolderSlot {
  const char* childName;
  bool required;
};
// The holder children in build order.
inline constexpr SkillHolderSlot kSkillHolderSlots[] = {
    {"EffectInfoMono", true},       {"FlyEffectInfoMono", false},      {"PetBodyMoveInfoMono", true},
    {"PetColorInfoMono", true},     {"PetStopInfoMono", true},         {"PetVisibleInfoMono", true},
    {"CameraEffectInfoMono", true}, {"CameraPositionInfoMono", true},  {"CameraMoveInfoMono", true},
    {"CameraShakeInfoMono", true},  {"NoShowSceneInfoMono", false},
};

// The first required holder child the template's root lacks (or that lacks its component); empty
// when the template is whole.
std::string MissingSkillHolder(const engine::GameObject& _root);

// The holder and special-move component types of templates and models. Idempotent.
void RegisterSkillPerformanceComponents();
