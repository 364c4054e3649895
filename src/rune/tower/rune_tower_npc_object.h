#pragma once
// The one NPC standing in the rune tower scene during a run: its tower NPC row and the model
// instantiated from the row's Model, kept across scene loads at the NPC's fixed place. Not one
// of the world's scene objects; owned by RuneTowerSceneMgr. Main thread only.
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "world/preview/model_base_preview.h"

class RuneTowerNpcConfig;
namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class RuneTowerNpcObject {
 public:
  // A row without a loadable model gives an object without a model (logged); the run goes on.
  explicit RuneTowerNpcObject(const RuneTowerNpcConfig* _towerNpcCfg);
  ~RuneTowerNpcObject();
  RuneTowerNpcObject(const RuneTowerNpcObject&) = delete;
  RuneTowerNpcObject& operator=(const RuneTowerNpcObject&) = delete;

  const RuneTowerNpcConfig* GetTowerNpcConfig() const { return towerNpcCfg; }
  engine::Vector3 GetPosition() const;
  void SetVisible(bool _visible);
  // Turns about the vertical axis only.
  void FaceTo(engine::Vector3 _target);
  // Sets "IsTalk" and clears it again after the "Talk" clip's length; nothing without an animator.
  void SetTalk(bool _value);
  void Release();

  engine::GameObject* GetGameObject() const { return gameObject.Get(); }
  engine::Animator* GetAnimator() const { return animator.Get(); }

 private:
  const RuneTowerNpcConfig* towerNpcCfg = nullptr;
  engine::ObjectRef<engine::GameObject> gameObject;
  engine::ObjectRef<engine::Animator> animator;
};

// The preview of a tower NPC (kind ePMT_RuneTowerNpc): param1 names the tower NPC row.
class RuneTowerNpcModelPreview : public ModelBasePreview {
 public:
  using ModelBasePreview::ModelBasePreview;
  void CreateModelPreview(CreateModelPreviewInfo& _info) override;
};
