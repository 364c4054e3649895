#pragma once
// Makes and closes model previews. Each preview is a copy of the preview template "UIModelView"
// under one common root kept across scene loads, placed in its own height slot far below the world
// (-(10n + 100) for n in 0..100, taken in turn, skipping slots in use while fewer than 100 are),
// with its camera rendering into a pooled square texture that the request's UI texture shows. The
// preview class comes from the request's type; the classes of other subsystems join through
// SetPreviewClass at start-up. The manager owns every preview from creation to Close. Game module;
// main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "assets/manager/local_asset_mgr.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_base_preview.h"

class ModelPreviewMgr : public Singleton<ModelPreviewMgr>, public IGameModule {
 public:
  static constexpr const char* kParentName = "ModelViewParentGO";
  static constexpr const char* kTemplateGroup = "Component";
  static constexpr const char* kTemplateName = "UIModelView";
  static constexpr const char* kPetTextureShader = "Unlit/Transparent Colored RT";
  static constexpr std::int32_t kSlotCount = 101;
  // From this many heights in use the next slot is taken even when held.
  static constexpr std::size_t kSharedSlotThreshold = 100;

  using PreviewClass = std::function<std::unique_ptr<ModelBasePreview>(engine::GameObject* root)>;

  ModelPreviewMgr();
  void Init() override;
  void Release() override {}
  void Run() override {}

  // Builds and shows the preview; none for an invalid request, without the template, or for a type
  // that has no preview class (its root and slot are given back at once). The request must
  // outlive the preview.
  ModelBasePreview* CreateModelPreview(CreateModelPreviewInfo* _info, float _scale);
  // Frees the slot, the texture and the root, and sets the caller's reference to none.
  void Close(ModelBasePreview*& _preview);

  void SetPreviewClass(eModelPreviewType _type, PreviewClass _class);
  bool HasPreviewClass(eModelPreviewType _type) const { return previewClasses.count(_type) != 0; }
  engine::GameObject* GetParentGameObject() const { return modelParentGO.Get(); }
  const std::vector<std::int32_t>& GetUsedYCoordinates() const { return usedYCoordinates; }
  std::size_t GetPreviewCount() const { return previewToYCoordinates.size(); }

 private:
  std::unique_ptr<ModelBasePreview> createModelBasePreview(const CreateModelPreviewInfo* _info, engine::GameObject* _root) const;
  void handleCreateInfo(CreateModelPreviewInfo& _info) const;
  std::int32_t takeYCoordinate();
  void freeYCoordinate(std::int32_t _y);

  struct Live {
    std::unique_ptr<ModelBasePreview> preview;
    std::int32_t y = 0;
  };

  engine::ObjectRef<engine::GameObject> modelParentGO;
  LocalAssetMgr::Template modelViewPrefab;
  std::int32_t nValue = 0;
  std::vector<std::int32_t> usedYCoordinates;
  std::unordered_map<const ModelBasePreview*, Live> previewToYCoordinates;
  std::unordered_map<std::int32_t, PreviewClass> previewClasses;
};
