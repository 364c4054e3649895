#pragma once
// The screen that tells where an item can be obtained: the item's icon, name, the number held and
// its description, and one entry per way (one per parameter for the gift-bag, NPC-fight and gym
// ways). It follows the bag and the NPC-fight answers while open; each NPC-fight entry asks for its
// fight information once per opening. Entries are cloned on demand and reused, the surplus
// hidden. The second edition never opens it. GainApporchRewardItemWidget is the material slot of
// other screens: held over needed, greyed with a plus mark when short. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/item_config.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace engine
class GainApproachWidget;
class RewardItemWidget;

class GainApproachUI : public TBaseUI<GainApproachUI> {
 public:
  GainApproachUI();
  ~GainApproachUI() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void Show(std::uint32_t _itemId);
  void Show(const ItemConfig* _itemCfg);
  const ItemConfig* GetCurrentCfg() const { return itemCfg.get(); }
  static bool IsCanSweep(eAccessType _mainAccess);
  void Refresh() { Refresh(false); }
  void Refresh(bool _refresh);
  const std::vector<std::unique_ptr<GainApproachWidget>>& GetApproachList() const { return approachList; }

 private:
  GainApproachWidget* entry(std::size_t _j);

  std::unique_ptr<RewardItemWidget> rewardItemWidget;
  engine::ObjectRef<engine::UILabel> itemNameLabel;
  engine::ObjectRef<engine::UILabel> itemCountLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UIScrollView> scrollView;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  engine::ObjectRef<engine::GameObject> entryTemplate;
  std::vector<std::unique_ptr<GainApproachWidget>> approachList;
  std::shared_ptr<const ItemConfig> itemCfg;
  bool subscribed = false;
};

class GainApporchRewardItemWidget {
 public:
  explicit GainApporchRewardItemWidget(engine::GameObject* _parentGO);
  ~GainApporchRewardItemWidget();
  GainApporchRewardItemWidget(const GainApporchRewardItemWidget&) = delete;
  GainApporchRewardItemWidget& operator=(const GainApporchRewardItemWidget&) = delete;

  void ShowItem(std::uint32_t _itemId, std::uint32_t _needItemNumber);
  void Clear();
  void RegisterAutoRefresh();
  void UnregisterAutoRefresh();
  void SetNumberString(const std::string& _text);
  void SetVisible(bool _visible);
  void Refresh();
  void OnTapped();
  RewardItemWidget* GetRewardItemWidget() const { return rewardItemWidget.get(); }
  engine::UISprite* GetAddSprite() const { return addSprite.Get(); }
  engine::UISprite* GetMaskSprite() const { return maskSprite.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rewardItemWidget;
  engine::ObjectRef<engine::UISprite> addSprite;
  engine::ObjectRef<engine::UISprite> maskSprite;
  std::uint32_t itemId = 0;
  std::uint32_t needItemNumber = 0;
  bool registered = false;
};
