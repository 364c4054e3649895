/*
 * Supplies the fallback step for a record and the shared place where the builder of acting steps
 * is kept. MakeRecordStep copies the record into a RecordStep, which takes its start offset from
 * the record's Time. When performed, it looks up the pets the record names, notes a text made by
 * the Describe visitor and marks itself finished in the same call. KindOf gives it the kind name
 * that belongs to the record type.
 */
#include "battle/performance/skill_step_hosts.h"

#include <fmt/format.h>

#include <string>

#include "battle/performance/i_skill_performance.h"
#include "core/loop/singleton.h"

namespace {

// Keeps the single SkillStepHosts, so that the hosts type can stay a plain struct without the
// singleton base.
class HostsHolder : public Singleton<HostsHolder> {
 public:
  SkillStepHosts hosts;
};

// Folder "fire" without a name gives "fire/fire"; with both absent only "/" is left.
std::string Effect(const std::optional<std::string>& folder, const std::optional<std::string>& name) {
  return folder.value_or("") + "/" + name.value_or(folder.value_or(""));
}

const char* PosName(eSkillEffectPos p) {
  static constexpr const char* kNames[] = {"Origin", "Top", "Center", "Foot", "Tail", "Eye", "Mouse", "Hit", "Camera", "Surge"};
  // The table follows the enumeration's order from 0 to 9. A negative value becomes a huge
  // unsigned one, so the single comparison below rejects both ends: 9 gives "Surge", 10 and -1
  // give "?".
  const auto i = static_cast<std::size_t>(p);
  return i < std::size(kNames) ? kNames[i] : "?";
}

// Visitor with one overload per alternative of SkillStepRecord. A new record type needs an
// overload here and in KindOf, or the std::visit calls do not compile.
struct Describe {
  std::string operator()(const SkillEffectInfo& r) const {
    return fmt::format("effect {} at {} {}", Effect(r.EffectFolder, r.EffectName), SkillEffectPosTypeName(r.EffectPosType), PosName(r.EffectPos));
  }
  std::string operator()(const SkillFlyEffectInfo& r) const {
    return fmt::format("fly {} from {} {} to {} {} in {:.2f} s", Effect(r.EffectFolder, r.EffectName),
                       SkillEffectPosTypeName(r.StartEffectPosType), PosName(r.StartEffectPos),
                       SkillEffectPosTypeName(r.EndEffectPosType), PosName(r.EndEffectPos), r.Duration);
  }
  std::string operator()(const SkillPetBodyMoveInfo& r) const {
    return fmt::format("trigger {} on the {} animator", r.AnimName.value_or(""),
                       r.PetAnimateType == eSkillPetAnimateType::eSPAT_Model ? "model" : "body");
  }
  std::string operator()(const SkillPetColorInfo& r) const {
    return fmt::format("colour ({:.2f}, {:.2f}, {:.2f}, {:.2f}) for {:.2f} s", r.TargetColor.r, r.TargetColor.g, r.TargetColor.b,
                       r.TargetColor.a, r.LastTime);
  }
  std::string operator()(const SkillPetStopInfo& r) const { return fmt::format("freeze for {:.2f} s", r.LastTime); }
  std::string operator()(const SkillPetVisibleInfo& r) const { return r.Visible ? "show" : "hide"; }
  std::string operator()(const SkillCameraEffectInfo& r) const {
    return fmt::format("camera effect {}", Effect(r.EffectFolder, r.EffectName));
  }
  std::string operator()(const SkillCameraPositionInfo& r) const {
    return r.EffectPosType == eSkillEffectPosType::eSEPT_None
               ? std::string("camera to its rest position")
               : fmt::format("camera to {} {}", SkillEffectPosTypeName(r.EffectPosType), PosName(r.EffectPos));
  }
  std::string operator()(const SkillCameraMoveInfo& r) const { return fmt::format("camera trigger {}", r.TriggerName); }
  std::string operator()(const SkillCameraShakeInfo& r) const {
    // LoopTimes counts the repeats after the first round, so ShakeNumber 3 with LoopTimes 2 reads
    // "3 x 3".
    return fmt::format("camera shake {} x {} at speed {:.2f}", r.ShakeNumber, r.LoopTimes + 1, r.ShakeSpeed);
  }
  std::string operator()(const SkillNoShowSceneInfo& r) const { return fmt::format("hide the scene for {:.2f} s", r.TotalTime); }
};

// For effects, flights and the camera these are the same strings the acting steps return from
// KindName, so the kind reads alike whichever step was built. Change both together.
struct KindOf {
  const char* operator()(const SkillEffectInfo&) const { return "EffectSkillPerformance"; }
  const char* operator()(const SkillFlyEffectInfo&) const { return "FlyEffectSkillPerformance"; }
  const char* operator()(const SkillPetBodyMoveInfo&) const { return "PetBodyMoveSkillPerformance"; }
  const char* operator()(const SkillPetColorInfo&) const { return "PetColorSkillPerformance"; }
  const char* operator()(const SkillPetStopInfo&) const { return "PetStopSkillPerformance"; }
  const char* operator()(const SkillPetVisibleInfo&) const { return "PetVisibleSkillPerformance"; }
  const char* operator()(const SkillCameraEffectInfo&) const { return "CameraEffectSkillPerformance"; }
  const char* operator()(const SkillCameraPositionInfo&) const { return "CameraPositionSkillPerformance"; }
  const char* operator()(const SkillCameraMoveInfo&) const { return "CameraMoveSkillPerformance"; }
  const char* operator()(const SkillCameraShakeInfo&) const { return "CameraShakeSkillPerformance"; }
  const char* operator()(const SkillNoShowSceneInfo&) const { return "NoShowSceneSkillPerformance"; }
};

// The pets a record names, if any.
std::optional<eSkillEffectPosType> PetsOf(const SkillStepRecord& r) {
  if (const auto* x = std::get_if<SkillPetBodyMoveInfo>(&r)) return x->EffectPosType;
  if (const auto* x = std::get_if<SkillPetColorInfo>(&r)) return x->EffectPosType;
  if (const auto* x = std::get_if<SkillPetStopInfo>(&r)) return x->EffectPosType;
  if (const auto* x = std::get_if<SkillPetVisibleInfo>(&r)) return x->EffectPosType;
  if (const auto* x = std::get_if<SkillEffectInfo>(&r)) return x->EffectPosType;
  // Fly and camera position records carry position types too, but end here, so RecordStep makes no
  // pet lookup for them.
  return std::nullopt;
}

// The generic lambda needs a member called Time in every alternative of the variant.
float TimeOf(const SkillStepRecord& r) {
  return std::visit([](const auto& x) { return x.Time; }, r);
}

class RecordStep final : public ISkillPerformance {
 public:
  RecordStep(const SkillPerformanceInfo& _info, SkillStepRecord _record) : ISkillPerformance(_info), record(std::move(_record)) {
    // Reads the member, not the parameter, which has already been moved from.
    SetStartOffset(TimeOf(record));
  }
  std::string KindName() const override { return std::visit(KindOf{}, record); }
  void Performance() override {
    ISkillPerformance::Performance();
    // The result is dropped on purpose: a target selection may shorten the list shared by all
    // steps, so leaving the lookup out could give later steps other targets.
    if (const auto pets = PetsOf(record)) GetPetObjectByPosType(*pets);
    Act(std::visit(Describe{}, record));
    // Set directly, without a callback or a delay, so a performance made only of these steps has
    // nothing to wait for.
    currentState = eSkillPerformanceState::eSPS_Finished;
  }

 private:
  SkillStepRecord record;
};

}  // namespace

// The reference is to shared, writable state: assigning build here changes it for everyone who
// reads it afterwards.
SkillStepHosts& SkillStepHosts::Instance() { return HostsHolder::Instance().hosts; }

std::unique_ptr<ISkillPerformance> MakeRecordStep(const SkillPerformanceInfo& _info, const SkillStepRecord& _record) {
  return std::make_unique<RecordStep>(_info, _record);
}
