#pragma once
// The detail screen of one starter species: its model and the confirm button on the left; name,
// description, type badges, evolution line and base-stat radar on the right. Confirm sends the
// choice once a species is shown; a species missing from the table leaves the screen empty.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"

class PetConfig;
class ModelBasePreview;
namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

class SelectPetNewLeftContainer {
 public:
  static constexpr float kPreviewScale = 1.8f;
  explicit SelectPetNewLeftContainer(engine::GameObject* _parentGO);
  void Refresh(const PetConfig* _petCfg);
  void Clear();
  void OnPreOpen();
  void OnPreClose();
  const PetConfig* GetPetCfg() const { return petCfg; }

 private:
  void onConfirm();

  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<CreateModelPreviewInfo> previewInfo;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  const PetConfig* petCfg = nullptr;
};

class SelectPetNewRightPreviewContainer {
 public:
  static constexpr std::size_t kSlots = 3;
  static constexpr float kPreviewScale = 1.4f;
  static constexpr std::uint32_t kTextureSide = 250;
  explicit SelectPetNewRightPreviewContainer(engine::GameObject* _parentGO);
  void Refresh(const PetConfig* _petCfg);
  void Clear();
  void OnPreOpen();
  void OnPreClose();
  // Slots showing a stage after the last Refresh.
  std::size_t GetShownCount() const { return shown; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<ModelPreviewWidget>> previewWidgets;
  std::vector<std::unique_ptr<CreateModelPreviewInfo>> previewInfos;
  std::vector<engine::ObjectRef<engine::UILabel>> levelLabels;
  std::vector<engine::ObjectRef<engine::UILabel>> nameLabels;
  engine::ObjectRef<engine::GameObject> titleContainer;
  engine::ObjectRef<engine::GameObject> bgContainer;
  engine::ObjectRef<engine::GameObject> arrowContainer;
  std::size_t shown = 0;
};

class SelectPetNewRightAttrContainer {
 public:
  static constexpr float kStatScale = 150.0f;
  static constexpr float kRadarScale = 274.0f;
  explicit SelectPetNewRightAttrContainer(engine::GameObject* _parentGO);
  void Refresh(const PetConfig* _petCfg);
  void Clear();
  // The radar's values: HP, special defence, special attack, speed, defence, attack, each / 150.
  const std::vector<float>& GetRadarValues() const { return radarValues; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UITexture> abilityPlaneTexture;
  std::unique_ptr<CreateModelPreviewInfo> abilityPlaneInfo;
  ModelBasePreview* abilityPlanePreview = nullptr;
  std::vector<engine::ObjectRef<engine::GameObject>> attrGOs;
  std::vector<engine::ObjectRef<engine::UILabel>> attrLabels;
  std::vector<float> radarValues;
};

class SelectPetNewRightContainer {
 public:
  explicit SelectPetNewRightContainer(engine::GameObject* _parentGO);
  void Refresh(const PetConfig* _petCfg);
  void Clear();
  void OnPreOpen();
  void OnPreClose();
  SelectPetNewRightPreviewContainer& GetPreviewContainer() { return *previewContainer; }
  SelectPetNewRightAttrContainer& GetAttrContainer() { return *attrContainer; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  const PetConfig* petCfg = nullptr;
  engine::ObjectRef<engine::GameObject> whiteSprite;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::GameObject> titleContainer;
  engine::ObjectRef<engine::UILabel> descLabel;
  std::array<engine::ObjectRef<engine::UISprite>, 2> attrSprites;
  std::array<engine::ObjectRef<engine::UILabel>, 2> attrLabels;
  engine::ObjectRef<engine::GameObject> bgContainer;
  std::unique_ptr<SelectPetNewRightPreviewContainer> previewContainer;
  std::unique_ptr<SelectPetNewRightAttrContainer> attrContainer;
};

class SelectPetNewUI : public TBaseUI<SelectPetNewUI> {
 public:
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void ShowByPetCfgId(std::int32_t _petCfgId);
  // Shows the direct children of the object named for the species' colour (Green, Red or Blue)
  // and hides the other two; other species change nothing.
  static void SetColorByPetTheme(engine::GameObject* _go, std::int32_t _petCfgId);
  // Type badges: with two types badge 1 shows the second and badge 2 the first.
  static void SetTypeBadges(const PetConfig& _petCfg, engine::UISprite* _badge1, engine::UILabel* _label1,
                            engine::UISprite* _badge2, engine::UILabel* _label2);

  SelectPetNewLeftContainer* GetLeftContainer() { return leftContainer.get(); }
  SelectPetNewRightContainer* GetRightContainer() { return rightContainer.get(); }

 private:
  void clear();

  std::unique_ptr<SelectPetNewLeftContainer> leftContainer;
  std::unique_ptr<SelectPetNewRightContainer> rightContainer;
};
