#pragma once
// A screen's request for a model preview: what to show (the type and its parameters), the UI
// texture that shows it, the tint and the render texture's edge. Made by a screen; a preview keeps
// its own copy, so the screen's may go at any time.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "proto/player.pb.h"
#include "world/preview/e_model_preview_type.h"

class CreateModelPreviewInfo {
 public:
  // The NPC form: a model by name, and the upper-body preview's model height.
  CreateModelPreviewInfo(eModelPreviewType _type, std::string _param5, float _offset)
      : type(_type), param5(std::move(_param5)), offset(_offset) {}
  CreateModelPreviewInfo(eModelPreviewType _type, std::uint32_t _param1 = 0, std::uint32_t _param2 = 0,
                         std::uint32_t _param3 = 0, std::uint32_t _param4 = 0)
      : type(_type), param1(_param1), param2(_param2), param3(_param3), param4(_param4) {}

  // Whether the type's parameters are enough to build it (a type above the known ones is valid
  // and simply has no preview).
  bool IsValid() const;

  eModelPreviewType type = eMPT_None;
  std::uint32_t param1 = 0;
  std::uint32_t param2 = 0;
  std::uint32_t param3 = 0;
  std::uint32_t param4 = 0;
  std::string param5;
  float offset = 0.0f;
  std::optional<pb::MsgPlayerAvatarInfo> avatarInfo;
  engine::ObjectRef<engine::UITexture> uiTexture;
  engine::Color color = engine::Color::white();
  std::uint32_t maxSize = 512;
};
