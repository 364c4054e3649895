/*
 * Runs the shortcut bar: a folding row of buttons for healing, bikes, the map and two fixed
 * destinations, plus the switch for the grass hint. The screen builds its heal and bike parts
 * once, then opens and closes them with itself. Between the two, the bike part follows the bike
 * manager's update event, the heal part follows the one-second time event, and the bar follows the
 * function unlock event. Presses mostly go to managers as requests, and the buttons change when
 * those managers report new state.
 */
#include "mainui/hud/shortcut/shortcut_ui.h"

#include <vector>

#include "config/tables/achievement_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/store_config.h"
#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "mainui/main_ui_ports.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "pet/heal/heal_mgr.h"
#include "proto/heal.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/actor/bike_mgr.h"
#include "world/map/world_map_ui.h"
#include "world/pets/hint/grass_hint_ui.h"
#include "world/walk/walk_fly_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {

using widget_tools::Child;
using widget_tools::SetActive;

void ShowHint(const std::string& key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }

}  // namespace

// ---- bike item ----

std::string ShortcutBikeGridItem::SortName(std::int32_t _rank, std::uint32_t _bikeId) {
  // A higher rank gives a smaller number and so sorts first: rank 3 with bike 25 gives 170000025,
  // rank 5 gives 150000025. Text order equals number order only while every key has nine digits,
  // which holds for ranks 0 to 10 with ids below 10000000; a larger id would also run into the
  // next rank's range.
  const std::uint32_t key = 200000000u - static_cast<std::uint32_t>(_rank) * 10000000u + _bikeId;
  return std::to_string(key);
}

void ShortcutBikeGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  rankSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "QualitySprite");
  itemSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  // An item without a button still shows its bike but cannot be pressed.
  engine::UIButton* button = _parentGO != nullptr ? _parentGO->GetComponent<engine::UIButton>() : nullptr;
  if (button == nullptr) return;
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
      button,
      [this] {
        // Id 0 is what the walk button sends to get off, so an item that has no bike must not send
        // it.
        BikeMgr& bikes = BikeMgr::Instance();
        // Riding the bike already ridden sends nothing, so nothing would release the button.
        if (bikeId == 0 || bikeId == bikes.GetCurRideBikeId()) {
          // Tells the button helper that no request went out, so it does not wait for the ride
          // answer.
          UILogicToolMgr::Instance().MarkRequestRefused();
          return;
        }
        bikes.RideBike(bikeId);
      },
      MSG_RIDE_BIKE_RES, nullptr);
}

// The row is looked up before anything is stored, so an unknown id leaves the item with its
// earlier bike, look and name.
void ShortcutBikeGridItem::Refresh(std::uint32_t _bikeId) {
  const BikeConfig* row = BikeConfigMgr::Instance().GetConfig(_bikeId);
  if (row == nullptr) {
    ELOG_ERROR("shortcut: bike {} is not in the bike table", _bikeId);
    return;
  }
  bikeId = _bikeId;
  bikeCfg = row;
  const auto rank = static_cast<std::int32_t>(row->Rank);
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  if (engine::UISprite* s = rankSprite.Get()) tool.SetSpriteWithAtlasName(s, "UI1Atlas", "djk" + std::to_string(rank));
  if (engine::UISprite* s = itemSprite.Get()) tool.SetSpriteWithAtlasCfgId(s, row->Atlas);
  if (engine::UILabel* l = nameLabel.Get()) l->SetText(row->Name.value_or(""));
  // The grid sorts by object name, so this must be set before the picker repositions it.
  SetName(SortName(rank, _bikeId));
}

// ---- bike picker ----

ShortcutBikeSelectContainer::ShortcutBikeSelectContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  noBikeGO = Child(_parentGO, "NoBikeContainer");
  if (engine::GameObject* none = noBikeGO.Get()) UILogicToolMgr::FillLabelWithMsgCfgId(none, "Label", "ShortcutUI_NoBike");
  auto* grid = _parentGO != nullptr ? EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ItemScrollView/Grid") : nullptr;
  engine::GameObject* prefab = Child(_parentGO, "ItemScrollView/RwdItemWidget");
  if (grid != nullptr && prefab != nullptr) {
    // Alphabetic sorting is what puts the keys made by SortName to use.
    bikeGrid = std::make_unique<UIGridTemplate<std::uint32_t, ShortcutBikeGridItem>>(grid, prefab, engine::UISorting::Alphabetic);
  } else {
    // The picker lives on without a grid: Refresh can still show the no-bike notice and otherwise
    // stops early.
    ELOG_ERROR("shortcut: the bike picker has no grid or item template");
  }
}

ShortcutBikeSelectContainer::~ShortcutBikeSelectContainer() = default;

bool ShortcutBikeSelectContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

// The list is refilled at each showing, so bikes gained or lost while the picker was hidden are
// picked up then.
void ShortcutBikeSelectContainer::SetVisible(bool _visible) {
  SetActive(parentGO.Get(), _visible);
  if (_visible) Refresh();
}

void ShortcutBikeSelectContainer::Refresh() {
  // Both views are hidden first, so each way out of this method leaves at most one of them
  // showing.
  SetActive(noBikeGO.Get(), false);
  if (bikeGrid) bikeGrid->SetVisible(false);
  const std::vector<std::uint32_t>& owned = BikeMgr::Instance().GetHaveBikeList();
  if (owned.empty()) {
    SetActive(noBikeGO.Get(), true);
    return;
  }
  if (!bikeGrid) return;
  // Items of bikes still owned are reused. With items 1, 2, 3 and owned bikes 2, 3, 4, item 1
  // goes, 2 and 3 are refreshed and 4 is added.
  bikeGrid->DeleteNoInList(owned);
  for (const std::uint32_t id : owned) {
    ShortcutBikeGridItem* item = bikeGrid->GetValue(id);
    if (item == nullptr) item = bikeGrid->Add(id, std::make_unique<ShortcutBikeGridItem>());
    if (item != nullptr) item->Refresh(id);
  }
  bikeGrid->SetVisible(true);
  // Runs after the loop, because the items get their sorting names in their own Refresh.
  bikeGrid->RePositionNow();
  bikeGrid->SpringBegin(engine::Vector3(10.0f, 0.0f, 0.0f), 50.0f);
}

// ---- bike button ----

ShortcutBikeContainer::ShortcutBikeContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  // Only folds the picker in or out; the ride request comes from the item pressed inside it.
  rideButton = tool.SetButtonEvent(_parentGO, "RideButton", [this] {
    if (bikeSelectContainer) bikeSelectContainer->SetVisible(!bikeSelectContainer->IsVisible());
  });
  walkButton = tool.SetButtonEvent(_parentGO, "WalkButton", [] { BikeMgr::Instance().RideBike(0); });
  bikeSelectContainer = std::make_unique<ShortcutBikeSelectContainer>(Child(_parentGO, "BikeItemContainer"));
}

ShortcutBikeContainer::~ShortcutBikeContainer() { Close(); }

// Shows the walk button while a bike is ridden and the ride button otherwise. It also folds the
// picker, so a bike update closes it even if the player has it open.
void ShortcutBikeContainer::Refresh() {
  SetActive(rideButton, false);
  SetActive(walkButton, false);
  SetActive(BikeMgr::Instance().GetCurRideBikeId() != 0 ? walkButton : rideButton, true);
  if (bikeSelectContainer) bikeSelectContainer->SetVisible(false);
}

void ShortcutBikeContainer::Open() {
  // The refresh comes before the guard, so a repeated Open still updates the buttons but never
  // adds a second handler.
  Refresh();
  if (subscribed) return;
  subscribed = true;
  BikeMgr::Instance().OnInfoUpdateAction.Add(this, &ShortcutBikeContainer::Refresh);
}

// Can be called repeatedly, and the destructor relies on that. The instance check covers a
// shutdown in which the manager is gone before this part.
void ShortcutBikeContainer::Close() {
  if (!subscribed) return;
  subscribed = false;
  if (BikeMgr::HasInstance()) BikeMgr::Instance().OnInfoUpdateAction.Remove(this, &ShortcutBikeContainer::Refresh);
}

// ---- heal ----

ShortcutHealContainer::ShortcutHealContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  // False asks for the free heal, true for the one paid with diamonds.
  healButton = tool.SetButtonEvent(_parentGO, "HealButton", [] { HealMgr::Instance().HealReq(false); });
  noHealButton = tool.SetButtonEvent(_parentGO, "NoHealButton", [this] { OnNoHealClicked(); });
  leftTimeLabel = _parentGO != nullptr ? EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NoHealButton/TimeLabel") : nullptr;
}

ShortcutHealContainer::~ShortcutHealContainer() { Close(); }

// With no seconds left the free heal button shows; otherwise the waiting button takes its place
// with the time on it. The label sits under the waiting button, so it needs no text at zero.
void ShortcutHealContainer::Refresh() {
  const std::uint32_t left = HealMgr::Instance().GetLeftSeconds();
  SetActive(healButton, left == 0);
  SetActive(noHealButton, left != 0);
  if (left != 0) {
    if (engine::UILabel* l = leftTimeLabel.Get()) l->SetText(TimeTool::SecondsToTime_0000(left));
  }
}

// The time manager holds this object from here until Close, which the destructor also calls, so no
// time event can reach a dead part.
void ShortcutHealContainer::Open() {
  Refresh();
  if (registered) return;
  registered = true;
  TimeMgr::Instance().RegisterTimeModule(this);
}

void ShortcutHealContainer::Close() {
  if (!registered) return;
  registered = false;
  if (TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
}

void ShortcutHealContainer::OnTimeEvent(eTimeEventType _eTET) {
  // Reading the remaining time anew each second also swaps the buttons when it reaches zero.
  if (_eTET == eTimeEventType::eTET_Second) Refresh();
}

// Asks before spending. The cost is read once and captured, so the amount shown in the question is
// the amount checked on yes, and the callback does not need this part to be alive.
void ShortcutHealContainer::OnNoHealClicked() {
  const std::uint32_t cost = ConstValueTool::GetUInValue("HealCostDiamond");
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) {
    ELOG_ERROR("shortcut: no message box for the paid heal");
    return;
  }
  box->ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("ShortcutUI_IsCostDiamondHeal", cost),
      [cost] {
        // The balance is read at the yes press because it may change while the box is open. An
        // exact match is enough: at a cost of 50, a player with 50 goes on and one with 49 gets
        // the hint.
        if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < cost) {
          ShowHint("LackDiamond");
          return;
        }
        HealMgr::Instance().HealReq(true);
      },
      nullptr, true);
}

// ---- the bar ----

ShortcutUI::ShortcutUI() = default;

// Covers a screen destroyed without closing first; the heal and bike parts detach in their own
// destructors.
ShortcutUI::~ShortcutUI() {
  if (subscribed && FunctionTokenMgr::HasInstance()) {
    FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Remove(this, &ShortcutUI::OnSystemFuncOpenAction);
  }
}

void ShortcutUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  mainContainer = Child(root, "Container");
  tweenPosition = EngineExtends::GetChildControl<engine::TweenPosition>(root, "Container/FuncContainer");
  shortCutBgSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "Container/ShortcutButton/BgSprite");
  // The bar keeps clear of a notch on the left.
  if (engine::GameObject* container = mainContainer.Get()) {
    engine::Vector3 p = container->transform()->localPosition();
    // Added to the current position, so it must run once per loaded object: x of 5 with a safe
    // area starting at 44 becomes 49, and a second run would shift it again.
    p.x += engine::Screen::safeArea().x;
    container->transform()->SetLocalPosition(p);
  }
  healContainer = std::make_unique<ShortcutHealContainer>(Child(root, "Container/FuncContainer/HealContainer"));
  bikeContainer = std::make_unique<ShortcutBikeContainer>(Child(root, "Container/FuncContainer/BikeContainer"));
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "Container/NearbyButton", [this] { onNearbyClick(); });
  tool.SetButtonEvent(root, "Container/ShortcutButton", [this] { onHitShowClicked(); });
  tool.SetButtonEvent(root, "Container/FuncContainer/FlyButton", [this] { onFlyBtnClicked(); });
  tool.SetButtonEvent(root, "Container/FuncContainer/JLCenterButton", [this] { onJLCenterBtnClicked(); });
  tool.SetButtonEvent(root, "Container/FuncContainer/EggButton", [this] { onEggBtnClicked(); });
}

void ShortcutUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (bikeContainer) bikeContainer->Open();
  if (healContainer) healContainer->Open();
  if (!subscribed) {
    subscribed = true;
    FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Add(this, &ShortcutUI::OnSystemFuncOpenAction);
  }
  // The event reports only later changes, so the handler is called by hand to set the bar for the
  // present state.
  OnSystemFuncOpenAction(eFunctionTokenType::eFTT_Shortcut);
}

void ShortcutUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (bikeContainer) bikeContainer->Close();
  if (healContainer) healContainer->Close();
  if (subscribed) {
    subscribed = false;
    if (FunctionTokenMgr::HasInstance()) {
      FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Remove(this, &ShortcutUI::OnSystemFuncOpenAction);
    }
  }
}

// Serves as event handler and as the opening refresh. It asks the manager for the state instead of
// taking the call as an unlock, so it hides the bar while the function is still locked.
void ShortcutUI::OnSystemFuncOpenAction(eFunctionTokenType _type) {
  if (_type != eFunctionTokenType::eFTT_Shortcut) return;
  SetActive(mainContainer.Get(), FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Shortcut));
}

void ShortcutUI::onNearbyClick() {
  GrassHintUI* grass = GrassHintUI::Instance();
  // A hint screen that does not exist is treated like standing outside a pet area, and the saved
  // switch stays as it was.
  if (grass == nullptr || !grass->IsInPetArea()) {
    ShowHint("PlayerInArea_CanSee");
    return;
  }
  // An unsaved switch counts as on, so the first press turns the hint off. The new value is saved
  // and then applied, keeping the stored and shown states equal.
  const bool show = !LocalSave::GetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, true);
  LocalSave::SetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, show);
  grass->SetMainUIVisible(show);
}

void ShortcutUI::onHitShowClicked() {
  // Play takes the direction from the old flag, so it must come before the flip. From folded, it
  // plays forward, the flag becomes true and the arrow turns to 180 degrees.
  if (engine::TweenPosition* tween = tweenPosition.Get()) tween->Play(!isExpand);
  isExpand = !isExpand;
  if (engine::UISprite* arrow = shortCutBgSprite.Get()) {
    arrow->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, isExpand ? 180.0f : 0.0f));
  }
}

void ShortcutUI::onFlyBtnClicked() {
  if (!FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Map)) {
    ShowHint("Map_NoOpen");
    return;
  }
  const MainUIPorts& ports = MainUIPorts::Instance();
  // In these three places the press does nothing and shows no hint, unlike the locked map above.
  if (ports.IsInGym() || ports.IsInHuntingZone() || ports.IsInGoldStoneZone()) return;
  if (WorldMapUI* map = WorldMapUI::Instance()) map->ShowUI(false, nullptr, nullptr);
}

void ShortcutUI::onJLCenterBtnClicked() {
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  // A missing scene is refused like a special region, so the request leaves only from a known
  // normal one.
  if (scene == nullptr || scene->RegionType != eRegionLogicType::eRLT_Normal) {
    ShowHint("ShortcutUI_RepCantFlyJLCenter");
    return;
  }
  NetMgr::Instance().SendMsg(MSG_HEAL_FLY_JLCENTER_REQ, pb::MsgHealFlyJLCenterReq());
}

void ShortcutUI::onEggBtnClicked() {
  WalkFlyMgr& fly = WalkFlyMgr::Instance();
  // The check and the call below must pass the same kind and numbers, or the answer would be about
  // another destination.
  if (!fly.IsCanFly(WalkFlyMgr::kFlyEgg, 0, 0, 0)) {
    ShowHint("WalkFly_NoOpenEgg");
    return;
  }
  fly.WalkFly(MsgCfgTool::GetMsgCfgFormat("WalkFly_Egg"), WalkFlyMgr::kFlyEgg, 0, 0, 0);
}
