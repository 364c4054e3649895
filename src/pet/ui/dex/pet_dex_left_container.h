#pragma once
// The dex screen's species panel: number, name, description, types, height and weight of the
// shown species (hidden behind "?" until caught), its model (black until met), the form and shiny
// switches and the buttons to its areas, its information screen and the all-dex pages. A plain
// panel owned by PetDexInfoUI over "LeftContainer"; main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

class CreateModelPreviewInfo;
class ModelPreviewWidget;
class PetAreaConfig;
class PetDexPetFormContainer;

class PetDexLeftContainer {
 public:
  // Scenes the area rule never points at.
  static constexpr std::uint32_t kSkippedAreaSceneId = 210;

  explicit PetDexLeftContainer(engine::GameObject* _parentGO);
  ~PetDexLeftContainer();

  void Refresh(std::shared_ptr<const PetConfig> _petCfg);
  void SetVisable(bool _visible);
  bool IsVisible() const;
  void OnPreOpen();
  void OnPreClose();
  void RefreshModel();

  // The area rule: the first pet-area row of the species' first scene (not 210) that has any,
  // and the world maps of its scenes without 0, 210 and repeats.
  static const PetAreaConfig* FindPetAreaConfig(std::uint32_t _petId);
  static std::vector<std::uint32_t> FindWorldMapIds(std::uint32_t _petId);

  // Button actions (the buttons' clicks).
  void OnClickAllPetDex();
  void OnClickArea();
  void OnClickPetInfo();
  // 0 "SurgeButton", 1 "SurgeXButton", 2 "SurgeYButton".
  void OnClickSurge(std::uint32_t _which);
  void OnClickRegional();
  void OnClickFlashLight();

  const std::shared_ptr<const PetConfig>& GetPetCfg() const { return petCfg; }
  std::int32_t GetPetDexIndex() const { return petDexIndex; }
  bool IsMeet() const { return isMeet; }
  bool IsCatch() const { return isCatch; }
  bool IsShowFlash() const { return isShowFlash; }
  const PetAreaConfig* GetPetAreaConfig() const { return petAreaConfig; }
  const std::vector<std::uint32_t>& GetWorldMapIdList() const { return worldMapIdList; }
  PetDexPetFormContainer* GetFormContainer() const { return petFormContainer.get(); }
  ModelPreviewWidget* GetPreviewWidget() const { return previewWidget.get(); }
  // The model's request: its tint and shiny flag.
  const CreateModelPreviewInfo* GetPreviewInfo() const { return previewInfo.get(); }

 private:
  void RefreshTexts();
  void RefreshButtons();
  void SetButton(const engine::ObjectRef<engine::GameObject>& _button, bool _shown, bool _selected);
  bool IsSelected(const engine::ObjectRef<engine::GameObject>& _button) const;
  void ShowRow(const std::shared_ptr<const PetConfig>& _row) const;
  void OnClickForm(const engine::ObjectRef<engine::GameObject>& _button, const PetConfigList& _forms, std::size_t _index,
                   const char* _hintKey);

  engine::ObjectRef<engine::GameObject> parentGO;
  std::shared_ptr<const PetConfig> petCfg;
  std::int32_t petDexIndex = 0;
  bool isMeet = true;
  bool isCatch = true;
  bool isShowFlash = false;
  std::shared_ptr<const PetConfig> basePetRow;
  PetConfigList surgePetCfgList;
  PetConfigList regionalPetCfgList;
  const PetAreaConfig* petAreaConfig = nullptr;
  std::vector<std::uint32_t> worldMapIdList;

  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> dexNumberLabel;
  engine::ObjectRef<engine::UILabel> typeLabel;
  engine::ObjectRef<engine::UISprite> attrSprite1;
  engine::ObjectRef<engine::UILabel> attrLabel1;
  engine::ObjectRef<engine::UISprite> attrSprite2;
  engine::ObjectRef<engine::UILabel> attrLabel2;
  engine::ObjectRef<engine::GameObject> contentLabel;
  engine::ObjectRef<engine::UILabel> heightLabel;
  engine::ObjectRef<engine::UILabel> weightLabel;
  engine::ObjectRef<engine::GameObject> areaButton;
  engine::ObjectRef<engine::GameObject> petInfoButton;
  engine::ObjectRef<engine::GameObject> surgeButton;
  engine::ObjectRef<engine::GameObject> surgeXButton;
  engine::ObjectRef<engine::GameObject> surgeYButton;
  engine::ObjectRef<engine::GameObject> regionalButton;
  engine::ObjectRef<engine::GameObject> flashLightButton;
  engine::ObjectRef<engine::GameObject> upButton;
  engine::ObjectRef<engine::GameObject> downButton;
  engine::ObjectRef<engine::UITexture> petTexture;
  // Declared before the widget: the widget closes its preview, which reads the request, as it goes.
  std::unique_ptr<CreateModelPreviewInfo> previewInfo;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  std::unique_ptr<PetDexPetFormContainer> petFormContainer;
};
