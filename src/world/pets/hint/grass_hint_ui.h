#pragma once
// The small list beside the main screen of the pets met in the pet area under the player, or of
// the pets fished in the fish area under him with the chosen rod (plain, fine or master, kept in
// the stored settings), each with the caught mark of the pet dex; a long press opens the pet's
// information. It follows the walk manager's position event and rebuilds only when the area (or
// the rod) changes; a pet dex push rebuilds it in place. It shows only while the main screen is
// shown, the player is outside the hunting zone and has it switched on. Main thread only.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "mainui/hud/main_scene_screens.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class PetAreaPetConfig;
class PetAreaPetConfigDict;
namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class GrassHintPetGridItem : public IGridItemValue {
 public:
  static constexpr float kLongPressSeconds = 0.5f;

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const PetAreaPetConfig& _row, float _probability, bool _caught);

  ~GrassHintPetGridItem() override;

  std::uint32_t GetPetCfgId() const { return petCfgId; }
  float GetProbability() const { return probability; }
  bool IsCaught() const;

 private:
  void OnPressed(engine::GameObject* _go, bool _pressed);
  engine::Routine LongPressCO();
  void Unbind();

  engine::ObjectRef<engine::UISprite> petSprite;
  engine::ObjectRef<engine::UILabel> probabilityLabel;
  engine::ObjectRef<engine::GameObject> possessSprite;
  engine::ObjectRef<engine::GameObject> pressGO;
  engine::RoutineHandle pressRoutine;
  std::uint32_t petCfgId = 0;
  float probability = 0.0f;
};

class GrassHintUI : public TBaseUI<GrassHintUI>, public IGrassHintBarUI {
 public:
  static constexpr const char* kSelectRodKey = "GRASSHINT_SELECT_ROD";
  static constexpr const char* kToggleKey = "GRASSHINT_UI_TOGGLE";
  static constexpr std::size_t kRodSlots = 3;

  GrassHintUI();
  ~GrassHintUI() override;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;

  void RefreshByPlayerPostion() override;
  void SetMainUIVisible(bool _visible) override;
  bool IsInPetArea() const { return prevGrassAreaId != 0 || prevFishAreaId != 0; }
  void onChangeRod(std::int32_t _rod);
  void OnWalkPostionAction(engine::Vector3 _pos);
  // The menu button and the two other slots.
  void toggleFold();
  void pickRod(std::size_t _slot);

  UIGridTemplate<std::uint32_t, GrassHintPetGridItem>* GetPetGrid() const { return petGrid.get(); }
  const std::array<std::int32_t, kRodSlots>& GetRodIds() const { return rodIds; }
  std::int32_t GetNewRod() const { return newRod; }
  std::uint32_t GetPrevGrassAreaId() const { return prevGrassAreaId; }
  std::uint32_t GetPrevFishAreaId() const { return prevFishAreaId; }
  engine::GameObject* GetRodContainer() const { return rodContainer.Get(); }
  engine::UIButton* GetRodButton(std::size_t _slot) const { return rodButtons[_slot].Get(); }
  bool IsMainUIVisible() const { return mainUIVisible; }
  // Builds found since the screen was made; a position that changes nothing builds nothing.
  std::uint32_t GetBuildCount() const { return buildCount; }

 private:
  void OnPetDexUpdate();
  // Every row of the dictionary, or the rows of the rod (rod 0 takes the plain rod's rows).
  void BuildList(const PetAreaPetConfigDict& _rows, bool _fish, std::int32_t _rod);
  void ResetRodMenu();
  void ShowSelf(bool _visible);

  std::unique_ptr<UIGridTemplate<std::uint32_t, GrassHintPetGridItem>> petGrid;
  std::uint32_t prevGrassAreaId = 0;
  std::uint32_t prevFishAreaId = 0;
  std::int32_t prevRod = 0;
  std::int32_t newRod = 1;
  std::int32_t prevSceneId = 0;
  engine::Vector3 prevPosition;
  // A pet dex push makes the next event rebuild whatever the position.
  bool forceRebuild = false;
  bool mainUIVisible = true;
  engine::ObjectRef<engine::GameObject> rodContainer;
  engine::ObjectRef<engine::GameObject> rodMenuFoldSprite;
  engine::ObjectRef<engine::GameObject> rodMenuUnfoldSprite;
  std::array<engine::ObjectRef<engine::UIButton>, kRodSlots> rodButtons;
  std::array<std::array<engine::ObjectRef<engine::GameObject>, 3>, kRodSlots> rodSprites;
  std::array<std::int32_t, kRodSlots> rodIds{1, 2, 3};
  std::uint32_t buildCount = 0;
  bool subscribed = false;
};
