/*
 * Declares three layers: the screen owns the area list and three pages, and each page owns its
 * server buttons. Server data is pushed down through Refresh, while a tap travels up as a
 * ServerItemAction holding the button's stored server. The area list works with positions, which
 * AreaIdOfIndex turns into backend area ids using the latest area count. That count must therefore
 * be set by getServerAreaList before any position is converted.
 */
#pragma once
// The server selection screen: the recent servers, the recommended servers and numbered areas of
// ten servers each, fetched from the backend on every opening; a tap hands the server to the
// login process.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "net/web/tirq_php_return.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The values cover the same range, 0 to 3, as the positions in stateSpriteList, which
// setServerState compares with the server's state.
enum eGateRunningState : std::int32_t {
  eGRS_Idle = 0,
  eGRS_Busy = 1,
  eGRS_Full = 2,
  eGRS_Offline = 3,
};

using ServerItemAction = std::function<void(const std::optional<TirqPHPReturn_GameServerInfoItem>&)>;

// One server button. It wraps objects that already exist in the prefab and remembers the last
// server it was given, so that a tap can report it.
class SelectServerItemWidget {
 public:
  SelectServerItemWidget(engine::GameObject* _parentGO, ServerItemAction _onClickServerItemAction);
  // Virtual because pages delete RecentServerItemWidget objects through pointers to this class.
  virtual ~SelectServerItemWidget() = default;
  // The button handler captures this, so a copy would leave the button bound to the original
  // widget.
  SelectServerItemWidget(const SelectServerItemWidget&) = delete;
  SelectServerItemWidget& operator=(const SelectServerItemWidget&) = delete;

  void Refresh(const TirqPHPReturn_GameServerInfoItem& serverInfo, bool isShowTag);
  void SetVisable(bool value);
  void setServerState(std::int32_t serverState);
  void setServerTag(bool isRecom, bool isNew);
  const std::optional<TirqPHPReturn_GameServerInfoItem>& GetServerInfoItem() const { return serverInfoItem; }
  engine::GameObject* GetParentGO() const {
    HOTFIX_RET(SelectServerItemWidget, GetParentGO);
    return parentGO.Get();
  }

 protected:
  // Called at the end of Refresh for details a derived button adds; the plain button has none.
  virtual void refreshExtra(const TirqPHPReturn_GameServerInfoItem&) {}

  engine::ObjectRef<engine::GameObject> parentGO;
  ServerItemAction onClickServerItemAction;
  engine::ObjectRef<engine::UILabel> serverNameLabel;
  std::array<engine::ObjectRef<engine::UISprite>, 4> stateSpriteList;
  engine::ObjectRef<engine::UISprite> newTagSprite;
  engine::ObjectRef<engine::UISprite> recommendTagSprite;
  // Empty until a server is first accepted by Refresh. A tap before that passes the empty value
  // on, and the screen ignores it.
  std::optional<TirqPHPReturn_GameServerInfoItem> serverInfoItem;
};

// Extends the server button with the player's data on that server, filled through the refreshExtra
// hook, so pages can treat both kinds alike.
class RecentServerItemWidget : public SelectServerItemWidget {
 public:
  RecentServerItemWidget(engine::GameObject* _parentGO, ServerItemAction _onClickServerItemAction);

 protected:
  void refreshExtra(const TirqPHPReturn_GameServerInfoItem& serverInfo) override;

 private:
  engine::ObjectRef<engine::UILabel> playerNameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UISprite> headImageSprite;
};

// A page of at most ten server buttons.
class SelectServerContainer {
 public:
  // Must agree with the numbered children in the prefab and with the divisor 10.0 in
  // getServerAreaList; changing one alone would make areas and pages differ in size.
  static constexpr int kItemCount = 10;

  SelectServerContainer(engine::GameObject* _parentGO, ServerItemAction _onClickServerItemAction);
  // Virtual because the screen holds its RecentServerContainer through a pointer to this class.
  virtual ~SelectServerContainer() = default;
  SelectServerContainer(const SelectServerContainer&) = delete;
  SelectServerContainer& operator=(const SelectServerContainer&) = delete;

  void Refresh(const std::optional<std::vector<TirqPHPReturn_GameServerInfoItem>>& serverInfoList, const std::string& title,
               bool isShowTag);
  void SetVisable(bool value);
  bool IsVisable() const;
  SelectServerItemWidget* GetItem(int index) const;

 protected:
  // Lets a derived page start empty and call build with its own path and item type, instead of
  // first building plain buttons.
  SelectServerContainer() = default;
  // The path argument is a plain prefix, not a format string: the item number is appended to it.
  void build(engine::GameObject* _parentGO, const ServerItemAction& action, const char* itemPathFormat, bool recent);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> titleLabel;
  // Held by pointer so that widget addresses, captured by the button handlers, stay fixed while
  // the vector grows. After build it has kItemCount entries.
  std::vector<std::unique_ptr<SelectServerItemWidget>> serverItemList;
};

// Differs from its base only in how it is built: other item paths and RecentServerItemWidget
// buttons. Refresh and visibility work unchanged.
class RecentServerContainer : public SelectServerContainer {
 public:
  RecentServerContainer(engine::GameObject* _parentGO, ServerItemAction _onClickServerItemAction);
};

// One entry of the area list. It reports a tap by passing itself to the stored action, and the
// screen decides which entry is highlighted.
class SelectServerAreaWidget : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const std::string& areaName, std::int32_t index, std::function<void(SelectServerAreaWidget*)> _onSelectAction);
  std::int32_t GetAreaIndex() const;
  void SetSelect(bool value);
  bool IsSelect() const {
    HOTFIX_RET(SelectServerAreaWidget, IsSelect);
    return isSelect;
  }

 private:
  engine::ObjectRef<engine::UILabel> selectLabel;
  engine::ObjectRef<engine::UILabel> unSelectLabel;
  // Position in the list, not the backend's area id; AreaIdOfIndex converts it.
  std::int32_t areaIndex = 1;
  std::function<void(SelectServerAreaWidget*)> onSelectAction;
  bool isSelect = false;
};

class SelectServerUI : public TBaseUI<SelectServerUI> {
 public:
  // Labels of the area list, index 0 recent and 1 recommended, then the areas highest first;
  // sets areaMax.
  std::vector<std::string> getServerAreaList(std::int32_t serverCnt);
  // The area id shown under an area entry's index.
  std::int32_t AreaIdOfIndex(std::int32_t index) const {
    HOTFIX_RET(SelectServerUI, AreaIdOfIndex, index);
    // Reverses the order and skips the two fixed entries: with areaMax 5, index 2 gives area 5 and
    // index 6 gives area 1. Indexes 0 and 1 are not areas and must be handled before calling this.
    return areaMax - index + 2;
  }
  // "SelectServerUI_4" with {0} = area - 1 (empty for 0) and {1} = area.
  static std::string GetAreaName(std::int32_t area);

  void ShowUI();
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  std::string ResourceName() const override;

  std::int32_t GetAreaMax() const {
    HOTFIX_RET(SelectServerUI, GetAreaMax);
    return areaMax;
  }
  UIGridTemplate<std::int32_t, SelectServerAreaWidget>* GetServerAreaGrid() const {
    HOTFIX_RET(SelectServerUI, GetServerAreaGrid);
    return serverAreaGrid.get();
  }
  SelectServerContainer* GetRecomServerContainer() const {
    HOTFIX_RET(SelectServerUI, GetRecomServerContainer);
    return recomServerContainer.get();
  }
  SelectServerContainer* GetRecentServerContainer() const {
    HOTFIX_RET(SelectServerUI, GetRecentServerContainer);
    return recentServerContainer.get();
  }
  SelectServerContainer* GetServerContainer() const {
    HOTFIX_RET(SelectServerUI, GetServerContainer);
    return serverContainer.get();
  }

 private:
  void refreshRecentServers(const std::optional<TirqPHPReturn_GameRecentServerInfoList>& recentServers);
  void refreshServerAreaGrid(std::int32_t serverCnt);
  void onSelectServerAreaAction(SelectServerAreaWidget* areaItem);
  void reqAreaServers(std::int32_t areaIndex, std::function<void(const std::optional<TirqPHPReturn_GameServerInfoList>&)> onDoneAction);
  void onClickServerItemAction(const std::optional<TirqPHPReturn_GameServerInfoItem>& serverInfo);

  // Keyed by the same position that each entry stores as its area index.
  std::unique_ptr<UIGridTemplate<std::int32_t, SelectServerAreaWidget>> serverAreaGrid;
  engine::ObjectRef<engine::UILabel> lastServerNameLabel;
  std::unique_ptr<SelectServerContainer> recomServerContainer;
  // Holds a RecentServerContainer, so its buttons show player details as well.
  std::unique_ptr<SelectServerContainer> recentServerContainer;
  // One page reused for every numbered area and refilled when an area's answer arrives.
  std::unique_ptr<SelectServerContainer> serverContainer;
  // Written by getServerAreaList and read by AreaIdOfIndex, so area entries and this count must
  // come from the same refresh.
  std::int32_t areaMax = 1;
  // Backend answers that arrive after the screen is gone find this expired.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
