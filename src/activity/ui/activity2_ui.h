#pragma once
// The festival window: for each activity type of its show list (the festival pay activity) a tab
// and a page per reward group 0 to the highest group the server lists, named by the activity's
// group texts. Group 0 is the exchange page (ActivityOnePayUIModule), every further group a
// festival reward page (ActivityFestivalUIModule). Tabs and pages are copies of the screen's
// templates, made on the first refresh that needs them and kept for the screen's life. The main
// icon's Show asks the script screen "FestivalActivityUI" to decide; without one it opens on the
// exchange page. Initialised when the player enters the game, so the festival icon's red point
// follows the pages while the window is closed. A screen on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "mainui/hud/main_icon_types.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "ui/base_ui.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
class Transform;
class UIGrid;
class UILabel;
}  // namespace engine
namespace pb {
class MsgActivityInfo;
class MsgFestivalPayGetRwdRes;
}  // namespace pb

class Activity2TabWidet {
 public:
  // Shows the copy and names it type × 10000 + group; a click calls the action with both.
  Activity2TabWidet(engine::GameObject* _parentGO, eActivityType _tabType, std::int32_t _index,
                    std::function<void(eActivityType, std::int32_t)> _onTabAction);

  void SetTabName(const std::string& _name);
  void SetSelected(bool _selected);
  bool IsSelected() const;
  void SetVisable(bool _visible);
  void SetRedSprite(bool _visible);
  bool IsRedSprite() const;
  void SetLimitedTimeSprite(bool _visible);
  eActivityType GetTabType() const { return tabType; }
  std::int32_t GetIndex() const { return index; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::UILabel* GetSelectLabel() const { return selectLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eActivityType tabType;
  std::int32_t index;
  engine::ObjectRef<engine::GameObject> selectedWidget;
  engine::ObjectRef<engine::GameObject> unSelectedWidget;
  engine::ObjectRef<engine::GameObject> redSprite;
  engine::ObjectRef<engine::GameObject> limitedSprite;
  engine::ObjectRef<engine::UILabel> selectLabel;
  engine::ObjectRef<engine::UILabel> unselectLabel;
  std::function<void(eActivityType, std::int32_t)> onTabAction;
};

class Activity2TabContainer {
 public:
  using TabList = std::vector<std::unique_ptr<Activity2TabWidet>>;

  // _showModule shows a type's page of a group (the window's ShowActivityModule).
  Activity2TabContainer(engine::GameObject* _parentGO, std::function<void(eActivityType, std::int32_t)> _showModule);

  void Refresh(eActivityType _type, std::int32_t _index);
  void ShowTabInfo(eActivityType _type, std::int32_t _index);
  // Empty for a type without tabs.
  const TabList& GetActivityTabWidets(eActivityType _type) const;
  // Null for a type without tabs or an index outside its list.
  Activity2TabWidet* GetActivityTabWidet(eActivityType _type, std::int32_t _index) const;
  void RepositionNow();
  eActivityType GetChatTabType() const { return eTabType; }
  std::int32_t GetChatTabIndex() const { return tabIndex; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> exchangeTabTemplate;
  std::map<eActivityType, TabList> chatTabDict;
  eActivityType eTabType = eActivityType::eATT_None;
  std::int32_t tabIndex = 0;
  engine::ObjectRef<engine::UIGrid> tabGrid;
  std::function<void(eActivityType, std::int32_t)> showModule;
};

class Activity2BodyContainer {
 public:
  using ModuleList = std::vector<std::unique_ptr<IActivityUIModule>>;

  explicit Activity2BodyContainer(engine::GameObject* _parentGO);

  void Refresh(eActivityType _type, std::int32_t _index);
  void ShowActivityModule(eActivityType _type, std::int32_t _index);
  // Empty for a type without pages.
  const ModuleList& GetActivityModule(eActivityType _type) const;
  std::vector<bool> IsHaveRedPoint(eActivityType _type) const;
  bool IsHaveRedPoint() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> festivalTemplateGO;
  engine::ObjectRef<engine::GameObject> exchangeTemplate;
  std::map<eActivityType, ModuleList> activityUIModuleDict;
};

class Activity2UI : public TBaseUI<Activity2UI>, public IShowDefaultUI {
 public:
  Activity2UI();
  ~Activity2UI() override;

  void OnInitUICtrl() override;
  void Init() override;
  void Release() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  // The script screen's "ShowDefault", or this window on the exchange page without one.
  void Show() override;
  // Ignored once the window closed, until an opening sets the type again.
  void ShowUIByTabType(eActivityType _eTabType, std::int32_t _index);
  void Refresh(eActivityType _activityType, std::int32_t _index);
  void ShowActivityModule(eActivityType _type, std::int32_t _index);
  const Activity2BodyContainer::ModuleList& GetActivityModule(eActivityType _type) const;
  std::vector<bool> IsHaveRedPoint(eActivityType _type) const;
  bool IsHaveRedPoint() const;
  void updateRedSprite();

  eActivityType GetTabType() const { return eTabType; }
  std::int32_t GetTabIndex() const { return tabIndex; }
  Activity2TabContainer* GetTabContainer() const { return tabContainer.get(); }
  Activity2BodyContainer* GetBodyContainer() const { return bodyContainer.get(); }

 private:
  void onActivityInfoAction();
  void OnGetFestivalRwdAction(const pb::MsgFestivalPayGetRwdRes&) { updateRedSprite(); }
  void OnFestivalInfoUpdateAction() { updateRedSprite(); }
  void unsubscribe();

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<Activity2TabContainer> tabContainer;
  std::unique_ptr<Activity2BodyContainer> bodyContainer;
  eActivityType eTabType = eActivityType::eATYT_FestivalPay;
  std::int32_t tabIndex = 0;
  bool subscribed = false;
};
