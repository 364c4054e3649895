#pragma once
// The panel modules the activity window hosts: for each activity type with a panel, the container
// under the screen root it is built on, in the window's fixed order. A panel's own change registers
// its factory for its type; a type without a factory has no module, and its tab shows nothing.
// Registration happens while the client is assembled, before the window is built. Main thread.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
}

class ActivityModuleTable {
 public:
  using Factory = std::function<std::unique_ptr<IActivityUIModule>(engine::GameObject* container)>;
  struct Slot {
    eActivityType type;
    const char* container;
  };
  struct Row {
    eActivityType type;
    const char* container;
    Factory factory;
  };

  // The window's order of its panels; "SignInConainer" is spelled so in the screen template.
  static constexpr std::array<Slot, 18> kSlots{{
      {eActivityType::eATT_Rank2, "ActivityContainer/RankArenaContainer"},
      {eActivityType::eATT_Rank1, "ActivityContainer/RankCatchPetContainer"},
      {eActivityType::eATT_AccumulateLogin, "ActivityContainer/LoginContainer"},
      {eActivityType::eATT_Level, "ActivityContainer/LevelContainer"},
      {eActivityType::eATT_InviteFriend, "ActivityContainer/InviteFriendContainer"},
      {eActivityType::eATT_AccumulateCharge, "ActivityContainer/ChargeContainer"},
      {eActivityType::eATT_DayPayAccmulate, "ActivityContainer/DayPayContainer"},
      {eActivityType::eATYT_OnePay, "ActivityContainer/OnePayContainer"},
      {eActivityType::eATT_DailySixPay, "ActivityContainer/DailyPayRewardContainer"},
      {eActivityType::eATT_DailyOneThreeSix, "ActivityContainer/DailyGiftRewardContainer"},
      {eActivityType::eATT_DiamondCost, "ActivityContainer/DiamondCostContainer"},
      {eActivityType::eATT_Miraso, "ActivityContainer/MirasoContainer"},
      {eActivityType::eATT_PayRank, "ActivityContainer/RankPayContainer"},
      {eActivityType::eATT_GrowthFund, "ActivityContainer/GrowingFundContainer"},
      {eActivityType::eATYT_MonthCard, "ActivityContainer/CardContainer"},
      {eActivityType::eATYT_Food, "ActivityContainer/FoodContainer"},
      {eActivityType::eATYT_DailySign, "ActivityContainer/SignInConainer"},
      {eActivityType::eATT_DailyOnePay, "ActivityContainer/DailyOnePayContainer"},
  }};

  static ActivityModuleTable& Instance();

  // False (and nothing kept) for a type without a slot or one already registered.
  bool Register(eActivityType type, Factory factory);
  // The registered rows in the window's order.
  std::vector<Row> Rows() const;
  bool IsRegistered(eActivityType type) const;
  // The panel M, made on its container (with `args` after it), for the type unless the type has
  // one already: a panel family's registration may run again (a second assembly), and the first
  // factory stands without a warning.
  template <class M, class... A>
  void RegisterOnce(eActivityType type, A... args) {
    if (IsRegistered(type)) return;
    Register(type, [args...](engine::GameObject* container) -> std::unique_ptr<IActivityUIModule> {
      return std::make_unique<M>(container, args...);
    });
  }
  // Forgets every registration (tests).
  void Clear() { factories.fill(nullptr); }

 private:
  std::array<Factory, kSlots.size()> factories{};
};
