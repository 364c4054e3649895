#pragma once
// The train challenge's NPC opponents as cards (layer and name, a live model, the beaten mark and
// six pet slots), the reward view of one NPC (model, layer, name, passed seal and its rewards),
// and the model preview kind that stages an NPC row's model. A card and the reward view own their
// preview from a refresh until the next refresh or their clearing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"
#include "world/preview/model_base_preview.h"

class ExpeditionNpcConfig;
class RewardItemWidget;
namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

// Preview kind ePMT_TrainChallengeNpc: the first parameter names the NPC row.
class TrainChallengeModelPreview : public ModelBasePreview {
 public:
  static constexpr float kModelPosY = -2.5f;
  using ModelBasePreview::ModelBasePreview;
  void CreateModelPreview(CreateModelPreviewInfo& _info) override;
};

namespace train_challenge_view {
constexpr std::uint32_t kPreviewSize = 150;
constexpr float kPreviewScale = 3.0f;
// The NPC row's model in the texture at the given size; none when previews are not running.
ModelBasePreview* OpenNpcPreview(const ExpeditionNpcConfig& _npcCfg, engine::UITexture* _texture, std::uint32_t _size);
void CloseNpcPreview(ModelBasePreview*& _preview);
// The card's object name: the layer as at least two digits, so the list orders cards by layer.
std::string CardName(std::uint32_t _npcIndex);
// The NPC's pets in six slots: a species icon each, the unknown mark on the slots left over;
// pets past the sixth are not shown.
void FillPetSlots(const std::vector<engine::ObjectRef<engine::UISprite>>& _heads,
                  const std::vector<engine::ObjectRef<engine::UISprite>>& _unknowns, std::uint32_t _npcCfgId);
}  // namespace train_challenge_view

class TrainChallengeNpcGridItem : public IGridItemValue {
 public:
  static constexpr std::size_t kPetSlots = 6;

  ~TrainChallengeNpcGridItem() override;
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const ExpeditionNpcConfig& _npcCfg);
  void SetAwardButtonClickCallback(std::function<void()> _action) { onAwardButtonClick = std::move(_action); }
  void OnAwardButtonClick();

  bool IsWinShown() const;
  // Slot i shows a species icon (true) or the unknown mark (false).
  bool IsPetSlotKnown(std::size_t _slot) const;
  bool IsPetSlotUnknown(std::size_t _slot) const;
  engine::UISprite* GetPetHeadSprite(std::size_t _slot) const;
  engine::UILabel* GetTitleLabel() const { return titleLabel.Get(); }
  ModelBasePreview* GetPreview() const { return npcPreview; }

 private:
  std::vector<engine::ObjectRef<engine::UISprite>> petHeadSprites;
  std::vector<engine::ObjectRef<engine::UISprite>> petUnknowSprites;
  engine::ObjectRef<engine::UITexture> headTexture;
  engine::ObjectRef<engine::GameObject> winSprite;
  engine::ObjectRef<engine::GameObject> loserSprite;
  engine::ObjectRef<engine::UILabel> titleLabel;
  ModelBasePreview* npcPreview = nullptr;
  std::function<void()> onAwardButtonClick;
};

class TrainChallengeRewardGridItem : public IGridItemValue {
 public:
  TrainChallengeRewardGridItem();
  ~TrainChallengeRewardGridItem() override;
  void Init(engine::GameObject* _parentGO) override;
  RewardItemWidget* GetRewardItemWidget() const { return rewardItemWidget.get(); }

 private:
  std::unique_ptr<RewardItemWidget> rewardItemWidget;
};

namespace train_challenge_view {
// The NPC's rewards under the keys 0, 1, ...: experience, gold, diamonds, then each item.
void FillRewards(UIGridTemplate<std::int32_t, TrainChallengeRewardGridItem>& _grid, const ExpeditionNpcConfig& _npcCfg);
}  // namespace train_challenge_view

class TrainChallengeAwardLookContainer {
 public:
  explicit TrainChallengeAwardLookContainer(engine::GameObject* _parentGO);
  ~TrainChallengeAwardLookContainer();
  TrainChallengeAwardLookContainer(const TrainChallengeAwardLookContainer&) = delete;
  TrainChallengeAwardLookContainer& operator=(const TrainChallengeAwardLookContainer&) = delete;

  void Refresh(const ExpeditionNpcConfig& _npcCfg);
  void SetActive(bool _active);
  bool IsActive() const;
  void close();
  void OnPreClose() { close(); }

  UIGridTemplate<std::int32_t, TrainChallengeRewardGridItem>* GetRewardGrid() const { return rewardGrid.get(); }
  engine::UILabel* GetLevelLabel() const { return levelLabel.Get(); }
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  bool IsSealYesShown() const;
  bool IsSealNoShown() const;
  ModelBasePreview* GetPreview() const { return npcPreview; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> levelLabel;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::GameObject> sealYesSprite;
  engine::ObjectRef<engine::GameObject> sealNoSprite;
  engine::ObjectRef<engine::UITexture> headTexture;
  ModelBasePreview* npcPreview = nullptr;
  std::unique_ptr<UIGridTemplate<std::int32_t, TrainChallengeRewardGridItem>> rewardGrid;
};
