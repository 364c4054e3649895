#pragma once
// The order in which the activity window picks its default tab, and the types the second activity
// window hosts. Fixed at start.
#include <array>

#include "ui/widgets/i_activity_ui_module.h"

struct ActivityTypePriority {
  using T = eActivityType;
  static constexpr std::array<eActivityType, 14> priorityList{
      T::eATT_DailyOneThreeSix, T::eATT_PayRank, T::eATT_Rank1,          T::eATT_Rank2,     T::eATT_AccumulateLogin,
      T::eATT_Miraso,           T::eATT_Level,   T::eATT_DailySixPay,    T::eATT_InviteFriend, T::eATT_DiamondCost,
      T::eATT_AccumulateCharge, T::eATT_DailyOnePay, T::eATYT_Food,      T::eATYT_DailySign};
};

struct Activity2ShowList {
  static constexpr std::array<eActivityType, 1> List{eActivityType::eATYT_FestivalPay};
};
