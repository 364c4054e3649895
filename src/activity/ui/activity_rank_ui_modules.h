#pragma once
// The rank panels of the activity window: catch-pet (type 1) and arena (type 2), each with the
// rank list and the rank's rewards on tab 1 and the number tiers with their claims on tab 2, and
// the pay rank (type 14) with the player's ancient silver and gold, the pay list on tab 1 and the
// rank-range tiers on tab 2. The ranking managers keep the answers; a panel keeps only its grid
// items and follows its manager's events while open. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
namespace pb {
class MsgActivityRewardItem;
}
class UITabContainer;
class ActivityRankGridItem;
class ActivityRankNumberGridItem;
class ActivityRankPayGridItem;
class ActivityRankPayNumberGridItem;
class ActivityRankPlayerInfoContainer;

// What the catch-pet and arena panels share; the two differ only by the hooks below.
class ActivityRankUIModuleBase : public IActivityUIModule {
 public:
  static constexpr std::uint32_t kNumberTier = 0;
  static constexpr std::uint32_t kRankTier = 1;

  ActivityRankUIModuleBase(engine::GameObject* _parentGO, eActivityType _type);
  ~ActivityRankUIModuleBase() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override;
  bool IsHaveRedPoint() override;
  void onTabButtonClicked(std::int32_t _tabIndex);

  UITabContainer* GetTabContainer() const { return tabContainer.get(); }
  UIGridTemplate<std::uint32_t, ActivityRankGridItem>* GetRankGrid() const { return rankGrid.get(); }
  UIGridTemplate<std::uint32_t, ActivityRankNumberGridItem>* GetNumberRwdGrid() const { return numberRwdGrid.get(); }
  ActivityRankPlayerInfoContainer* GetPlayerInfoContainer() const { return playerInfoContainer.get(); }
  engine::GameObject* GetRedSprite() const { return redSprite.Get(); }

 protected:
  struct RankLine {
    std::uint32_t rankIndex = 0;
    std::uint64_t playerId = 0;
    std::uint32_t playerHead = 0;
    std::string playerName;
    std::uint32_t value = 0;
  };
  // The kept answer's lines and own rank; false while there is none.
  virtual bool GetRankAnswer(std::vector<RankLine>& _lines, std::uint32_t& _curRankIndex) const = 0;
  // Sends the list request; false when it was asked for within the last minute.
  virtual bool ReqRankInfo() = 0;
  virtual std::uint32_t GetNumber() const = 0;
  virtual bool IsClaimed(std::uint32_t _rwdId) const = 0;
  virtual bool IsArenaRwd() const = 0;
  virtual void Observe(bool _on) = 0;

  void RefreshRankGrid();
  void RefreshNumberGrid();
  // The list's answer draws the tab shown: the count tab's rows wait for it too.
  void OnRankAnswer();
  // A tier was claimed: its fly-out, the tiers when shown, the red point.
  void OnRwdClaimed(std::uint32_t _rwdId);
  std::vector<const pb::MsgActivityRewardItem*> Tiers(std::uint32_t _atyRwdType) const;

 private:
  std::unique_ptr<UITabContainer> tabContainer;
  std::unique_ptr<UIGridTemplate<std::uint32_t, ActivityRankGridItem>> rankGrid;
  std::unique_ptr<UIGridTemplate<std::uint32_t, ActivityRankNumberGridItem>> numberRwdGrid;
  std::unique_ptr<ActivityRankPlayerInfoContainer> playerInfoContainer;
  engine::ObjectRef<engine::GameObject> redSprite;
};

// Ranked by the pets caught.
class ActivityRankCatchPetUIModule : public ActivityRankUIModuleBase {
 public:
  explicit ActivityRankCatchPetUIModule(engine::GameObject* _parentGO);
  ~ActivityRankCatchPetUIModule() override;
  // The first pet among the number tiers' rewards, shown on the pet screen; nothing without one.
  void OnPetInfoButtonClicked();

 protected:
  bool GetRankAnswer(std::vector<RankLine>& _lines, std::uint32_t& _curRankIndex) const override;
  bool ReqRankInfo() override;
  std::uint32_t GetNumber() const override;
  bool IsClaimed(std::uint32_t _rwdId) const override;
  bool IsArenaRwd() const override { return false; }
  void Observe(bool _on) override;

 private:
  void onRankInfo() { OnRankAnswer(); }
};

// Ranked by the best arena points; at most 100 lines.
class ActivityRankArenaUIModule : public ActivityRankUIModuleBase {
 public:
  static constexpr std::size_t kMaxLines = 100;
  explicit ActivityRankArenaUIModule(engine::GameObject* _parentGO);
  ~ActivityRankArenaUIModule() override;

 protected:
  bool GetRankAnswer(std::vector<RankLine>& _lines, std::uint32_t& _curRankIndex) const override;
  bool ReqRankInfo() override;
  std::uint32_t GetNumber() const override;
  bool IsClaimed(std::uint32_t _rwdId) const override;
  bool IsArenaRwd() const override { return true; }
  void Observe(bool _on) override;

 private:
  void onRankInfo() { OnRankAnswer(); }
};

// The pay rank; never a red point.
class ActivityRankPayUIModule : public IActivityUIModule {
 public:
  explicit ActivityRankPayUIModule(engine::GameObject* _parentGO);
  ~ActivityRankPayUIModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override;
  bool IsHaveRedPoint() override { return false; }
  void onTabButtonClicked(std::int32_t _tabIndex);

  UITabContainer* GetTabContainer() const { return tabContainer.get(); }
  UIGridTemplate<std::uint32_t, ActivityRankPayGridItem>* GetRankGrid() const { return rankGrid.get(); }
  UIGridTemplate<std::uint32_t, ActivityRankPayNumberGridItem>* GetNumberRwdGrid() const { return numberRwdGrid.get(); }
  engine::UILabel* GetSilverLabel() const { return ancientSivlerLabel.Get(); }
  engine::UILabel* GetGoldLabel() const { return ancientGoldLabel.Get(); }
  engine::UILabel* GetMyRankIndexLabel() const { return myRankIndexLabel.Get(); }

 private:
  void ShowValue();
  void RefreshRankGrid();
  void RefreshNumberGrid();
  void onRankPayExchangeRes() {}

  std::unique_ptr<UITabContainer> tabContainer;
  engine::ObjectRef<engine::UILabel> ancientSivlerLabel;
  engine::ObjectRef<engine::UILabel> ancientGoldLabel;
  engine::ObjectRef<engine::UILabel> myRankIndexLabel;
  engine::ObjectRef<engine::GameObject> rankContainerGO;
  std::unique_ptr<UIGridTemplate<std::uint32_t, ActivityRankPayGridItem>> rankGrid;
  std::unique_ptr<UIGridTemplate<std::uint32_t, ActivityRankPayNumberGridItem>> numberRwdGrid;
};

// Registers the three panels in the activity window's module table; a panel already registered
// is left as it is. Called once while the client is assembled.
void RegisterRankPanels();
