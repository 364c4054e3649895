#pragma once
// The base of an activity panel: a plain object over the panel's root, owned by its screen. It
// shows the activity's time span in "AtyTimeContainer/AtyTimeLabel" and makes
// "AtyDescContainer/AtyDescButton" show the activity's description. Showing runs the open step
// and then activates the root; hiding runs the close step and then deactivates it, also when the
// panel already is in the requested state.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// An activity by its number, as the server's activity list names it. eATT_Cnt is 75, not the
// count of the values before it; 200 to 203 are tabs the activity window shows without an entry.
enum class eActivityType : std::int32_t {
  eATT_None = 0,
  eATT_Rank1 = 1,
  eATT_Rank2 = 2,
  eATT_Miraso = 3,
  eATT_DailyOnePay = 4,
  eATT_Level = 5,
  eATT_AccumulateLogin = 6,
  eATT_InviteFriend = 7,
  eATT_AccumulateCharge = 8,
  eATT_DailySixPay = 9,
  eATT_DailyOneThreeSix = 10,
  eATT_Hunting = 11,
  eATT_StoreDiscount = 12,
  eATT_Stylish = 13,
  eATT_PayRank = 14,
  eATT_DiamondCost = 15,
  eATT_AllServerGiftBag = 16,
  eATT_DoubleDrop = 17,
  eATT_DoubleHuntingLucky = 18,
  eATT_Lottery = 19,
  eATT_RuneGiftBag = 20,
  eATT_LimitGiftBag1 = 21,
  eATT_LimitGiftBag2 = 22,
  eATT_LuckWheel = 23,
  eATT_DayPayAccmulate = 24,
  eATT_GrowthFund = 25,
  eATT_LimitedTimeCharge = 26,
  eATYT_NewerRecruit = 27,
  eATYT_OnePay = 28,
  eATYT_FestivalPay = 29,
  eATYT_PetLotteryEgg = 30,
  eATYT_CarryItemLotteryEgg = 31,
  eATYT_TMLotteryEgg = 32,
  eATYT_RuneLotteryEgg = 33,
  eATYT_PerfectLotteryEgg = 34,
  eATYT_CrossPvp = 35,
  eATYT_FieldPetDrop = 36,
  eATYT_NewFestival = 37,
  eATYT_ShinyPetCome = 38,
  eATYT_LuckyCat = 39,
  eATYT_LeaguePwd = 40,
  eATYT_LeagueLotto = 41,
  eATT_Cnt = 75,
  eATYT_GiftBag = 200,
  eATYT_MonthCard = 201,
  eATYT_Food = 202,
  eATYT_DailySign = 203,
};

class IActivityUIModule {
 public:
  // The growth fund's description is the rule screen's growth-fund page, not a server text.
  static constexpr std::int32_t kGrowthFundActivityType = 25;

  // A null root stores nothing: the type stays 0 and the panel has no label or button.
  IActivityUIModule(engine::GameObject* _parentGO, eActivityType _activityType);
  virtual ~IActivityUIModule() = default;
  IActivityUIModule(const IActivityUIModule&) = delete;
  IActivityUIModule& operator=(const IActivityUIModule&) = delete;

  virtual bool IsHaveRedPoint();
  virtual void OnPreOpen();
  // Writes the activity's time span from the last activity list; without an entry of the panel's
  // type the label keeps its text.
  virtual void Refresh();
  virtual void OnPreClose();

  void SetVisible(bool _value);
  bool IsVisible() const;
  eActivityType ActivityType() const { return activityType; }

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
  eActivityType activityType{};
  engine::ObjectRef<engine::UILabel> activityTimeLabel;

 private:
  void OnDescButtonClicked();

  // The button's click and a detail answer arriving later reach the panel only while it exists.
  std::shared_ptr<IActivityUIModule*> self_ = std::make_shared<IActivityUIModule*>(this);
};
