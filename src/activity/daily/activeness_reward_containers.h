#pragma once
// The two rows of activeness boxes on the quest screen's daily page: three daily boxes over a bar
// split at 0.44, 0.74 and 1.0 of its length (DailyActivenessRewardContainer), and three weekly
// boxes (WeeklyActivenessRewardContainer). A box opened this period shows open, a claimable one
// glows, a click claims it or tells why not, a long press shows its rewards. Rows beyond the three
// box items are skipped with one log line. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Animation;
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class DailyQuestRwdConfig;
class UISplitProgressBar;

class DailyActivenessRewardContainer {
 public:
  static constexpr std::size_t kBoxes = 3;
  static constexpr float kBreakpoints[kBoxes] = {0.44f, 0.74f, 1.0f};

  explicit DailyActivenessRewardContainer(engine::GameObject* parentGO);
  ~DailyActivenessRewardContainer();
  void Refresh();
  bool IsHaveRedpoint() const;
  // The bar's fill now.
  float GetBarValue() const;

  struct Item {
    engine::ObjectRef<engine::GameObject> go;
    engine::ObjectRef<engine::UIButton> button;
    engine::ObjectRef<engine::UILabel> label;
    engine::ObjectRef<engine::UISprite> sprite;
    engine::ObjectRef<engine::Animation> animation;
    engine::ObjectRef<engine::UISprite> ONSprite;
    engine::ObjectRef<engine::GameObject> lightEffect;
  };
  const Item& GetItem(std::size_t i) const { return items.at(i); }

 private:
  void RefreshItem(Item& item, const DailyQuestRwdConfig& cfg);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> refreshTime;
  engine::ObjectRef<engine::UILabel> currentActiveness;
  std::unique_ptr<UISplitProgressBar> progressBar;
  std::vector<Item> items;
};

class WeeklyActivenessRewardContainer {
 public:
  static constexpr std::size_t kBoxes = 3;

  explicit WeeklyActivenessRewardContainer(engine::GameObject* parentGO);
  void Refresh();
  bool IsHaveRedpoint() const;

  struct Item {
    engine::ObjectRef<engine::GameObject> go;
    engine::ObjectRef<engine::UIButton> button;
    engine::ObjectRef<engine::GameObject> getObj;
    engine::ObjectRef<engine::GameObject> light;
    engine::ObjectRef<engine::UILabel> point;
  };
  const Item& GetItem(std::size_t i) const { return items.at(i); }

 private:
  void RefreshItem(Item& item, const DailyQuestRwdConfig& cfg);

  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<Item> items;
  engine::ObjectRef<engine::UILabel> activenessWeek;
};

// Shared by both rows: a click claims a claimable box or tells why not; a press shows its rewards.
void ActivenessBoxClicked(const DailyQuestRwdConfig& cfg, bool opened, bool claimable);
void ActivenessBoxPressed(const DailyQuestRwdConfig& cfg, engine::GameObject* at, float itemWidth, bool pressed);
