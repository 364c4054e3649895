#include "mainui/hud/hud_utility.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/process_global.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_mgr.h"

namespace {

struct HudState {
  HudUtility::TemplateSource source;
  engine::ObjectRef<engine::GameObject> root;
};

HudState& State() { return engine::ProcessGlobal<HudState>(); }

engine::GameObject* Panel(const char* name) {
  HudState& s = State();
  if (!s.root) {
    engine::GameObject* uiRoot = UIMgr::HasInstance() ? UIMgr::Instance().GetUIRoot() : nullptr;
    engine::GameObject* root = engine::GameObject::Create("HudRoot", uiRoot);
    if (uiRoot != nullptr) {
      root->SetLayer(uiRoot->layer());
    } else {
      engine::DontDestroyOnLoad(root);
    }
    s.root = root;
  }
  engine::GameObject* root = s.root.Get();
  if (engine::Transform* t = root->transform()->Find(name)) return t->gameObject();
  engine::GameObject* panel = engine::GameObject::Create(name, root);
  panel->SetLayer(root->layer());
  panel->AddComponent<engine::UIPanel>();
  return panel;
}

}  // namespace

engine::GameObject* HudUtility::CreateHudGameObject(const std::string& _templateName, engine::GameObject* _parent) {
  HOTFIX_STATIC_RET(HudUtility, CreateHudGameObject, _templateName, _parent);
  std::optional<std::string> text;
  if (const auto& source = State().source) {
    text = source(_templateName);
  } else if (LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadUI(_templateName)) {
    text = std::string(asset->bytes());
  }
  if (!text) {
    ELOG_ERROR("HudUtility: no HUD template {}", _templateName);
    return nullptr;
  }
  engine::GameObject* go = engine::UITemplate::Instantiate(*text, _parent, "ui/" + _templateName);
  if (go != nullptr) go->transform()->SetLocalPosition(engine::Vector3::zero());
  return go;
}

engine::GameObject* HudUtility::GetPlayerPanelGO() { return Panel("PlayerPanel"); }
engine::GameObject* HudUtility::GetNpcPanelGO() { return Panel("NpcPanel"); }

void HudUtility::SetTemplateSource(TemplateSource source) { State().source = std::move(source); }

void HudUtility::SetVisible(bool _visible) {
  HOTFIX_STATIC_VOID(HudUtility, SetVisible, _visible);
  if (engine::GameObject* root = State().root.Get()) root->SetActive(_visible);
}
