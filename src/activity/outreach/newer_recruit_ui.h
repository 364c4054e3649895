#pragma once
// The newcomer shop: up to three of today's offers (NewerRecruitMgr), each with its discount, full
// and paid price and today's purchases against the daily limit. A slot refuses a purchase over
// the limit or beyond the diamonds held with a hint and sends nothing; the server's reply opens
// the reward screen at once, and the counts follow with the next push. The screen follows the
// manager only while open. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "proto/activity.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
}  // namespace engine
class RewardItemWidget;

class NewerRecruitShopItem {
 public:
  explicit NewerRecruitShopItem(engine::GameObject* _parentGo);
  ~NewerRecruitShopItem();
  NewerRecruitShopItem(const NewerRecruitShopItem&) = delete;
  NewerRecruitShopItem& operator=(const NewerRecruitShopItem&) = delete;

  void Refresh(const pb::MsgActivityRewardItem& _item);
  void SetEnable(bool _enable);
  static std::string GetLimitText(std::int32_t _bought, std::int32_t _limit);
  // The purchase checks, then the request.
  static void OnBuy(const pb::MsgActivityRewardItem& _item);

  engine::GameObject* GetParentGo() const { return parentGo.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGo;
  std::unique_ptr<RewardItemWidget> rewardItem;
  engine::ObjectRef<engine::UILabel> discountRate;
  engine::ObjectRef<engine::UILabel> itemName;
  engine::ObjectRef<engine::UILabel> originPrice;
  engine::ObjectRef<engine::UILabel> discountPrice;
  engine::ObjectRef<engine::UILabel> limitLabel;
  engine::ObjectRef<engine::UIButton> buyButton;
};

class NewerRecruitUI : public TBaseUI<NewerRecruitUI> {
 public:
  static constexpr std::size_t kSlotCount = 3;

  NewerRecruitUI();
  ~NewerRecruitUI() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void Refresh();
  void OnInfoUpdate() { Refresh(); }
  void OnGetRwdAction(std::uint32_t _rwdId);

  NewerRecruitShopItem* GetShopItem(std::size_t _index) const {
    return _index < shopItemList.size() ? shopItemList[_index].get() : nullptr;
  }

 private:
  engine::ObjectRef<engine::UILabel> dayLabel;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  engine::ObjectRef<engine::UIButton> closeButton;
  std::array<std::unique_ptr<NewerRecruitShopItem>, kSlotCount> shopItemList;
};
