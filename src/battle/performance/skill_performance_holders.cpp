/*
 * Fills the holder components of a performance template from its content and checks that a
 * template has the holders it must have. RegisterSkillPerformanceComponents must run before
 * templates are built, since it ties each component type name to a function that adds the holder
 * and reads its records. Each record passes through a RecordReader, which remembers the first bad
 * value, and RegisterHolder then keeps or drops the record as a whole. MissingSkillHolder looks at
 * the finished object tree, not at the records, so a holder left with no records still counts as
 * present.
 */
#include "battle/performance/skill_performance_holders.h"

#include <functional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"

namespace {

// Reads one record's fields; a value out of range is noted in `bad` (the record is then dropped).
class RecordReader {
 public:
  explicit RecordReader(engine::UITemplateFields& f) : f_(f) {}
  std::string bad;

  // Zero passes and -0.5 is refused. Time is the one float checked for its sign; durations and
  // delays read through Float are taken as they come.
  void Time(float& out) {
    f_.Float("Time", out);
    if (out < 0.0f) Bad("a negative Time");
  }
  void Float(const char* key, float& out) { f_.Float(key, out); }
  void Int(const char* key, std::int32_t& out) { f_.Int(key, out); }
  void Bool(const char* key, bool& out) { f_.Bool(key, out); }
  void Colour(const char* key, engine::Color& out) { f_.Colour(key, out); }
  // Leaves the optional unset when the key is absent, so a record can tell a missing text from an
  // empty one. The overload for a plain string cannot make that difference.
  void Text(const char* key, std::optional<std::string>& out) {
    if (!f_.Has(key)) return;
    std::string s;
    f_.String(key, s);
    out = s;
  }
  void Text(const char* key, std::string& out) { f_.String(key, out); }
  void PosType(const char* key, eSkillEffectPosType& out) {
    Number(key, out, IsSkillEffectPosType, "position type");
  }
  void Pos(const char* key, eSkillEffectPos& out) { Number(key, out, IsSkillEffectPos, "body point"); }
  void AnimateType(const char* key, eSkillPetAnimateType& out) { Number(key, out, IsSkillPetAnimateType, "animator kind"); }

 private:
  // Checks the number before the cast, so the record never holds an enum value the check does not
  // know. An absent key keeps the record's default. An EffectPosType of 5 gives "an unknown
  // position type 5 in EffectPosType" and leaves the field unchanged.
  template <class E>
  void Number(const char* key, E& out, bool (*known)(std::int32_t), const char* what) {
    if (!f_.Has(key)) return;
    std::int32_t v = 0;
    f_.Int(key, v);
    if (!known(v)) {
      Bad(std::string("an unknown ") + what + " " + std::to_string(v) + " in " + key);
      return;
    }
    out = static_cast<E>(v);
  }
  void Bad(std::string why) {
    // Reading goes on after a bad value, but the first reason is the one logged.
    if (bad.empty()) bad = std::move(why);
  }
  engine::UITemplateFields& f_;
};

// The Read overloads fill one record type each, and RegisterHolder selects one by the holder's
// RecordType. A new record type therefore needs its own overload, with keys spelled as in the
// content.
void Read(RecordReader& r, SkillEffectInfo& i) {
  r.Time(i.Time);
  r.PosType("EffectPosType", i.EffectPosType);
  r.Pos("EffectPos", i.EffectPos);
  r.Text("EffectFolder", i.EffectFolder);
  r.Text("EffectName", i.EffectName);
  r.Bool("IsRotate", i.IsRotate);
  r.Bool("IsFaceTarget", i.IsFaceTarget);
  r.Bool("IsFollowPet", i.IsFollowPet);
}
// Start and end have their own position type and body point, and an unknown number in any of the
// four drops the whole record.
void Read(RecordReader& r, SkillFlyEffectInfo& i) {
  r.Time(i.Time);
  r.Float("Delay", i.Delay);
  r.Text("EffectFolder", i.EffectFolder);
  r.Text("EffectName", i.EffectName);
  r.PosType("StartEffectPosType", i.StartEffectPosType);
  r.Pos("StartEffectPos", i.StartEffectPos);
  r.PosType("EndEffectPosType", i.EndEffectPosType);
  r.Pos("EndEffectPos", i.EndEffectPos);
  r.Float("Duration", i.Duration);
  r.Bool("IsRotate", i.IsRotate);
  r.Bool("IsFaceTarget", i.IsFaceTarget);
}
void Read(RecordReader& r, SkillPetBodyMoveInfo& i) {
  r.Time(i.Time);
  r.AnimateType("PetAnimateType", i.PetAnimateType);
  r.PosType("EffectPosType", i.EffectPosType);
  r.Text("AnimName", i.AnimName);
}
void Read(RecordReader& r, SkillPetColorInfo& i) {
  r.Time(i.Time);
  r.PosType("EffectPosType", i.EffectPosType);
  r.Colour("TargetColor", i.TargetColor);
  r.Float("ToColorDuration", i.ToColorDuration);
  r.Float("BackColorDuration", i.BackColorDuration);
  r.Float("LastTime", i.LastTime);
}
void Read(RecordReader& r, SkillPetStopInfo& i) {
  r.Time(i.Time);
  r.PosType("EffectPosType", i.EffectPosType);
  r.Float("LastTime", i.LastTime);
}
void Read(RecordReader& r, SkillPetVisibleInfo& i) {
  r.Time(i.Time);
  r.PosType("EffectPosType", i.EffectPosType);
  r.Bool("Visible", i.Visible);
}
void Read(RecordReader& r, SkillNoShowSceneInfo& i) {
  r.Time(i.Time);
  r.Float("TotalTime", i.TotalTime);
}
void Read(RecordReader& r, SkillCameraEffectInfo& i) {
  r.Time(i.Time);
  r.Text("EffectFolder", i.EffectFolder);
  r.Text("EffectName", i.EffectName);
}
void Read(RecordReader& r, SkillCameraMoveInfo& i) {
  r.Time(i.Time);
  r.Text("TriggerName", i.TriggerName);
}
void Read(RecordReader& r, SkillCameraPositionInfo& i) {
  r.Time(i.Time);
  r.PosType("EffectPosType", i.EffectPosType);
  r.Pos("EffectPos", i.EffectPos);
}
// Apart from a negative Time nothing here can refuse the record.
void Read(RecordReader& r, SkillCameraShakeInfo& i) {
  r.Time(i.Time);
  r.Float("DistanceX", i.DistanceX);
  r.Float("DistanceY", i.DistanceY);
  r.Float("DistanceZ", i.DistanceZ);
  r.Float("RotationX", i.RotationX);
  r.Float("RotationY", i.RotationY);
  r.Float("RotationZ", i.RotationZ);
  r.Float("RotationW", i.RotationW);
  r.Float("ShakeSpeed", i.ShakeSpeed);
  r.Float("DecreaseMultiplier", i.DecreaseMultiplier);
  r.Int("ShakeNumber", i.ShakeNumber);
  r.Int("LoopTimes", i.LoopTimes);
}

// Gives the parent's name too, since the holder's own name is the same in many templates and would
// not tell which one is meant.
std::string Where(const engine::GameObject* go) {
  const engine::Transform* parent = go->transform()->parent();
  return parent != nullptr ? parent->gameObject()->name() + "/" + go->name() : go->name();
}

template <class Holder>
void RegisterHolder(const char* type, const char* arrayField) {
  // The function keeps the two name pointers, not copies of the text, so they must outlive the
  // registration; the string literals passed below do.
  engine::UITemplate::RegisterComponent(type, [type, arrayField](engine::GameObject* go, engine::UITemplateFields& f) {
    // The holder is added before its records are read, so it exists even if all of them are
    // refused.
    auto* holder = go->AddComponent<Holder>();
    std::int32_t index = 0;
    f.ObjectList(arrayField, [&](engine::UITemplateFields& item) {
      typename Holder::RecordType record;
      RecordReader reader(item);
      Read(reader, record);
      if (reader.bad.empty()) {
        holder->Records().push_back(record);
      } else {
        ELOG_WARN("performance template {}: {} record {} refused ({}); its step is not built", Where(go), type, index, reader.bad);
      }
      // Refused records are counted too, so the logged index, from 0, is the place in the authored
      // list. If the second of three is bad, the log says record 1 and the holder keeps two.
      ++index;
    });
  });
}

}  // namespace

std::string MissingSkillHolder(const engine::GameObject& _root) {
  // The pointer argument only tells the lambda which holder type to look for; it is null and never
  // read.
  const auto has = [&_root]<class Holder>(const char* child, Holder*) -> bool {
    engine::Transform* t = _root.transform()->Find(child);
    return t != nullptr && t->gameObject()->GetComponent<Holder>() != nullptr;
  };
  // These are the slots marked required in kSkillHolderSlots, in the same order. The table is not
  // read here, so a change to a required slot must be made in both places. The fly effect and
  // no-show-scene holders are optional and not checked.
  const std::pair<const char*, bool> checks[] = {
      {"EffectInfoMono", has("EffectInfoMono", static_cast<SkillEffectInfoMono*>(nullptr))},
      {"PetBodyMoveInfoMono", has("PetBodyMoveInfoMono", static_cast<SkillPetBodyMoveInfoMono*>(nullptr))},
      {"PetColorInfoMono", has("PetColorInfoMono", static_cast<SkillPetColorInfoMono*>(nullptr))},
      {"PetStopInfoMono", has("PetStopInfoMono", static_cast<SkillPetStopInfoMono*>(nullptr))},
      {"PetVisibleInfoMono", has("PetVisibleInfoMono", static_cast<SkillPetVisibleInfoMono*>(nullptr))},
      {"CameraEffectInfoMono", has("CameraEffectInfoMono", static_cast<SkillCameraEffectInfoMono*>(nullptr))},
      {"CameraPositionInfoMono", has("CameraPositionInfoMono", static_cast<SkillCameraPositionInfoMono*>(nullptr))},
      {"CameraMoveInfoMono", has("CameraMoveInfoMono", static_cast<SkillCameraMoveInfoMono*>(nullptr))},
      {"CameraShakeInfoMono", has("CameraShakeInfoMono", static_cast<SkillCameraShakeInfoMono*>(nullptr))},
  };
  for (const auto& [name, present] : checks) {
    if (!present) return name;
  }
  return {};
}

void RegisterSkillPerformanceComponents() {
  // The type registered first stands for the whole set: once it is known, a second call returns
  // without registering anything again.
  if (engine::UITemplate::HasComponent("SkillEffectInfoMono")) return;
  RegisterHolder<SkillEffectInfoMono>("SkillEffectInfoMono", "effectInfo");
  RegisterHolder<SkillFlyEffectInfoMono>("SkillFlyEffectInfoMono", "flyEffectInfo");
  RegisterHolder<SkillPetBodyMoveInfoMono>("SkillPetBodyMoveInfoMono", "bodyMoveInfo");
  RegisterHolder<SkillPetColorInfoMono>("SkillPetColorInfoMono", "petColorInfo");
  RegisterHolder<SkillPetStopInfoMono>("SkillPetStopInfoMono", "petStopInfo");
  RegisterHolder<SkillPetVisibleInfoMono>("SkillPetVisibleInfoMono", "petVisibleInfo");
  RegisterHolder<SkillCameraEffectInfoMono>("SkillCameraEffectInfoMono", "cameraEffectInfo");
  // Both this holder and the camera move holder read an array called cameraMoveInfo. The component
  // type decides which record kind its entries are read as.
  RegisterHolder<SkillCameraPositionInfoMono>("SkillCameraPositionInfoMono", "cameraMoveInfo");
  RegisterHolder<SkillCameraMoveInfoMono>("SkillCameraMoveInfoMono", "cameraMoveInfo");
  RegisterHolder<SkillCameraShakeInfoMono>("SkillCameraShakeInfoMono", "cameraShakeInfo");
  RegisterHolder<SkillNoShowSceneInfoMono>("SkillNoShowSceneInfoMono", "noShowSceneInfo");
  engine::UITemplate::RegisterComponent("SkillPetSpeficMoveMono", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* holder = go->AddComponent<SkillPetSpeficMoveMono>();
    f.ObjectList("petSpeficMove", [holder](engine::UITemplateFields& item) {
      SkillPetSpeficMove move;
      RecordReader r(item);
      r.Text("SkillName", move.SkillName);
      r.PosType("EffectPosType", move.EffectPosType);
      r.Text("BodyAnimName", move.BodyAnimName);
      // A bad special move is left out without a log line, unlike the holder records above.
      if (r.bad.empty()) holder->petSpeficMove.push_back(move);
    });
  });
}
