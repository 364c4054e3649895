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

class ModelPreviewWidget {
 public:
  static constexpr float kButtonDegreesPerSecond = 200.0f;
  static constexpr float kDragDegreesPerDelta = 1000.0f;

  explicit ModelPreviewWidget(engine::UITexture* _uiTexture);
  ~ModelPreviewWidget();
  ModelPreviewWidget(const ModelPreviewWidget&) = delete;
  ModelPreviewWidget& operator=(const ModelPreviewWidget&) = delete;

  void OnPreOpen();
  void OnPreClose();
  // Closes the current preview and shows the request in this widget's texture.
  void Refresh(CreateModelPreviewInfo& _info, float _scale);
  void Clear();
  void SetLeftRotateButton(engine::UIButton* _button);
  void SetRightRotateButton(engine::UIButton* _button);
  engine::Vector2 GetTextureSize() const;
  ModelBasePreview* GetModleBasePreview() const { return modelPreview; }

  // One frame of the held buttons.
  void Run();
  void OnDragStartAction(engine::Vector3 _pos);
  void OnDraggingAction(engine::Vector3 _pos, float _deltaX, float _deltaY);
  void OnDragEndAction(engine::Vector3 _pos);

  bool IsRotate() const { return isRotate; }

 private:
  struct HeldButton {
    engine::ObjectRef<engine::UIEventListener> listener;
    std::uint64_t token = 0;
  };
  void SetRotateButton(HeldButton& _held, engine::UIButton* _button, bool ModelPreviewWidget::*_flag);
  static void Unbind(HeldButton& _held);

  engine::ObjectRef<engine::UITexture> uiTexture;
  ModelBasePreview* modelPreview = nullptr;
  bool isRotate = false;
  bool leftRotatePressed = false;
  bool rightRotatePressed = false;
  bool subscribed = false;
  HeldButton leftButton;
  HeldButton rightButton;
};
