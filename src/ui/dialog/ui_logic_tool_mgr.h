#pragma once
// The toolbox screens wire their controls with: buttons bound with the click sound, the reply
// guard that keeps a button disabled until the server answers the request it sent, the limiter
// that refuses a repeated network action for a while, red-point marks, texts from the message
// table, sprites from cached atlases and short-lived UI effects.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/time_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "net/net_msg_action.h"

namespace engine {
class GameObject;
class UIAtlas;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class UILogicToolMgr : public Singleton<UILogicToolMgr>, public IGameModule, public ITimeModule {
 public:
  using Callback = std::function<void()>;
  using ReplyAction = std::function<void(NetMsgData)>;

  static constexpr float MAX_BUTTON_DISABLED_TIME = 9.0f;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(UILogicToolMgr, Run);
  }
  // On the per-second event, buttons whose release time has come are made usable again.
  void OnTimeEvent(eTimeEventType _eTET) override;

  // Replaces the button's click handlers by one that plays "SFX_SELECT" and then the callback.
  engine::UIButton* SetButtonEvent(engine::UIButton* button, Callback callBack);
  // The root's own button for an empty path, else the button at the path below it.
  engine::UIButton* SetButtonEvent(engine::GameObject* root, std::string_view path, Callback callBack);

  // A click plays the sound and runs btnAction; unless msgType is MSG_UNKNOWN, the button is then
  // disabled until the next message of msgType arrives (which runs callBackAction with its
  // bytes) or, at the latest, until the first per-second tick MAX_BUTTON_DISABLED_TIME seconds
  // of game time later. A request the client refused itself (MarkRequestRefused during
  // btnAction, as the limiter does) leaves the button usable at once.
  engine::UIButton* SetButtonEvent_MsgCallbackResumeNormal(engine::UIButton* button, Callback btnAction, MsgTypes msgType,
                                                           ReplyAction callBackAction);
  engine::UIButton* SetButtonEvent_MsgCallbackResumeNormal(engine::GameObject* parentGO, std::string_view strBtnPath,
                                                           Callback btnAction, MsgTypes msgType, ReplyAction callBackAction);
  // Reports, from inside a guarded button's action, that no request went out.
  void MarkRequestRefused() {
    HOTFIX_VOID(UILogicToolMgr, MarkRequestRefused);
    requestRefused_ = true;
  }
  // A refusal made by the client itself, from inside a guarded button's action: the hint of the
  // message key, and the button stays usable. Every screen that refuses locally goes through it.
  void RefuseRequest(const std::string& hintKey);

  // An action that runs `action` at most once per blockSeconds of real time for msgType (shared
  // by every action made for that type); a refused run shows the "UILogicMgr_0" hint.
  Callback CreateNetBlockLimitAction(Callback action, MsgTypes msgType, float blockSeconds);

  // The child "RedSprite" of the button active or not.
  static void SetRedpoint(engine::UIButton* button, bool _active);
  // The label at the path gets the message text of the key (empty when the key has no row).
  static engine::UILabel* FillLabelWithMsgCfgId(engine::GameObject* parent, std::string_view path, const std::string& msgKey);

  void SetSpriteWithAtlasName(engine::UISprite* sprite, const std::string& atlasName, const std::string& spriteName);
  void SetSpriteWithAtlasCfgId(engine::UISprite* sprite, std::int32_t atlasCfgId);
  // Cached by name; loaded from "dependent/ui/atlas/<name>" on first use; null (and not cached)
  // when it cannot be loaded.
  engine::UIAtlas* GetAtlas(const std::string& atlasName);

  // A new copy of the UI effect from "effect/ui/<folder>", or null when it is missing.
  engine::GameObject* GetUIEffect(const std::string& effectFolder, const std::string& effectName);
  // The effect under the parent, destroyed after its longest part has played.
  void PlayUIEffectOnce(engine::GameObject* parentGO, const std::string& effectFolder, const std::string& effectName);
  // Plays the clip "UI_ItemShake" on the object's animator.
  static void PlayItemShake(engine::GameObject* target);

  // Whether the button waits in the disabled map, and when it is released at the latest.
  const float* GetDisabledReleaseTime(const engine::UIButton* button) const;
  engine::GameObject* GetUIEffectCamera() const {
    return uiEffectCameraGO.Get();
  }

 private:
  struct DisabledButton {
    engine::ObjectRef<engine::UIButton> button;
    float releaseTime = 0.0f;
  };
  void OnGuardedClick(engine::UIButton* button, const Callback& btnAction, MsgTypes msgType, const ReplyAction& callBackAction);

  std::unordered_map<const engine::UIButton*, DisabledButton> disableButtonDict;
  std::unordered_map<MsgTypes, float> blockMessageTimeDict;
  std::unordered_map<std::string, engine::ObjectRef<engine::UIAtlas>> atlasDict;
  engine::ObjectRef<engine::GameObject> uiEffectCameraGO;
  bool requestRefused_ = false;
  bool registered_ = false;
};
