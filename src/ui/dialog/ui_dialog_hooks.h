#pragma once
// What the dialogs, tips, loading screen and UI tools need of subsystems above the UI framework
// (hints, the main screen's opening queue, the bag, the player object, battles, the gym, the
// reconnection module, the background screen, effects, fashion and festival pictures, channel
// and application). Each is a slot or a relay event the owning subsystem fills or raises once it
// exists; an empty slot means "not there": nothing is shown, the answer is false or zero.
#include <cstdint>
#include <functional>
#include <string>

#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

class BaseUI;
namespace engine {
class GameObject;
}

class UIDialogHooks : public Singleton<UIDialogHooks> {
 public:
  // A floating hint line (HintsUI::ShowString).
  std::function<void(const std::string&)> showHint;
  // The main screen's opening queue (MainSceneOpenUIMgr::OpenUI); unset opens at once.
  std::function<void(BaseUI*)> mainSceneOpenUI;
  // Ends the application.
  std::function<void()> quitApplication;
  // The bag holds the item; uses it.
  std::function<bool(std::uint32_t)> isItemContain;
  std::function<void(std::uint32_t)> useItem;
  // The local player's scene object exists; a battle is running.
  std::function<bool()> hasPlayerObject;
  std::function<bool()> isInFight;
  // Seconds the current gym challenge has been running.
  std::function<std::uint32_t()> gymPassedTime;
  // The background screen: visible, its letter-box bar height, the display narrower than 16:9.
  std::function<bool()> isBackgroundVisible;
  std::function<float()> backgroundTopDownSpriteHeight;
  std::function<bool()> isBackgroundMoreSquare;
  // The build's channel id (GameDataCenter).
  std::function<std::int32_t()> channelId;
  // Longest duration of an effect's parts, in seconds (EffectTool).
  std::function<float(engine::GameObject*)> effectMaxDuration;
  // Sprite names of the avatar tool and of the festival's paid and free points.
  std::function<std::string(std::int32_t roleType, std::int32_t stylishType, std::uint32_t param)> stylishSpriteName;
  std::function<std::string()> festivalPayRMBSprite;
  std::function<std::string()> festivalPayFreeSprite;

  // Relays the owners raise: the reconnection state (eLRS_* number), a pet-death revive, and the
  // gym challenge's start, quit and finish.
  Event<std::int32_t> OnReconnectStateChangeAction;
  Event<> OnPetDeathReviveAction;
  Event<> OnGymStartAction;
  Event<> OnGymQuitAction;
  Event<> OnGymFinishedAction;

  void ShowHint(const std::string& text) const {
    HOTFIX_VOID(UIDialogHooks, ShowHint, text);
    if (showHint) showHint(text);
  }
  bool IsItemContain(std::uint32_t id) const {
    HOTFIX_RET(UIDialogHooks, IsItemContain, id);
    return isItemContain && isItemContain(id);
  }
  bool HasPlayerObject() const {
    HOTFIX_RET(UIDialogHooks, HasPlayerObject);
    return hasPlayerObject && hasPlayerObject();
  }
  bool IsInFight() const {
    HOTFIX_RET(UIDialogHooks, IsInFight);
    return isInFight && isInFight();
  }
  std::int32_t ChannelId() const {
    HOTFIX_RET(UIDialogHooks, ChannelId);
    return channelId ? channelId() : 0;
  }
};
