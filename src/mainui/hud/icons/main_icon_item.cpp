/*
 * Holds the shared behaviour of the bar icons and the helpers that open screens by name. An icon
 * refers to its object and red dot through references that may be empty, and its methods then do
 * nothing or return a default. Clicks run the callback given at construction, which for the older
 * icon kind goes straight to MainIconScreenOpener.
 */
#include "mainui/hud/icons/main_icon_item.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "config/tables/scene_config.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/hud/icons/main_top_icon_container.h"
#include "mainui/main_ui_ports.h"
#include "ui/base_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"

MainIconItemBase::MainIconItemBase(engine::GameObject* _parentGO, std::function<void()> _onClick) : parentGO(_parentGO) {
  // An icon without an object gets no click handler and no red dot, but can still be called.
  if (_parentGO == nullptr) return;
  redSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RedSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", std::move(_onClick));
}

void MainIconItemBase::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool MainIconItemBase::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  // Reads the icon's own flag, so an icon under an inactive panel can still report visible.
  return go != nullptr && go->activeSelf();
}

void MainIconItemBase::SetLocalPosition(float _x, float _y, float _z) {
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition({_x, _y, _z});
}

engine::Vector3 MainIconItemBase::GetLocalPosition() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr ? go->transform()->localPosition() : engine::Vector3{};
}

void MainIconItemBase::SetRedPoint(bool _isRed) {
  if (engine::UISprite* s = redSprite.Get()) s->gameObject()->SetActive(_isRed);
}

bool MainIconItemBase::IsHaveRedPoint() const {
  const engine::UISprite* s = redSprite.Get();
  return s != nullptr && s->gameObject()->activeSelf();
}

MainTopIconItem::MainTopIconItem(eMainTopIconItemType _type, engine::GameObject* _parentGO, MainTopIconContainer* _owner,
                                 std::function<void()> _onClick)
    : MainIconItemBase(_parentGO, std::move(_onClick)), iconType(_type), owner(_owner) {}

// The dot is switched before the owner is told, so an owner that reads the dots sees the new
// value.
void MainTopIconItem::SetRedPoint(bool _isRed) {
  MainIconItemBase::SetRedPoint(_isRed);
  if (owner != nullptr) owner->UpdateRedPoint();
}

namespace {
void OpenOlder(eMainIconItemType _type) {
  switch (_type) {
    case eMainIconItemType::eMITT_Bag: MainIconScreenOpener::Open("BagUI", 1); break;
    case eMainIconItemType::eMITT_Computer: MainIconScreenOpener::Open("PetNewUI"); break;
    case eMainIconItemType::eMITT_Mall: MainIconScreenOpener::Open("StoreUI", 1); break;
    case eMainIconItemType::eMITT_Activity: MainIconScreenOpener::OpenActivity(false); break;
    case eMainIconItemType::eMITT_Consortia: MainIconScreenOpener::Open("StylishWearUI"); break;
    case eMainIconItemType::eMITT_Friend: MainIconScreenOpener::Open("FriendUI"); break;
    case eMainIconItemType::eMITT_Mail: MainIconScreenOpener::Open("MailUI"); break;
  }
}
}  // namespace

// The click captures only the kind, not the icon, so it doesn't depend on the icon's lifetime.
MainIconItem::MainIconItem(eMainIconItemType _type, engine::GameObject* _parentGO)
    : MainIconItemBase(_parentGO, [_type] { OpenOlder(_type); }), iconType(_type) {}

// Without a scene config the answer is false, so no icon is hidden on its account.
bool InGymOrRepetition() {
  const SceneConfig* cfg = MainUIPorts::Instance().GetSceneConfig();
  return cfg != nullptr && (cfg->RegionType == eRegionLogicType::eRLT_Gym || cfg->RegionType == eRegionLogicType::eRLT_Repetiton);
}

bool MainIconScreenOpener::OpenActivity(bool _isWelfare) {
  auto* ui = dynamic_cast<IActivityEntryUI*>(UIMgr::Instance().GetUI("ActivityUI"));
  // The cast gives null both for an absent screen and for one that lacks the activity interface.
  if (ui == nullptr) {
    ELOG_INFO("main icon: the screen ActivityUI is not part of this build");
    return false;
  }
  if (_isWelfare) {
    ui->ShowByWelfare();
  } else {
    ui->ShowByActivity();
  }
  return true;
}

bool MainIconScreenOpener::Open(const std::string& _uiName, int _tab) {
  UIMgr& mgr = UIMgr::Instance();
  BaseUI* ui = mgr.GetUI(_uiName);
  if (ui == nullptr) {
    ELOG_INFO("main icon: the screen {} is not part of this build", _uiName);
    return false;
  }
  // A tab of 0 or more goes to a tabbed screen, and a negative one to a screen with a default
  // Show. Any mismatch just makes the screen visible: Open("BagUI", 1) calls ShowUIByTabType(1) if
  // the screen has tabs, and otherwise drops the tab and still returns true.
  if (auto* tabbed = dynamic_cast<IShowByTabUI*>(ui); tabbed != nullptr && _tab >= 0) {
    tabbed->ShowUIByTabType(_tab);
  } else if (auto* shown = dynamic_cast<IShowDefaultUI*>(ui); shown != nullptr && _tab < 0) {
    shown->Show();
  } else {
    ui->SetVisible(true, false);
  }
  return true;
}
