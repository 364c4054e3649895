#pragma once
// The top icon bar: the mail icon, a middle row of charge and event icons and a lower row of
// feature icons, packed into fixed slots in priority order, with a fold button whose dot tells of
// a dot on any row icon while the rows are folded in. Owned by MainIconUI; main thread only.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/main_icon_types.h"

namespace engine {
class GameObject;
class TweenPosition;
class UISprite;
}  // namespace engine
enum class eCurrencyType : std::int32_t;

class MainTopIconContainer {
 public:
  using T = eMainTopIconItemType;
  static constexpr std::array<T, 10> Middle_Priority{T::eMTIIT_Charge,       T::eMTIIT_FirstCharge, T::eMTIIT_AtyGiftBag,
                                                     T::eMTIIT_Welfare,      T::eMTIIT_Activity,    T::eMTIIT_ShinyPetCome,
                                                     T::eMTIIT_Festival,     T::eMTIIT_LuckyCat,    T::eMTIIT_NewerRecruit,
                                                     T::eMTIIT_Share};
  static constexpr std::array<T, 13> Bottom_Priority{
      T::eMTIIT_Store,    T::eMTIIT_OpenRankAty, T::eMTIIT_OpenServ,  T::eMTIIT_WarToken,   T::eMTIIT_Rank,
      T::eMTIIT_LotteryEgg, T::eMTIIT_LuckWheel, T::eMTIIT_LeaguePwd, T::eMTIIT_LeagueLotto, T::eMTIIT_Stylish,
      T::eMTITI_PerfectCatch, T::eMTIIT_Strengthen, T::eMTIIT_Bike};

  explicit MainTopIconContainer(engine::GameObject* _parentGO);
  ~MainTopIconContainer();
  MainTopIconContainer(const MainTopIconContainer&) = delete;
  MainTopIconContainer& operator=(const MainTopIconContainer&) = delete;

  void OnSystemFunctionUpdateAction();
  void UpdateRedPoint();
  void onHitShowClicked();
  bool IsExpand() const { return isExpand; }
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void SetLocalPosition(float _x, float _y, float _z);
  MainTopIconItem* GetIconItem(eMainTopIconItemType _type) const;
  engine::GameObject* GetHideShowButton() const { return hideShowButton.Get(); }
  bool IsFoldDotOn() const;

  // Empty extension points.
  void handleSysFuncForHotFixed() {}
  void initMainIconUIForHotFixed() {}

 private:
  void buildIcons();
  void add(eMainTopIconItemType _type, const char* _path, const char* _effect);
  void onIconClicked(eMainTopIconItemType _type);
  bool isShown(eMainTopIconItemType _type) const;
  void setShown(eMainTopIconItemType _type);
  template <std::size_t N>
  void layout(const std::array<T, N>& _priority, float _startX);
  bool checkVisibleMainTopIconItem(MainTopIconItem* _item) const;
  void OnCurrencyChangeAction(eCurrencyType _type);
  void OnValueChangeAction();
  void refreshLotteryDot();

  engine::ObjectRef<engine::GameObject> parentGO;
  std::map<eMainTopIconItemType, std::unique_ptr<MainTopIconItem>> iconItemDict;
  std::vector<engine::ObjectRef<engine::TweenPosition>> iconTweenPosList;
  engine::ObjectRef<engine::GameObject> hideShowButton;
  engine::ObjectRef<engine::UISprite> hideShowSprite;
  engine::ObjectRef<engine::UISprite> redPointSprite;
  bool isExpand = false;
};

// The kinds whose click does nothing (the league events).
bool IsInertTopIcon(eMainTopIconItemType _type);
