#pragma once
// The context button groups at the bottom right of the main HUD: one group at a time, chosen by
// the scene object the player stands next to or by the fishing area; with nothing near, the
// hide-and-show button that folds the bottom icon bars, and the bars themselves, are shown.
// Owned by MainIconUI; main thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "mainui/hud/icons/i_main_item_btn_module.h"
#include "mainui/hud/main_icon_types.h"
#include "proto/msg_types.h"

namespace google::protobuf {
class Message;
}

namespace engine {
class GameObject;
}
class SceneObject;
class MainHideAndShowItemBtnModule;

class MainItemButtonMgr {
 public:
  // The bottom bar's dot test is asked by the hide-and-show button.
  MainItemButtonMgr(engine::GameObject* _parentGO, engine::GameObject* _rightBottomIconContainer,
                    std::function<bool()> _isBottomBarHaveRedPoint);
  ~MainItemButtonMgr();
  MainItemButtonMgr(const MainItemButtonMgr&) = delete;
  MainItemButtonMgr& operator=(const MainItemButtonMgr&) = delete;

  // Back to group 0 whatever the argument (the open queue calls it with 0).
  void ShowItemButton(eMainItemButtonType _type);
  bool IsShowMainItemButtonType(eMainItemButtonType _type) const;
  SceneObject* GetNearObject() const { return nearObject; }
  bool IsExpand() const;
  void OnSystemFunctionUpdateAction();
  IMainItemBtnModule* GetModule(eMainItemButtonType _type) const;
  engine::GameObject* GetRightBottomIconContainer() const { return rightBottomIconContainer.Get(); }
  bool IsBottomBarHaveRedPoint() const { return isBottomBarHaveRedPoint && isBottomBarHaveRedPoint(); }

  void onNearSceneObjectAction(SceneObject* _sceneObject);
  void onLeaveSceneObjectAction(SceneObject* _sceneObject);
  void onEnterFishAreaAction();
  void onExitFishAreaAction();

  // Where the groups' requests go: the network manager unless a test reads them.
  std::function<void(MsgTypes, const google::protobuf::Message&)> sender;
  void Send(MsgTypes _type, const google::protobuf::Message& _msg) const;

 private:
  void showItemButton(eMainItemButtonType _type);

  std::vector<std::unique_ptr<IMainItemBtnModule>> mainItemBtnModuleDict;
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> rightBottomIconContainer;
  std::function<bool()> isBottomBarHaveRedPoint;
  MainHideAndShowItemBtnModule* hideAndShow = nullptr;
  SceneObject* nearObject = nullptr;
};
