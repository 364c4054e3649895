#pragma once
// The seven-day window: seven day tabs (a day opens with its login day), a left part with the
// showcase pets and the point bar with its point rewards, and a right part with the time left, the
// selected day's sub-tabs and its quest or shop rows. It follows the manager's pushes and keeps
// the main screen icon's red point. Built once; each opening shows the first showcase pet and the
// day of the login count. A screen on the main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/openserv/open_serv_tool.h"
#include "core/services/time_mgr.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class CommonTabContainer;
class ModelPreviewWidget;
class OpenServAtyInfoGridItem;
class OpenServAtyShopGridItem;
class OpenServPointRewardConfig;
class PetAttrWidget;
class RewardItemWidget;
class UISplitProgressBar;

class SevenDayAtyPointWidget {
 public:
  explicit SevenDayAtyPointWidget(engine::GameObject* _parentGO);
  ~SevenDayAtyPointWidget();
  void Refresh(const OpenServPointRewardConfig* row);
  void SetVisible(bool _value);
  void OnClick();
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rewardItemWidget;
  engine::ObjectRef<engine::GameObject> shineLight;
  engine::ObjectRef<engine::GameObject> haveGettenObj;
  engine::ObjectRef<engine::GameObject> unrechieveObj;
  engine::ObjectRef<engine::UILabel> needPointLabel;
  engine::ObjectRef<engine::GameObject> achievePointObj;
  const OpenServPointRewardConfig* openServPointRewardConfig = nullptr;
};

class SevenDayActivityPointRwdContainer {
 public:
  // Where the point rewards stand on the bar, in table order.
  static constexpr float kBreakpoints[] = {0.05f, 0.21f, 0.37f, 0.525f, 0.68f, 0.845f, 1.0f};

  explicit SevenDayActivityPointRwdContainer(engine::GameObject* _parentGO);
  ~SevenDayActivityPointRwdContainer();
  void Refresh();
  // The breakpoints the bar is given: the rows' points in table order, the first seven only.
  static std::vector<std::pair<std::uint32_t, float>> GetPeriodRatio();
  float GetBarValue() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  std::vector<std::unique_ptr<SevenDayAtyPointWidget>> rewardItemWidght;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  std::unique_ptr<UISplitProgressBar> splitProgressBar;
  engine::ObjectRef<engine::UILabel> pointLabel;
};

class SevenDayActivityLeftContainer {
 public:
  explicit SevenDayActivityLeftContainer(engine::GameObject* _parentGO);
  ~SevenDayActivityLeftContainer();
  void OnPreOpen();
  void OnPreClose();
  void Refresh();
  void OnLeftClick();
  void OnRightClick();
  std::int32_t GetCurIndex() const { return curIndex; }
  // The showcase's pet ids from the constant, in order.
  static std::vector<std::string> GetShowPetIds();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<ModelPreviewWidget> preViewWidget;
  engine::ObjectRef<engine::UISprite> rankSprite;
  std::unique_ptr<PetAttrWidget> attr1;
  std::unique_ptr<PetAttrWidget> attr2;
  engine::ObjectRef<engine::UILabel> petName;
  std::unique_ptr<SevenDayActivityPointRwdContainer> ptRwdContainer;
  std::int32_t curIndex = 0;
  std::int32_t shownPetId = 0;
};

// The quest and shop lists: one row class, one template path and one home position each.
template <class Row>
class SevenDayActivityRightListContainer {
 public:
  SevenDayActivityRightListContainer(engine::GameObject* _parentGO, const std::string& _scrollView, const std::string& _rowName,
                                     engine::Vector3 _home);
  ~SevenDayActivityRightListContainer();
  void Refresh(const OpenServTool::RowList& rows, bool reposition);
  void SetVisible(bool _value);
  const std::vector<std::unique_ptr<Row>>& GetItems() const { return itemList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  engine::ObjectRef<engine::UIPanel> itemPanel;
  std::vector<std::unique_ptr<Row>> itemList;
  engine::Vector3 home;
};

class SevenDayActivityRightQuestContainer : public SevenDayActivityRightListContainer<OpenServAtyInfoGridItem> {
 public:
  explicit SevenDayActivityRightQuestContainer(engine::GameObject* _parentGO);
};

class SevenDayActivityRightShopContainer : public SevenDayActivityRightListContainer<OpenServAtyShopGridItem> {
 public:
  explicit SevenDayActivityRightShopContainer(engine::GameObject* _parentGO);
};

class SevenDayActivityRightContainer {
 public:
  explicit SevenDayActivityRightContainer(engine::GameObject* _parentGO);
  ~SevenDayActivityRightContainer();
  void Refresh(std::int32_t day, bool reposition, bool resetSubIndex);
  void Refresh(bool reposition, bool resetSubIndex);
  void UpdateLeftTime();
  std::int32_t GetDayIndex() const { return dayIndex; }
  CommonTabContainer* GetTabContainer() const { return tabContainer.get(); }

  // The rows in the order shown: complete quest rows, then incomplete ones, then untaken shop
  // rows, then taken rows (and rows without a state); lower ids first within each.
  static OpenServTool::RowList SortRows(OpenServTool::RowList rows);
  static bool IsShopList(const OpenServTool::RowList& rows);
  // "HH:mm:ss"; the hours keep counting past a day.
  static std::string FormatLeftTime(std::uint32_t seconds);

 private:
  void RefreshSubTabRedPoints();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> atyLeftTimeLabel;
  std::unique_ptr<CommonTabContainer> tabContainer;
  std::unique_ptr<SevenDayActivityRightShopContainer> shopContainer;
  std::unique_ptr<SevenDayActivityRightQuestContainer> questContainer;
  std::int32_t dayIndex = 1;
};

class SevenDayActivityUI : public TBaseUI<SevenDayActivityUI>, public ITimeModule {
 public:
  SevenDayActivityUI();
  ~SevenDayActivityUI() override;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void OnTimeEvent(eTimeEventType _eTET) override;

  void Refresh(bool reposition, bool resetSubIndex);
  void RefreshPetInfoRedPoint();
  void updateRedSprite();
  void OnSelectTab(std::int32_t index);

  CommonTabContainer* GetDayTabContainer() const { return dayTabContainer.get(); }
  SevenDayActivityLeftContainer* GetLeftContainer() const { return leftContainer.get(); }
  SevenDayActivityRightContainer* GetRightContainer() const { return rightContainer.get(); }

 private:
  void onInfoUpdate();
  void redressDayTabs();
  void unsubscribe();

  std::unique_ptr<CommonTabContainer> dayTabContainer;
  std::unique_ptr<SevenDayActivityLeftContainer> leftContainer;
  std::unique_ptr<SevenDayActivityRightContainer> rightContainer;
  bool subscribed = false;
};
