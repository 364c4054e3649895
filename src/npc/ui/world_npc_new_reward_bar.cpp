/*
 * Draws one map's star reward bar and claims its rewards. Refresh keeps a copy of the map's NPC
 * answer and totals its stars; clicks, presses and the claim answer later find their map through
 * that copy. Each button knows only its index and its pictures, and hands that index to the bar's
 * callbacks. A claim runs from the button's click through the bar's own star check to a request,
 * and the button turns to claimed only when the answer arrives. OnPreOpen and OnPreClose bracket
 * the time in which that answer is heard.
 */
#include "npc/ui/world_npc_new_reward_bar.h"

#include <string>

#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/local_save.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "mainui/reward/reward_ratio_ui.h"
#include "mainui/reward/reward_ui.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "npc/ui/world_npc_new_ui.h"
#include "proto/map.pb.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"
#include "ui/widgets/ui_split_progress_bar.h"
#include "ui/widgets/widget_tools.h"
#include "world/map/map_mgr.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

// Asks about the whole hierarchy, so a sprite that is switched on under a hidden parent counts as
// not shown. A missing sprite counts the same.
bool Shown(const engine::ObjectRef<engine::UISprite>& sprite) {
  const engine::UISprite* s = sprite.Get();
  return s != nullptr && s->gameObject()->activeInHierarchy();
}

void RewardBarHint(const char* key) {
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key));
}

// A button past the end of the map's list gets threshold 0, which any star total reaches.
std::uint32_t Threshold(const WorldMapConfig& map, std::size_t i) { return i < map.NpcStar.size() ? map.NpcStar[i] : 0u; }
}  // namespace

// One button.

WorldNpcNewRewardButton::WorldNpcNewRewardButton(engine::GameObject* _parentGO, std::uint32_t _id) : id(_id), parentGO(_parentGO) {
  // Without an object the button keeps its id and empty references, and no handler is attached.
  if (_parentGO == nullptr) return;
  numLabel = Control<engine::UILabel>(_parentGO, "NumLabel");
  normalOnSprite = Control<engine::UISprite>(_parentGO, "GreenOnSprite");
  normalOffSprite = Control<engine::UISprite>(_parentGO, "GreenOffSprite");
  eliteOnSprite = Control<engine::UISprite>(_parentGO, "RedOnSprite");
  eliteOffSprite = Control<engine::UISprite>(_parentGO, "RedOffSprite");
  lightSprite = Control<engine::UISprite>(_parentGO, "LightSprite");
  if (engine::UISprite* light = lightSprite.Get()) {
    // The mark is the effect placed under it, not its own picture.
    light->SetEnabled(false);
    if (engine::GameObject* effect = UILogicToolMgr::Instance().GetUIEffect("UI_BoxTips", "UI_BoxTips")) {
      effect->transform()->SetParent(light->gameObject()->transform(), false);
    }
  }
  if (engine::UIButton* button = _parentGO->GetComponent<engine::UIButton>()) {
    UILogicToolMgr::Instance().SetButtonEvent(button, [this] { OnClicked(); });
  }
  engine::UIEventListener* listener = engine::UIEventListener::Get(_parentGO);
  // Handlers already on this object are dropped first, so one press runs one handler even when
  // another button was built over the same object before.
  listener->onPress.Clear();
  listener->onPress.Add([this](engine::GameObject*, bool pressed) {
    // No hold time is measured here: the press itself runs the long press action, and letting go
    // runs the release action. Either may be unset.
    const auto& action = pressed ? onBtnLongPress : onBtnRelease;
    if (action) action(id);
  });
}

// Exactly one of the four pictures is left active: elite picks the pair, claimed picks On or Off
// within it. An elite button that is reached but not claimed shows eliteOffSprite together with
// the light.
void WorldNpcNewRewardButton::Refresh(bool _isElite, bool _isReachable, bool _isClaimed) {
  SetActive(normalOnSprite, _isClaimed && !_isElite);
  SetActive(normalOffSprite, !_isClaimed && !_isElite);
  SetActive(eliteOnSprite, _isElite && _isClaimed);
  SetActive(eliteOffSprite, _isElite && !_isClaimed);
  const bool light = _isReachable && !_isClaimed;
  SetActive(lightSprite, light);
  const engine::ObjectRef<engine::UISprite>& off = _isElite ? eliteOffSprite : normalOffSprite;
  // Only the Off picture can shake, because a lit button is by definition unclaimed. The shake is
  // asked for again on each Refresh that finds the button lit.
  if (light && off.Get() != nullptr) UILogicToolMgr::PlayItemShake(off->gameObject());
}

// The look while no map data is known: the On picture of the mode with "?" as its number. The
// light is off, so a click sends no claim until Refresh lights the button.
void WorldNpcNewRewardButton::Clear(bool _isElite) {
  widget_tools::SetText(numLabel, "?");
  SetActive(normalOnSprite, !_isElite);
  SetActive(eliteOnSprite, _isElite);
  SetActive(normalOffSprite, false);
  SetActive(eliteOffSprite, false);
  SetActive(lightSprite, false);
}

void WorldNpcNewRewardButton::SetNumber(std::uint32_t _number) { widget_tools::SetText(numLabel, std::to_string(_number)); }

void WorldNpcNewRewardButton::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

// The claimed state is not stored anywhere in the button; it is read back from the pictures that
// Refresh or Clear left active. Changing how those are shown therefore changes what a click does.
bool WorldNpcNewRewardButton::IsClaimedShown() const { return Shown(normalOnSprite) || Shown(eliteOnSprite); }

bool WorldNpcNewRewardButton::IsLightShown() const { return Shown(lightSprite); }

void WorldNpcNewRewardButton::OnClicked() {
  // Claimed is tested before the light, and a button showing neither gets the same hint the bar
  // gives for too few stars.
  if (IsClaimedShown()) {
    RewardBarHint("WorldNpcNewRewardButton_0");
  } else if (IsLightShown()) {
    if (onBtnClick) onBtnClick(id);
  } else {
    RewardBarHint("WorldNpcNewRewardBar_0");
  }
}

// The bar.

WorldNpcNewRewardBar::WorldNpcNewRewardBar(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // With no object the button list stays empty and splitProgressBar stays null; Refresh copes with
  // both.
  if (_parentGO == nullptr) return;
  starNumLabel = Control<engine::UILabel>(_parentGO, "NumLabel");
  progressBar = Control<engine::UIProgressBar>(_parentGO, "NewProgressBar");
  splitProgressBar = std::make_unique<UISplitProgressBar>(progressBar.Get());
  for (std::uint32_t i = 0; i < kButtons; ++i) {
    // Object names count from 1 and ids from 0, so "RwdButton1" gets id 0. That id is also the
    // index into the map's thresholds and rewards and the index sent to the server.
    auto button = std::make_unique<WorldNpcNewRewardButton>(Child(_parentGO, "RwdButton" + std::to_string(i + 1)), i);
    button->SetOnBtnClick([this](std::uint32_t id) { OnBtnClick(id); });
    button->SetOnBtnLongPress([this](std::uint32_t id) { OnBtnLongPress(id); });
    button->SetOnBtnRelease([this](std::uint32_t id) { OnBtnRelease(id); });
    // The buttons' handlers capture their own address, so they are held by pointer: growing the
    // vector moves the pointers, not the buttons.
    rewardButtons.push_back(std::move(button));
  }
}

// Unregisters even when the owner never called OnPreClose, so NetMgr is not left with a pointer to
// a destroyed bar.
WorldNpcNewRewardBar::~WorldNpcNewRewardBar() { OnPreClose(); }

void WorldNpcNewRewardBar::OnPreOpen() {
  // The flag keeps a second open from registering twice. Without a NetMgr it stays false, so a
  // later open can still register.
  if (listening || !NetMgr::HasInstance()) return;
  listening = true;
  NetMgr::Instance().RegMsgAction(MSG_MAP_NPCSTAR_GETREWARD_RES, this, &WorldNpcNewRewardBar::OnGetRewardRes);
}

void WorldNpcNewRewardBar::OnPreClose() {
  if (!listening) return;
  listening = false;
  // The flag is already cleared by now; if NetMgr is gone there is nothing left to unregister
  // from.
  if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(MSG_MAP_NPCSTAR_GETREWARD_RES, this, &WorldNpcNewRewardBar::OnGetRewardRes);
}

// Resets the widgets only. The star total and the kept message stay as they were until the next
// Refresh.
void WorldNpcNewRewardBar::Clear() {
  widget_tools::SetText(starNumLabel, "?/?");
  if (engine::UIProgressBar* bar = progressBar.Get()) bar->SetValue(0.0f);
  const bool elite = WorldNpcNewUI::IsEliteMode();
  for (const auto& button : rewardButtons) button->Clear(elite);
}

void WorldNpcNewRewardBar::Refresh(const pb::MsgNpcMapNpcRes& _msgNpcMapNpcRes) {
  // Must come before KeptMap, which reads this copy; the other way round it would return the row
  // of the map shown before.
  msgNpcMapNpcRes = _msgNpcMapNpcRes;
  const WorldMapConfig* map = KeptMap();
  star = 0;
  for (const auto& npc : _msgNpcMapNpcRes.mapnpcinfo()) star += npc.starnumber();
  // An NPC gives at most 3 stars, so 12 NPCs with 30 stars between them show "30/36".
  widget_tools::SetText(starNumLabel, std::to_string(star) + "/" + std::to_string(3 * _msgNpcMapNpcRes.mapnpcinfo_size()));
  // A map without a config row still gets its star text, but its buttons and bar are left
  // untouched.
  if (map == nullptr) return;
  const bool elite = WorldNpcNewUI::IsEliteMode();
  const MapMgr* maps = MapMgr::HasInstance() ? &MapMgr::Instance() : nullptr;
  for (std::uint32_t i = 0; i < rewardButtons.size(); ++i) {
    // Without a MapMgr no reward counts as claimed.
    const bool claimed = maps != nullptr && maps->IsGetNpcStarRwd(map->ID, i);
    // Reaching the threshold exactly is enough: with thresholds 10, 20 and 30, a total of 20 makes
    // the first two buttons reachable.
    rewardButtons[i]->Refresh(elite, star >= Threshold(*map, i), claimed);
    rewardButtons[i]->SetNumber(Threshold(*map, i));
  }
  std::vector<std::pair<std::uint32_t, float>> points;
  // Pairs each threshold with its fixed place on the bar, so a first threshold of 10 stars sits at
  // 0.361 whatever its share of the total. The loop ends at the shorter list.
  for (std::size_t i = 0; i < map->NpcStar.size() && i < kButtons; ++i) points.emplace_back(map->NpcStar[i], REWARD_BUTTON_PROGRESS[i]);
  if (splitProgressBar) {
    splitProgressBar->SetPeriodRatio(points);
    splitProgressBar->SetValue(star);
  }
}

float WorldNpcNewRewardBar::GetBarValue() const {
  const engine::UIProgressBar* bar = progressBar.Get();
  return bar != nullptr ? bar->value() : 0.0f;
}

std::vector<RewardItem> WorldNpcNewRewardBar::GetRewardList(const WorldMapConfig& _mapCfg, std::uint32_t _index) {
  std::vector<RewardItem> list;
  // The item list decides whether an index exists: past it the result is empty, even if gold or
  // diamonds are set there.
  if (_index >= _mapCfg.NpcItem.size()) return list;
  const std::vector<std::uint32_t>& items = _mapCfg.NpcItem[_index];
  const std::vector<std::uint32_t>* counts = _index < _mapCfg.NpcItemNumber.size() ? &_mapCfg.NpcItemNumber[_index] : nullptr;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A missing count becomes 0 and the item is still listed: items {5, 6} with counts {2} give 2
    // of item 5 and 0 of item 6.
    const std::uint32_t n = counts != nullptr && i < counts->size() ? (*counts)[i] : 0u;
    list.emplace_back(eRewardItemType::eRTT_Item, items[i], n, 0u);
  }
  // Gold and diamonds carry their amount in the count with item id 0, and an amount of 0 adds no
  // entry.
  if (_index < _mapCfg.NpcGetGold.size() && _mapCfg.NpcGetGold[_index] != 0) {
    list.emplace_back(eRewardItemType::eRTT_Gold, 0u, _mapCfg.NpcGetGold[_index], 0u);
  }
  if (_index < _mapCfg.NpcGetDiamond.size() && _mapCfg.NpcGetDiamond[_index] != 0) {
    list.emplace_back(eRewardItemType::eRTT_Diamond, 0u, _mapCfg.NpcGetDiamond[_index], 0u);
  }
  return list;
}

// Null before the first Refresh or when the kept map id has no row, so callers test the result
// before using it.
const WorldMapConfig* WorldNpcNewRewardBar::KeptMap() const {
  return msgNpcMapNpcRes ? WorldMapConfigMgr::Instance().GetConfig(msgNpcMapNpcRes->mapid()) : nullptr;
}

void WorldNpcNewRewardBar::OnBtnClick(std::uint32_t _id) {
  const WorldMapConfig* map = KeptMap();
  // The button decided from its pictures; this checks the numbers behind them before anything is
  // sent.
  if (map == nullptr || star < Threshold(*map, _id)) {
    RewardBarHint("WorldNpcNewRewardBar_0");
    return;
  }
  pb::MsgMapNpcStarGetRewardReq req;
  req.set_mapid(map->ID);
  req.set_index(_id);
  // Nothing changes on screen here; OnGetRewardRes redraws the button once the server has
  // answered.
  NetMgr::Instance().SendMsg(MSG_MAP_NPCSTAR_GETREWARD_REQ, req);
}

// Shows the reward whether or not it is reached or claimed, since the list comes from the map's
// config alone.
void WorldNpcNewRewardBar::OnBtnLongPress(std::uint32_t _id) {
  const WorldMapConfig* map = KeptMap();
  RewardPressUI* tip = RewardPressUI::Instance();
  WorldNpcNewRewardButton* button = GetButton(_id);
  if (map == nullptr || tip == nullptr || button == nullptr || button->GetGameObject() == nullptr) return;
  tip->ShowRewardItem(GetRewardList(*map, _id));
  tip->SetPoition(UITool::GetUIRootPos(button->GetGameObject()->transform()->position()), kPressItemWidth);
}

// The id does not matter because the buttons share one tip. The press may have shown nothing,
// hence the visibility test.
void WorldNpcNewRewardBar::OnBtnRelease(std::uint32_t) {
  RewardPressUI* tip = RewardPressUI::Instance();
  if (tip != nullptr && tip->IsVisible()) tip->SetVisible(false, false);
}

void WorldNpcNewRewardBar::OnGetRewardRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgMapNpcStarGetRewardRes>(_data, "world NPC", "star reward answer");
  // Map 0 is the server's refusal: nothing was granted and nothing is told.
  if (!res || res->mapid() == 0) return;
  // Only for the map shown and a button that exists: the answer's index picks both.
  const WorldMapConfig* map = WorldMapConfigMgr::Instance().GetConfig(res->mapid());
  const WorldMapConfig* shown = KeptMap();
  // Rows are compared by address, both coming from the same manager. If another map was selected
  // while the request was under way, the answer is logged and dropped without a reward window.
  if (map == nullptr || shown == nullptr || map != shown || res->index() >= kButtons) {
    ELOG_WARN("WorldNpcNewRewardBar: star reward answer for map {} index {} is not for the bar shown", res->mapid(), res->index());
    return;
  }
  if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(GetRewardList(*map, res->index()), false, nullptr);
  // Claimed is passed as true instead of asking MapMgr, so the redraw does not depend on MapMgr
  // having noted the claim yet.
  rewardButtons[res->index()]->Refresh(WorldNpcNewUI::IsEliteMode(), star >= Threshold(*map, res->index()), true);
}
