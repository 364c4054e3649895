#pragma once
// The large single-pet panel: the model preview with star, rank, name, level and fight power, of
// a held pet or of a species alone. It starts hidden and opens its preview when shown, closing it
// when hidden. Bound to the panel's object of the screen's layout; the screen owns it. Main
// thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_info_container.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"

namespace pb {
class MsgPetInfo;
}

class PetContainer {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;
  static constexpr float kModelScale = 1.2f;

  // x and y are the layout's and unused.
  PetContainer(engine::GameObject* _parentGO, float _x = 0.0f, float _y = 0.0f);

  // Opens or closes the preview only when the visibility changes.
  void SetVisible(bool _visible);
  bool IsVisible() const;
  // A held pet; the flag draws the model in its colours, else as a black silhouette.
  void RefreshContainer(PetInfoPtr _petInfo, bool _isColorWhite);
  // A species without a record.
  void RefreshBaseContainer(const PetInfoContainerData& _data, bool _isColorWhite);
  void Clear();
  void SetModelTextureSize(std::uint32_t _size) { modelTextureSize = _size; }

  const PetInfoPtr& GetPetInfo() const { return petInfo; }
  ModelPreviewWidget* GetPreviewWidget() const { return previewWidget.get(); }
  engine::UISprite* GetStarSprite() const { return starSprite.Get(); }
  engine::UISprite* GetRankSprite() const { return rankSprite.Get(); }
  engine::UILabel* GetNameLabel() const { return petNameLabel.Get(); }
  engine::UILabel* GetLvLabel() const { return lvLabel.Get(); }
  engine::UILabel* GetFightPowerLabel() const { return fightPowerLabel.Get(); }

 private:
  void DrawModel();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> starSprite;
  engine::ObjectRef<engine::UISprite> rankSprite;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UILabel> fightPowerLabel;
  PetInfoContainerData petContainerData;
  PetInfoPtr petInfo;
  bool petColorWhite = true;
  std::uint32_t modelTextureSize = 512;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
};
