#pragma once
// The main-scene screen of the game's entry icons: the top bar, the bottom-right bar and the
// context button groups. Icons follow function unlocks, charge info and stage switches; red dots
// follow the red-point manager while the screen is shown. The main-scene manager shows and hides
// it with the rest of the main scene. Main thread only.
#include <memory>

#include "core/loop/stage_mgr.h"
#include "ui/base_ui.h"

class MainTopIconContainer;
class MainBottomIconContainer;
class MainItemButtonMgr;
class MainTopIconItem;
class MainBottomIconItem;
enum class eMainTopIconItemType : std::int32_t;
enum class eMainBottomIconItemType : std::int32_t;
enum class eRedpointType : std::int32_t;

class MainIconUI : public TBaseUI<MainIconUI> {
 public:
  MainIconUI();
  ~MainIconUI() override;

  void OnInitUICtrl() override;
  void Init() override;
  void Release() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void OnAfterOpen() override;

  void OnSystemFunctionUpdateAction();
  void OnChargeInfoAction();
  void onSwitchGameStageSuccessAction(eGameStage _current, eGameStage _last);
  void OnChangeStateAction(eRedpointType _type, bool _value);

  MainTopIconContainer* GetTopIconContainer() const { return mainTopIconContainer.get(); }
  MainBottomIconContainer* GetBottomIconContainer() const { return mainBottomIconContainer.get(); }
  MainItemButtonMgr* GetMainItemBtnMgr() const { return mainItemBtnMgr.get(); }
  MainTopIconItem* GetTopIconItem(eMainTopIconItemType _type) const;
  MainBottomIconItem* GetBottomIconItem(eMainBottomIconItemType _type) const;

 private:
  std::unique_ptr<MainTopIconContainer> mainTopIconContainer;
  std::unique_ptr<MainBottomIconContainer> mainBottomIconContainer;
  std::unique_ptr<MainItemButtonMgr> mainItemBtnMgr;
  bool subscribed = false;
  bool redpointSubscribed = false;
};
