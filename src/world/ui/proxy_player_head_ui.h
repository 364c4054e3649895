#pragma once
// The player menu: opens when the local player has tapped another player and walked up to him.
// Its info button asks for his information (which opens the information screen), its friend
// button sends him a friend request and its fight button invites him to a PvP battle; the friend
// and fight buttons show only while their functions are unlocked, laid out left to right from
// x -200, 150 apart. Holds one player at a time; his removal from the scene hides the menu.
// A screen of the UI framework; main thread only.
#include <cstdint>
#include <map>

#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "ui/base_ui.h"

class ProxyPlayerObject;
class SceneObject;

enum class eProxyPlayerButtonType : std::int32_t { ePPBT_ShowInfo = 0, ePPBT_AddFriend = 1, ePPBT_Fight = 2 };

class ProxyPlayerHeadUI : public TBaseUI<ProxyPlayerHeadUI> {
 public:
  static constexpr float kFirstButtonX = -200.0f;
  static constexpr float kButtonSpacing = 150.0f;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;

  void OnProxyPlayerSelectedAction(ProxyPlayerObject* _object);
  void OnRemoveObjectAction(SceneObject* _object);
  void OnSystemFunctionUpdateAction();

  ProxyPlayerObject* GetProxyPlayerObject() const { return proxyPlayerObject; }
  engine::UIButton* GetButton(eProxyPlayerButtonType _type) const;

 private:
  void onShowInfo();
  void onAddFriend();
  void onFight();

  ProxyPlayerObject* proxyPlayerObject = nullptr;
  std::map<eProxyPlayerButtonType, engine::ObjectRef<engine::UIButton>> ppButtonDict;
  bool subscribed = false;
};

// Sends the friend request (114005) for the named player.
void SendFriendRequest(const std::string& _name);
