#pragma once
// Two small pop-ups about rewards. RewardRatioUI shows, for a reward preview of a lottery egg,
// each rarity tab's chance as a percentage of its category weights; a tab without rows or with a
// rarity out of range, a missing category row and tabs past the fifth show no odds, and a zero
// total reads "0" for every tab. RewardPressUI is the tip held up beside a pressed reward box:
// up to six rewards on a background sized to them, placed so that it stays on screen. Main
// thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hotfix/adaptor/feature_interfaces/i_reward_preview_container.h"
#include "config/framework/reward_item.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine
class RewardItemWidget;

struct SpriteLabelPair {
  engine::ObjectRef<engine::UISprite> sprite;
  engine::ObjectRef<engine::UILabel> label;
};

class RewardRatioUI : public TBaseUI<RewardRatioUI> {
 public:
  static constexpr std::size_t kPairCount = 5;

  void OnInitUICtrl() override;
  void ShowUI(const std::vector<RewardPreviewUIData>& _previewDatas, std::int32_t _atyType);
  // The category row of an egg activity type: its place among 30 to 33, plus 1; 0 for others.
  static std::int32_t GetCategory(std::int32_t _atyType);
  // weight / total x 100 in single precision, two places with halves to even, as text.
  static std::string PercentText(std::uint32_t _weight, std::uint32_t _total);
  const std::array<SpriteLabelPair, kPairCount>& GetRatioList() const { return ratioList; }

 private:
  std::array<SpriteLabelPair, kPairCount> ratioList;
  engine::ObjectRef<engine::UIGrid> grid;
};

class RewardPressUI : public TBaseUI<RewardPressUI> {
 public:
  static constexpr std::size_t kWidgetCount = 6;

  RewardPressUI();
  ~RewardPressUI() override;
  void OnInitUICtrl() override;

  void ShowRewardItem(const std::vector<RewardItem>& _rwdItemList);
  // Beside a pressed item at a point of the UI root's space, of that width.
  void SetPoition(engine::Vector3 _pressItemPos, float _itemWidth);
  void SetPosition(engine::Vector3 _pressItemPos);
  RewardItemWidget* GetWidget(std::size_t _i) const { return _i < rwdItemWidgetList.size() ? rwdItemWidgetList[_i].get() : nullptr; }
  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> bgSprite;
  std::vector<std::unique_ptr<RewardItemWidget>> rwdItemWidgetList;
};
