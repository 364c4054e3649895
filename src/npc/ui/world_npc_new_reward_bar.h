#pragma once
// The NPC directory's top bar: the selected map's star total against its most stars, a bar split
// at the map's three star thresholds (at 0.361, 0.68 and 1.0 of its length), and the three star
// reward buttons. A button glows once the total reaches its threshold and its reward is not taken;
// a click claims it, a long press shows what it holds. The claim answer is listened to only while
// the directory is open. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "net/net_msg_action.h"
#include "proto/npc.pb.h"

namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class UISplitProgressBar;
class WorldMapConfig;

class WorldNpcNewRewardButton {
 public:
  WorldNpcNewRewardButton(engine::GameObject* _parentGO, std::uint32_t _id);

  void Refresh(bool _isElite, bool _isReachable, bool _isClaimed);
  void Clear(bool _isElite);
  void SetNumber(std::uint32_t _number);
  void SetVisible(bool _visible);
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  std::uint32_t GetId() const { return id; }

  void SetOnBtnClick(std::function<void(std::uint32_t)> _action) { onBtnClick = std::move(_action); }
  void SetOnBtnLongPress(std::function<void(std::uint32_t)> _action) { onBtnLongPress = std::move(_action); }
  void SetOnBtnRelease(std::function<void(std::uint32_t)> _action) { onBtnRelease = std::move(_action); }

  bool IsClaimedShown() const;
  bool IsLightShown() const;
  engine::UILabel* GetNumLabel() const { return numLabel.Get(); }
  engine::UISprite* GetNormalOnSprite() const { return normalOnSprite.Get(); }
  engine::UISprite* GetNormalOffSprite() const { return normalOffSprite.Get(); }
  engine::UISprite* GetEliteOnSprite() const { return eliteOnSprite.Get(); }
  engine::UISprite* GetEliteOffSprite() const { return eliteOffSprite.Get(); }
  engine::UISprite* GetLightSprite() const { return lightSprite.Get(); }

  void OnClicked();

 private:
  std::uint32_t id = 0;
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> numLabel;
  engine::ObjectRef<engine::UISprite> normalOnSprite;
  engine::ObjectRef<engine::UISprite> normalOffSprite;
  engine::ObjectRef<engine::UISprite> eliteOnSprite;
  engine::ObjectRef<engine::UISprite> eliteOffSprite;
  engine::ObjectRef<engine::UISprite> lightSprite;
  std::function<void(std::uint32_t)> onBtnClick;
  std::function<void(std::uint32_t)> onBtnLongPress;
  std::function<void(std::uint32_t)> onBtnRelease;
};

class WorldNpcNewRewardBar {
 public:
  static constexpr std::size_t kButtons = 3;
  static constexpr std::array<float, kButtons> REWARD_BUTTON_PROGRESS = {0.361f, 0.68f, 1.0f};
  static constexpr float kPressItemWidth = 198.0f;

  explicit WorldNpcNewRewardBar(engine::GameObject* _parentGO);
  ~WorldNpcNewRewardBar();

  void OnPreOpen();
  void OnPreClose();
  void Clear();
  void Refresh(const pb::MsgNpcMapNpcRes& _msgNpcMapNpcRes);

  // Gold and diamonds after the items of that index; empty past the item lists.
  static std::vector<RewardItem> GetRewardList(const WorldMapConfig& _mapCfg, std::uint32_t _index);

  std::uint32_t GetStar() const { return star; }
  engine::UILabel* GetStarNumLabel() const { return starNumLabel.Get(); }
  float GetBarValue() const;
  WorldNpcNewRewardButton* GetButton(std::size_t _i) const { return _i < rewardButtons.size() ? rewardButtons[_i].get() : nullptr; }

 private:
  void OnBtnClick(std::uint32_t _id);
  void OnBtnLongPress(std::uint32_t _id);
  void OnBtnRelease(std::uint32_t _id);
  void OnGetRewardRes(NetMsgData _data);
  const WorldMapConfig* KeptMap() const;

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> starNumLabel;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  std::unique_ptr<UISplitProgressBar> splitProgressBar;
  std::vector<std::unique_ptr<WorldNpcNewRewardButton>> rewardButtons;
  std::uint32_t star = 0;
  std::optional<pb::MsgNpcMapNpcRes> msgNpcMapNpcRes;
  bool listening = false;
};
