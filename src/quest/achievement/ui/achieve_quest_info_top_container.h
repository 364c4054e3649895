#pragma once
// The achievement page's points bar: the player's points, the next point box to aim at (the
// first reached and unclaimed one, else the first not reached) with its progress from the box
// before it, a preview of its first three rewards, and its locking claim button; the point-box
// screen's button. Made once with the page; subscribed from the page's open to its close. A bar
// made without a root stays empty. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"

class AchievementBoxConfig;
class RewardItemWidget;
namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
namespace pb {
class MsgAchievementBoxRwdSync;
class MsgAchievementGetBoxRes;
}  // namespace pb

class AchieveQuestInfoTopContainer {
 public:
  struct BoxChoice {
    const AchievementBoxConfig* box = nullptr;  // none when every box is reached and claimed
    std::uint32_t base = 0;                     // the need of the box before it
  };

  explicit AchieveQuestInfoTopContainer(engine::GameObject* _root);
  ~AchieveQuestInfoTopContainer();

  void OnPreOpen();
  void OnPreClose();
  void Refresh();

  // The box the bar points at for these points, over the boxes in ascending need.
  static BoxChoice ChooseBox(std::uint32_t _points);
  // The preview background's width for n rewards.
  static std::int32_t PreviewWidth(std::int32_t _rewards);

  const AchievementBoxConfig* GetCurBoxCfg() const { return curBoxCfg; }
  bool IsShaking() const { return shaking; }

 private:
  void OnBoxRwdSync(const pb::MsgAchievementBoxRwdSync&) { Refresh(); }
  void OnGetBoxRes(const pb::MsgAchievementGetBoxRes& _res);
  void OnRwdButton();
  void SetShake(bool _on);
  void unsubscribe();

  engine::ObjectRef<engine::GameObject> root;
  engine::ObjectRef<engine::UILabel> pointLabel;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  engine::ObjectRef<engine::UILabel> progressLabel;
  engine::ObjectRef<engine::UISprite> previewBg;
  std::array<std::unique_ptr<RewardItemWidget>, 3> previewWidgets;
  engine::ObjectRef<engine::GameObject> onSprite;
  engine::ObjectRef<engine::GameObject> offSprite;
  engine::ObjectRef<engine::GameObject> lightSprite;
  engine::ObjectRef<engine::GameObject> lightEffect;
  const AchievementBoxConfig* curBoxCfg = nullptr;
  bool shaking = false;
  bool subscribed = false;
};
