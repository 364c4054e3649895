/*
 * Holds the HUD root and its panels in process-wide state and builds head widgets from text
 * templates. The root component publishes itself when it wakes and withdraws when it is destroyed;
 * the static functions read that state and need no instance. A widget is made by finding its
 * template text, instantiating it under a parent and centring it there, after which FollowTarget
 * can tie it to a scene object.
 */
#include "mainui/hud/hud_utility.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/process_global.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_follow_target.h"
#include "engine/ui/ui_template.h"
#include "ui/dialog/ui_tool.h"

namespace {

constexpr const char* kHubFolder = "Hub";

// The source is set separately from the three object references and survives a change of root;
// OnDestroy resets only the references.
struct HudState {
  HudUtility::TemplateSource source;
  engine::ObjectRef<engine::GameObject> root;
  engine::ObjectRef<engine::GameObject> npcPanel;
  engine::ObjectRef<engine::GameObject> playerPanel;
};

HudState& State() { return engine::ProcessGlobal<HudState>(); }

}  // namespace

void HudUtility::Awake() {
  HudState& s = State();
  s.root = gameObject();
  s.npcPanel = EngineExtends::FindChildByName(gameObject(), "NpcPanel");
  s.playerPanel = EngineExtends::FindChildByName(gameObject(), "PlayerPanel");
  // A missing panel is only logged: the root is still published, and the getter of that panel
  // returns null.
  if (!s.npcPanel || !s.playerPanel) ELOG_ERROR("HudUtility: the HUD root {} lacks NpcPanel or PlayerPanel", gameObject()->name());
}

void HudUtility::OnDestroy() {
  HudState& s = State();
  // If a newer root has already published itself, the old one's destruction must not erase the
  // newer references.
  if (s.root.Get() != gameObject()) return;
  s.root.Reset();
  s.npcPanel.Reset();
  s.playerPanel.Reset();
}

engine::GameObject* HudUtility::CreateHudGameObject(const std::string& _templateName, engine::GameObject* _parent) {
  HOTFIX_STATIC_RET(HudUtility, CreateHudGameObject, _templateName, _parent);
  // The component is registered on first use, before any template is instantiated, so that a
  // template naming HudUtility can create it. The inner check keeps an object from getting a
  // second one.
  if (!engine::UITemplate::HasComponent("HudUtility")) {
    engine::UITemplate::RegisterComponent("HudUtility", [](engine::GameObject* go, engine::UITemplateFields&) {
      if (go->GetComponent<HudUtility>() == nullptr) go->AddComponent<HudUtility>();
    });
  }
  std::optional<std::string> text;
  // A replacement source is used alone: when it returns no text, the Hub resources are not tried
  // and the call ends with an error and null.
  if (const auto& source = State().source) {
    text = source(_templateName);
  } else if (LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadResource(kHubFolder, _templateName)) {
    // The bytes are copied into a string because the loaded asset goes out of scope at the end of
    // this branch.
    text = std::string(asset->bytes());
  }
  if (!text) {
    ELOG_ERROR("HudUtility: no HUD template {} in {}", _templateName, kHubFolder);
    return nullptr;
  }
  engine::GameObject* go = engine::UITemplate::Instantiate(*text, _parent, std::string("resources/hub/") + _templateName);
  if (go != nullptr) go->transform()->SetLocalPosition(engine::Vector3::zero());
  return go;
}

void HudUtility::FollowTarget(engine::GameObject* _hudGO, engine::GameObject* _followGO) {
  if (_hudGO == nullptr) return;
  auto* follow = _hudGO->GetComponent<engine::UIFollowTarget>();
  // Reusing an existing component lets the call be repeated to change the target without adding a
  // second follower.
  if (follow == nullptr) follow = _hudGO->AddComponent<engine::UIFollowTarget>();
  // The camera is read again on each call, so a widget tied under an earlier main camera needs a
  // new call to pick up another one.
  follow->gameCamera = UITool::GetMainCamera();
  // A null follow object clears the target but leaves the component in place.
  follow->target = _followGO != nullptr ? _followGO->transform() : nullptr;
}

engine::GameObject* HudUtility::GetPlayerPanelGO() { return State().playerPanel.Get(); }
engine::GameObject* HudUtility::GetNpcPanelGO() { return State().npcPanel.Get(); }

void HudUtility::SetTemplateSource(TemplateSource source) { State().source = std::move(source); }

void HudUtility::SetVisible(bool _visible) {
  HOTFIX_STATIC_VOID(HudUtility, SetVisible, _visible);
  if (engine::GameObject* root = State().root.Get()) root->SetActive(_visible);
}
