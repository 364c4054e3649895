/*
 * Binds button clicks, guards them against repeated requests, and fetches atlases and effects for
 * screens. A guarded click runs its action, then disables the button and records a release time in
 * disableButtonDict; either the reply or a later second tick enables it again. The limiter works
 * separately, by message type, and reports a refusal through requestRefused_, which the guard
 * reads right after the action returns. Atlases are cached by name.
 */
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "core/util/hotfix_hook.h"

#include <vector>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/utf8.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_msg_callcack_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_tool.h"
#include "ui/ui_framework_hooks.h"

namespace {

void PlaySelectSound() {
  auto& hooks = UIFrameworkHooks::Instance();
  if (hooks.playSFX) hooks.playSFX("SFX_SELECT");
}

engine::UIButton* FindButton(engine::GameObject* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  if (path.empty()) return root->GetComponent<engine::UIButton>();
  return EngineExtends::GetChildControl<engine::UIButton>(root, path);
}

}  // namespace

void UILogicToolMgr::Init() {
  HOTFIX_VOID(UILogicToolMgr, Init);
  uiEffectCameraGO = engine::GameObject::FindRoot("UIEffectCamera");
  // A second Init looks the camera up again but does not register the time module twice.
  if (!registered_) {
    TimeMgr::Instance().RegisterTimeModule(this);
    registered_ = true;
  }
}

void UILogicToolMgr::Release() {
  HOTFIX_VOID(UILogicToolMgr, Release);
  if (registered_) {
    TimeMgr::Instance().UnRegisterTimeModule(this);
    registered_ = false;
  }
}

void UILogicToolMgr::OnTimeEvent(eTimeEventType _eTET) {
  HOTFIX_VOID(UILogicToolMgr, OnTimeEvent, _eTET);
  if (_eTET != eTimeEventType::eTET_Second || disableButtonDict.empty()) return;
  const float now = engine::Time::time();
  // Keys are collected first because erasing inside the range loop would invalidate its iterator.
  // Entries whose button no longer exists count as due as well, so they do not stay in the map.
  std::vector<const engine::UIButton*> due;
  for (const auto& [key, entry] : disableButtonDict) {
    if (!entry.button || entry.releaseTime <= now) due.push_back(key);
  }
  for (const engine::UIButton* key : due) {
    auto it = disableButtonDict.find(key);
    UITool::SetUIButton(it->second.button.Get(), true);
    disableButtonDict.erase(it);
  }
}

engine::UIButton* UILogicToolMgr::SetButtonEvent(engine::UIButton* button, Callback callBack) {
  HOTFIX_RET(UILogicToolMgr, SetButtonEvent_0, button, callBack);
  if (button == nullptr) return nullptr;
  button->onClick.Clear();
  // The sound plays even when the callback is empty.
  button->onClick.Add([cb = std::move(callBack)] {
    PlaySelectSound();
    if (cb) cb();
  });
  return button;
}

engine::UIButton* UILogicToolMgr::SetButtonEvent(engine::GameObject* root, std::string_view path, Callback callBack) {
  HOTFIX_RET(UILogicToolMgr, SetButtonEvent_1, root, path, callBack);
  return SetButtonEvent(FindButton(root, path), std::move(callBack));
}

engine::UIButton* UILogicToolMgr::SetButtonEvent_MsgCallbackResumeNormal(engine::UIButton* button, Callback btnAction,
                                                                         MsgTypes msgType, ReplyAction callBackAction) {
  HOTFIX_RET(UILogicToolMgr, SetButtonEvent_MsgCallbackResumeNormal_0, button, btnAction, msgType, callBackAction);
  if (button == nullptr) return nullptr;
  button->onClick.Clear();
  // The handler holds an object reference rather than the raw pointer, so it can tell when the
  // button is gone and skip the click.
  engine::ObjectRef<engine::UIButton> ref(button);
  button->onClick.Add([this, ref, action = std::move(btnAction), msgType, reply = std::move(callBackAction)] {
    if (engine::UIButton* b = ref.Get()) OnGuardedClick(b, action, msgType, reply);
  });
  return button;
}

engine::UIButton* UILogicToolMgr::SetButtonEvent_MsgCallbackResumeNormal(engine::GameObject* parentGO,
                                                                         std::string_view strBtnPath, Callback btnAction,
                                                                         MsgTypes msgType, ReplyAction callBackAction) {
  HOTFIX_RET(UILogicToolMgr, SetButtonEvent_MsgCallbackResumeNormal_1, parentGO, strBtnPath, btnAction, msgType, callBackAction);
  return SetButtonEvent_MsgCallbackResumeNormal(FindButton(parentGO, strBtnPath), std::move(btnAction), msgType,
                                                std::move(callBackAction));
}

void UILogicToolMgr::OnGuardedClick(engine::UIButton* button, const Callback& btnAction, MsgTypes msgType,
                                    const ReplyAction& callBackAction) {
  PlaySelectSound();
  // Cleared before the action so that a mark left by a refusal outside a guarded click cannot
  // count against this one, and again after reading so that it does not reach the next click.
  requestRefused_ = false;
  if (btnAction) btnAction();
  const bool refused = requestRefused_;
  requestRefused_ = false;
  // Without a reply type there is nothing to wait for, so the button is never disabled.
  if (msgType == MSG_UNKNOWN) return;
  engine::ObjectRef<engine::UIButton> ref(button);
  if (refused || !ref) {
    // Nothing went out, so no answer will come: the button stays usable.
    UITool::SetUIButton(ref.Get(), true);
    return;
  }
  UITool::SetUIButton(button, false);
  // Overwrites an entry left from an earlier click. A reply does not remove the entry, so for a
  // click at 10 s, a reply at 10.3 s and a new click at 12 s, the release time moves from 19 to 21
  // and the old deadline cannot free the button early.
  disableButtonDict[button] = DisabledButton{ref, engine::Time::time() + MAX_BUTTON_DISABLED_TIME};
  // The reply can arrive after the screen has been destroyed, hence the captured reference. The
  // button is enabled before the reply action runs, so that action can still change its state
  // afterwards.
  NetMsgCallcackMgr::Instance().AddPreMsgAction(msgType, [ref, callBackAction](NetMsgData data) {
    UITool::SetUIButton(ref.Get(), true);
    if (callBackAction) callBackAction(data);
  });
}

UILogicToolMgr::Callback UILogicToolMgr::CreateNetBlockLimitAction(Callback action, MsgTypes msgType, float blockSeconds) {
  HOTFIX_RET(UILogicToolMgr, CreateNetBlockLimitAction, action, msgType, blockSeconds);
  return [this, action = std::move(action), msgType, blockSeconds] {
    // Real time is used here, while the button guard counts in game time. With blockSeconds 1 and
    // a run at 10.0, a call at 10.5 is refused and one at 11.0 runs, since the comparison is
    // strict.
    const float now = engine::Time::realtimeSinceStartup();
    if (auto it = blockMessageTimeDict.find(msgType); it != blockMessageTimeDict.end() && now - it->second < blockSeconds) {
      RefuseRequest("UILogicMgr_0");
      return;
    }
    // Written just for runs that go through, so repeated refused clicks do not extend the block.
    // The time is shared by message type, but each action compares it with its own blockSeconds.
    blockMessageTimeDict[msgType] = now;
    if (action) action();
  };
}

void UILogicToolMgr::RefuseRequest(const std::string& hintKey) {
  HOTFIX_VOID(UILogicToolMgr, RefuseRequest, hintKey);
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(hintKey));
  MarkRequestRefused();
}

// The pointer leads into the map entry and is valid until a second tick erases it, so read it at
// once and do not keep it. A non-null result does not prove the button is still disabled: after a
// reply the entry stays until its release time.
const float* UILogicToolMgr::GetDisabledReleaseTime(const engine::UIButton* button) const {
  HOTFIX_RET(UILogicToolMgr, GetDisabledReleaseTime, button);
  auto it = disableButtonDict.find(button);
  return it == disableButtonDict.end() ? nullptr : &it->second.releaseTime;
}

void UILogicToolMgr::SetRedpoint(engine::UIButton* button, bool _active) {
  HOTFIX_STATIC_VOID(UILogicToolMgr, SetRedpoint, button, _active);
  if (button == nullptr) return;
  if (engine::Transform* red = button->gameObject()->transform()->Find("RedSprite")) red->gameObject()->SetActive(_active);
}

engine::UILabel* UILogicToolMgr::FillLabelWithMsgCfgId(engine::GameObject* parent, std::string_view path,
                                                      const std::string& msgKey) {
  HOTFIX_STATIC_RET(UILogicToolMgr, FillLabelWithMsgCfgId, parent, path, msgKey);
  engine::UILabel* label = EngineExtends::GetChildControl<engine::UILabel>(parent, path);
  if (label != nullptr) label->SetText(MsgCfgTool::GetMsgByMsgId(msgKey));
  return label;
}

void UILogicToolMgr::SetSpriteWithAtlasName(engine::UISprite* sprite, const std::string& atlasName,
                                            const std::string& spriteName) {
  HOTFIX_VOID(UILogicToolMgr, SetSpriteWithAtlasName, sprite, atlasName, spriteName);
  if (sprite == nullptr) return;
  sprite->SetAtlas(GetAtlas(atlasName));
  sprite->spriteName = spriteName;
}

void UILogicToolMgr::SetSpriteWithAtlasCfgId(engine::UISprite* sprite, std::int32_t atlasCfgId) {
  HOTFIX_VOID(UILogicToolMgr, SetSpriteWithAtlasCfgId, sprite, atlasCfgId);
  // The row is checked before the sprite, so a missing row is logged even when there is no sprite
  // to fill.
  const AtlasConfig* row = AtlasConfigMgr::Instance().GetConfig(atlasCfgId, true);
  if (row == nullptr) {
    ELOG_WARN("UILogicToolMgr: atlas table has no row {}", atlasCfgId);
    return;
  }
  if (sprite == nullptr) return;
  SetSpriteWithAtlasName(sprite, row->AtlasName.value_or(""), row->SpriteName.value_or(""));
}

engine::UIAtlas* UILogicToolMgr::GetAtlas(const std::string& atlasName) {
  HOTFIX_RET(UILogicToolMgr, GetAtlas, atlasName);
  static const std::string kVaskAtlas = "VaskAtlas1";
  // The name as given unless the launch swaps the common atlas: no copy per sprite.
  const bool swapped = UIFrameworkHooks::Instance().VaskLaunchRunning() && Utf8::ToLowerAscii(atlasName) == "ui1atlas";
  const std::string& name = swapped ? kVaskAtlas : atlasName;
  // The lookup uses the swapped name, so the replacement never lands under the common atlas's key
  // and that atlas is found again once the launch ends. An entry whose atlas has been destroyed is
  // dropped and loaded anew.
  if (auto it = atlasDict.find(name); it != atlasDict.end()) {
    if (it->second) return it->second.Get();
    atlasDict.erase(it);
  }
  engine::UIAtlas* atlas = LocalAssetMgr::Instance().LoadAtlas(name);
  if (atlas != nullptr) atlasDict[name] = atlas;
  return atlas;
}

engine::GameObject* UILogicToolMgr::GetUIEffect(const std::string& effectFolder, const std::string& effectName) {
  HOTFIX_RET(UILogicToolMgr, GetUIEffect, effectFolder, effectName);
  LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadUIEffect(effectFolder, effectName);
  if (!asset) return nullptr;
  // Created without a parent; the caller has to attach it and decide when to destroy it.
  return engine::UITemplate::Instantiate(asset->bytes(), nullptr, "effect/ui/" + effectFolder);
}

void UILogicToolMgr::PlayUIEffectOnce(engine::GameObject* parentGO, const std::string& effectFolder,
                                      const std::string& effectName) {
  HOTFIX_VOID(UILogicToolMgr, PlayUIEffectOnce, parentGO, effectFolder, effectName);
  if (parentGO == nullptr) return;
  engine::GameObject* effect = GetUIEffect(effectFolder, effectName);
  if (effect == nullptr) return;
  effect->transform()->SetParent(parentGO->transform(), false);
  auto& hooks = UIDialogHooks::Instance();
  // With an empty slot the duration is 0, so the effect is scheduled for destruction with no
  // delay.
  const float duration = hooks.effectMaxDuration ? hooks.effectMaxDuration(effect) : 0.0f;
  // The effect may be destroyed before the delay ends, for example together with its parent, so
  // the delayed action checks the reference first.
  engine::ObjectRef<engine::GameObject> ref(effect);
  CoDelegator::DelaySecondsAction(duration, [ref] {
    if (ref) engine::Destroy(ref.Get());
  });
}

void UILogicToolMgr::PlayItemShake(engine::GameObject* target) {
  HOTFIX_STATIC_VOID(UILogicToolMgr, PlayItemShake, target);
  if (target == nullptr) return;
  engine::Animator* animator = target->GetComponent<engine::Animator>();
  if (animator == nullptr) return;
  // The animator may have been left disabled, so it is enabled before the clip is started.
  animator->SetEnabled(true);
  animator->Play("UI_ItemShake");
}
