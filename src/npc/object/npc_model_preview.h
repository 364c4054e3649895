#pragma once
// The NPC model previews of screens: the whole NPC (kind ePMT_Npc) and its upper body (kind
// ePMT_NpcUpper), each from the request's model name (param5) or else the model of NPC row param1.
// A model name is used only as a plain asset name (no path separator, no ".."); any other leaves
// the preview empty. Made and owned by ModelPreviewMgr. Main thread only.
#include <string>

#include "world/preview/model_base_preview.h"

class NpcModelPreview : public ModelBasePreview {
 public:
  using ModelBasePreview::ModelBasePreview;
  void CreateModelPreview(CreateModelPreviewInfo& _info) override;
};

class NpcUpperModelPreview : public ModelBasePreview {
 public:
  // Where the upper body sits when the request gives no height.
  static constexpr float kDefaultOffset = -2.5f;
  using ModelBasePreview::ModelBasePreview;
  void CreateModelPreview(CreateModelPreviewInfo& _info) override;
};

namespace npc_preview {
// Whether a requested model name may name an asset.
bool IsPlainModelName(const std::string& _name);
}  // namespace npc_preview
