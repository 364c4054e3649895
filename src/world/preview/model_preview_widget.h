#pragma once
// Shows one model preview in a screen's UI texture and turns it: by a drag that starts on the
// texture (1000 degrees per unit of the input manager's horizontal delta) and by two held buttons
// (200 degrees a second each way). Owned by its screen; follows the drags and the frames from
// OnPreOpen to OnPreClose and holds at most one preview, which Refresh replaces. Main thread only.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_widget.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_base_preview.h"
#include "world/preview/model_turn_control.h"

class ModelPreviewWidget {
 public:
  static constexpr float kButtonDegreesPerSecond = ModelTurnControl::kButtonDegreesPerSecond;
  static constexpr float kDragDegreesPerDelta = ModelTurnControl::kDragDegreesPerDelta;

  explicit ModelPreviewWidget(engine::UITexture* _uiTexture);
  ~ModelPreviewWidget();
  ModelPreviewWidget(const ModelPreviewWidget&) = delete;
  ModelPreviewWidget& operator=(const ModelPreviewWidget&) = delete;

  void OnPreOpen();
  void OnPreClose();
  // Closes the current preview and shows the request in this widget's texture.
  void Refresh(CreateModelPreviewInfo& _info, float _scale);
  void Clear();
  void SetLeftRotateButton(engine::UIButton* _button) { turner.SetLeftRotateButton(_button); }
  void SetRightRotateButton(engine::UIButton* _button) { turner.SetRightRotateButton(_button); }
  engine::Vector2 GetTextureSize() const;
  ModelBasePreview* GetModleBasePreview() const { return modelPreview; }

  // One frame of the held buttons.
  void Run() { turner.Run(); }
  void OnDragStartAction(engine::Vector3 _pos) { turner.OnDragStartAction(_pos); }
  void OnDraggingAction(engine::Vector3 _pos, float _deltaX, float _deltaY) { turner.OnDraggingAction(_pos, _deltaX, _deltaY); }
  void OnDragEndAction(engine::Vector3 _pos) { turner.OnDragEndAction(_pos); }

  bool IsRotate() const { return turner.IsRotate(); }

 private:
  engine::ObjectRef<engine::UITexture> uiTexture;
  ModelBasePreview* modelPreview = nullptr;
  ModelTurnControl turner;
};
