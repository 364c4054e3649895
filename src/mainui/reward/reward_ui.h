#pragma once
// The reward result screen: a grid of reward icons and, for runes, one large rune or a list of up
// to 18. Every show resets the screen first, so a second show replaces the content and its finished
// action replaces the first one (which then never runs). A tap on either dismiss area steps from
// the grid to the runes (or back) and then closes; the finished action runs once at the close.
// Empty content opens nothing. Opens at once when asked (or in the re-skinned edition), else
// waits in the main scene's open queue. Main thread only; reached through RewardUI::Instance().
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "proto/rune.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UILabel;
class UISprite;
class UIScrollView;
class Transform;
}  // namespace engine
namespace pb {
class MsgGiftBagBuyInfo;
}
class RewardItemWidget;
class RewardEventHandler;

// The grid entry of the reward screens: the icon and the item's name; its object's name is the
// nine-digit sort key (pet items, then items by falling rank and rising id, then the rest).
class RewardUIItemWidget : public IGridItemValue {
 public:
  static constexpr std::uint32_t kOtherKey = 900000000;
  static constexpr std::uint32_t kPetItemKey = 100000000;

  RewardUIItemWidget();
  ~RewardUIItemWidget() override;
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const RewardItem& _rwdItem);
  // The sort key of a record, as Refresh names the entry.
  static std::uint32_t SortKey(const RewardItem& _rwdItem);
  RewardItemWidget* GetRwdItemWidget() const { return rwdItemWidget.get(); }

 private:
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
};

class RewardUI : public TBaseUI<RewardUI> {
 public:
  using Action = std::function<void()>;
  static constexpr std::size_t kMaxRuneList = 18;

  RewardUI();
  ~RewardUI() override;

  void ShowRewardUI(const std::vector<RewardItem>& _rwdItemList, bool _immediatelyOpen, Action _onFinishedAction);
  void ShowRewardUI(const std::vector<RewardItem>& _rwdItemList, const std::vector<pb::MsgRuneDataInfo>& _msgRuneDataInfoList,
                    bool _immediatelyOpen, Action _onFinishedAction);
  // At most one rune; null for none.
  void ShowRewardUI(const std::vector<RewardItem>& _rwdItemList, const pb::MsgRuneDataInfo* _msgRuneDataInfo,
                    bool _immediatelyOpen, Action _onFinishedAction);
  // The rune from its table row; 0 or a missing row gives no rune.
  void ShowRewardUIWithRuneId(const std::vector<RewardItem>& _rwdItemList, std::uint32_t _runeId, bool _immediatelyOpen,
                              Action _onFinishedAction);
  // A bought gift bag: runes first; an empty bag tells that the purchase succeeded instead.
  void ShowRewardUI(const pb::MsgGiftBagBuyInfo& _giftBagInfo, bool _immediatelyOpen, Action _onFinishedAction);
  // The records of one activity reward entry, or of several of one activity in the order of the
  // ids, shown as a list.
  void ShowAtyRewardUI(std::uint32_t _atyType, std::uint32_t _atyRwdType, std::uint32_t _atyRwdId, bool _immediatelyOpen,
                       Action _onFinishedAction);
  void ShowAtyRewardUI(std::uint32_t _atyType, std::uint32_t _atyRwdType, const std::vector<std::uint32_t>& _atyRwdIds,
                       bool _immediatelyOpen, Action _onFinishedAction);
  // The NPC auto-fight layout with `star` stars lit; neither fills nor opens.
  void ShowNpcAutoFightRwd(std::uint32_t _star);
  // One dismiss tap.
  void OnDismiss();

  std::int32_t GetOpenPrority() override { return 200; }
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreClose() override;

  UIGridTemplate<std::uint32_t, RewardUIItemWidget>* GetGrid() const { return rwdWidgetGrid.get(); }
  // The grid's entries in their shown order (by sort name).
  std::vector<RewardUIItemWidget*> GetSortedEntries() const;
  bool IsGridShown() const;
  bool IsSingleRuneShown() const;
  bool IsRuneListShown() const;
  engine::GameObject* GetRuneListButton(std::size_t _i) const;
  const std::vector<RewardItem>& GetRwdItemList() const { return rwdItemList; }
  const std::vector<pb::MsgRuneDataInfo>& GetRuneDataInfoList() const { return runeDataInfoList; }
  RewardEventHandler* GetEventHandler() const { return rwdEvtHandler.get(); }

 private:
  void clear();
  void onHandleOpen(bool _immediatelyOpen, Action _onFinishedAction);
  void showItemContainer();
  void showRuneContainer();
  static void showRune(engine::GameObject* _runeButton, const pb::MsgRuneDataInfo* _rune);

  engine::ObjectRef<engine::GameObject> normalRwdBgTS;
  engine::ObjectRef<engine::GameObject> npcAutoFightBgTS;
  std::vector<engine::ObjectRef<engine::GameObject>> starSpriteList;
  engine::ObjectRef<engine::GameObject> rwdItemParentWdiget;
  std::unique_ptr<UIGridTemplate<std::uint32_t, RewardUIItemWidget>> rwdWidgetGrid;
  std::vector<RewardItem> rwdItemList;
  engine::ObjectRef<engine::GameObject> runeParentWidget;
  engine::ObjectRef<engine::GameObject> runeWidget;
  engine::ObjectRef<engine::GameObject> runeListScrollView;
  std::vector<engine::ObjectRef<engine::GameObject>> runeListWidget;
  engine::ObjectRef<engine::GameObject> itemWidgetContainer;
  engine::ObjectRef<engine::GameObject> runeWidgetContainer;
  engine::ObjectRef<engine::GameObject> runeListWidgetContainer;
  std::vector<pb::MsgRuneDataInfo> runeDataInfoList;
  Action onFinishedAction;
  std::unique_ptr<RewardEventHandler> rwdEvtHandler;
};
