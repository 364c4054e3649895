#pragma once
// One entry of the gain-approach screen: a way to obtain the item (its icon, title, description
// and whether it is open to the player now) whose tap takes the player there; the NPC-fight and
// gym ways show a sweep panel instead (the sweep rewards, a one-time and a multi-time sweep with
// their stamina costs, the remaining attempts). Ways that read their first parameter treat an
// empty list as closed; nothing is read out of range. A plain object over one clone of the entry
// template, owned by the screen. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/item_config.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
class UIButton;
}  // namespace engine
namespace pb {
class MsgNpcFightInfo;
}
class NpcConfig;
class NpcFightConfig;
class RewardItemWidget;

class GainApproachWidget {
 public:
  explicit GainApproachWidget(engine::GameObject* _parentGO);
  virtual ~GainApproachWidget();
  GainApproachWidget(const GainApproachWidget&) = delete;
  GainApproachWidget& operator=(const GainApproachWidget&) = delete;

  void Refresh(eAccessType _accessType, const std::vector<std::int32_t>& _subAccess);
  void RequestNpcInfo();
  bool IsCanSweep() const { return IsSweepWay(accessType); }
  static bool IsSweepWay(eAccessType _way) { return _way == eAccessType::eAT_NPCFight || _way == eAccessType::eAT_Club; }
  bool IsFunctionOpend() const;
  // The NPC's first fight row needs no quest, or its main quest is finished; no row fails.
  static bool IsQuestOpend(const NpcConfig* _npc);
  // The way's icon (atlas, sprite); null for a way without one.
  static const std::pair<std::string, std::string>* GetAtlasSprite(eAccessType _way);
  // Whether the screen a way leads to is part of this build (ways without a target answer true).
  static bool HasTarget(eAccessType _way);

  eAccessType GetAccessType() const { return accessType; }
  const std::vector<std::int32_t>& GetParams() const { return accessParam; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  bool GetVisible() const;
  virtual void SetVisible(bool _visible);
  void Destroy();
  void OnClicked();
  void Sweep(bool _multi);
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetSweepRewards() const { return rewardItemWidgets; }

 private:
  void RefreshNormal();
  void RefreshNpcFight();
  void RefreshGiftBag();
  bool isNpcFightOpen(std::int32_t _npcId) const;
  void runTap();
  void closeAll() const;

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> subTitle;
  engine::ObjectRef<engine::UISprite> functionSprite;
  engine::ObjectRef<engine::UILabel> contentLabel;
  engine::ObjectRef<engine::UILabel> openLabel;
  engine::ObjectRef<engine::GameObject> leftContainer;
  engine::ObjectRef<engine::GameObject> rightContainer;
  engine::ObjectRef<engine::GameObject> sweepContainer;
  engine::ObjectRef<engine::UILabel> remainLabel;
  engine::ObjectRef<engine::GameObject> sweepRewardTemplate;
  engine::ObjectRef<engine::UIGrid> rwdGrid;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardItemWidgets;
  engine::ObjectRef<engine::UILabel> onetimeCost;
  engine::ObjectRef<engine::UILabel> onetimeLabel;
  engine::ObjectRef<engine::UIButton> onetimeButton;
  engine::ObjectRef<engine::UILabel> tentimeCost;
  engine::ObjectRef<engine::UILabel> tentimeLabel;
  engine::ObjectRef<engine::UIButton> tentimeButton;
  std::unique_ptr<RewardItemWidget> giftBagWidget;
  eAccessType accessType = eAccessType::eAT_None;
  std::vector<std::int32_t> accessParam;
};
