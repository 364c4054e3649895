#pragma once
// The bottom-right icon bar: a bottom row of pet, bag, dex, team, guild, friends, fashion and
// ranking icons and a right column of quest, challenge and league icons, each packed into slots;
// a panel is shown only while its row holds an icon. Owned by MainIconUI; main thread only.
#include <array>
#include <map>
#include <memory>

#include "engine/core/object.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/main_icon_types.h"

namespace engine {
class GameObject;
}
enum class eRedpointType : std::int32_t;

class MainBottomIconContainer {
 public:
  using T = eMainBottomIconItemType;
  static constexpr std::array<T, 3> Right_Priority{T::eMBIIT_Quest, T::eMBIIT_Fight, T::eMBIIT_League};
  static constexpr std::array<T, 8> Bottom_Priority{T::eMBIIT_Computer, T::eMBIIT_Bag,    T::eMBIIT_Research, T::eMBIIT_Team,
                                                    T::eMBIIT_Consortia, T::eMBIIT_Friend, T::eMBIIT_Stylish,  T::eMBIIT_RankList};

  explicit MainBottomIconContainer(engine::GameObject* _parentGO);
  ~MainBottomIconContainer();
  MainBottomIconContainer(const MainBottomIconContainer&) = delete;
  MainBottomIconContainer& operator=(const MainBottomIconContainer&) = delete;

  void OnSystemFunctionUpdateAction();
  void Refresh();
  void OnChangeStateAction(eRedpointType _type, bool _value);
  // The bag's item sync; nothing to do.
  void OnItemSyncAction() {}
  bool IsHaveRedPoint() const;
  MainBottomIconItem* GetIconItem(eMainBottomIconItemType _type) const;
  engine::GameObject* GetRightPanel() const { return rightPanel.Get(); }
  engine::GameObject* GetBottomPanel() const { return bottomPanel.Get(); }

 private:
  void onIconClicked(eMainBottomIconItemType _type);
  void setShown(eMainBottomIconItemType _type);
  template <std::size_t N>
  std::int32_t layout(const std::array<T, N>& _priority, bool _column);
  bool checkVisibleBottomTopIconItem(MainBottomIconItem* _item) const;
  bool isConsortiaIconVisible() const { return true; }

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> rightPanel;
  engine::ObjectRef<engine::GameObject> bottomPanel;
  std::map<eMainBottomIconItemType, std::unique_ptr<MainBottomIconItem>> iconItemDict;
};
