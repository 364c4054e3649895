/*
 * Shows what a level change did to the player's power, pet level cap and fatigue, as old value,
 * new value and signed difference. The player manager's level event drives it: the handler looks
 * up the character rows of both levels, loads the screen, fills the labels and opens it. Current
 * values come from the message, while the maximums come from the rows. The labels are looked up
 * once the controls are initialised, and writing to a missing one is skipped.
 */
#include "world/player/player_change_lv_ui.h"

#include "config/tables/character_config.h"
#include "config/tables/charge_config.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/main_ui_ports.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"

#include <utility>

#include <fmt/format.h>

namespace {
void Set(engine::UILabel* _label, std::string _text) {
  if (_label != nullptr) _label->SetText(std::move(_text));
}
// Takes the old and new value once and derives the gain from them, so the three labels of a row
// cannot disagree.
void SetRow(engine::UILabel* _from, engine::UILabel* _to, engine::UILabel* _gain, std::uint32_t _a, std::uint32_t _b) {
  Set(_from, std::to_string(_a));
  Set(_to, std::to_string(_b));
  Set(_gain, PlayerChangeLvUI::Gain(_a, _b));
}
}  // namespace

void PlayerChangeLvUI::Init() {
  BaseUI::Init();
  // The base Init runs on each call, but the handler is added once; a second subscription would
  // handle one level change twice.
  if (subscribed) return;
  subscribed = true;
  PlayerMgr::Instance().OnPlayerChangeLvAction.Add(this, &PlayerChangeLvUI::onPlayerChangeLvAction);
}

void PlayerChangeLvUI::Release() {
  BaseUI::Release();
  if (!subscribed) return;
  subscribed = false;
  // The instance is checked first so that releasing this screen does not reach for a player
  // manager that is already gone.
  if (PlayerMgr::HasInstance()) PlayerMgr::Instance().OnPlayerChangeLvAction.Remove(this, &PlayerChangeLvUI::onPlayerChangeLvAction);
}

// The paths are relative names in the screen's layout and must match it. A label that is not found
// leaves its place unfilled, since Set ignores null.
void PlayerChangeLvUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  toLvLabel = GetChildControl<engine::UILabel>("ChangeLv/ToLabel");
  fromCurrentPowerLabel = GetChildControl<engine::UILabel>("CurrentPower/FromLabel");
  toCurrentPowerLabel = GetChildControl<engine::UILabel>("CurrentPower/ToLabel");
  addPowerValLabel = GetChildControl<engine::UILabel>("CurrentPower/AddValLabel");
  fromMaxPowerLabel = GetChildControl<engine::UILabel>("MaxPower/FromLabel");
  toMaxPowerLabel = GetChildControl<engine::UILabel>("MaxPower/ToLabel");
  addMaxPowerValLabel = GetChildControl<engine::UILabel>("MaxPower/AddValLabel");
  fromMaxPetLvLabel = GetChildControl<engine::UILabel>("MaxPetLv/FromLabel");
  toMaxPetLvLabel = GetChildControl<engine::UILabel>("MaxPetLv/ToLabel");
  addMaxPetLvLabel = GetChildControl<engine::UILabel>("MaxPetLv/AddValLabel");
  fromMaxFatigueLabel = GetChildControl<engine::UILabel>("MaxFatigue/FromLabel");
  toMaxFatigueLabel = GetChildControl<engine::UILabel>("MaxFatigue/ToLabel");
  addMaxFatigueValLabel = GetChildControl<engine::UILabel>("MaxFatigue/AddValLabel");
  fromCurrentFatigueLabel = GetChildControl<engine::UILabel>("CurrentFatigue/FromLabel");
  toCurrentFatigueLabel = GetChildControl<engine::UILabel>("CurrentFatigue/ToLabel");
  addFatigueValLabel = GetChildControl<engine::UILabel>("CurrentFatigue/AddValLabel");
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "BlurButton", [this] { SetVisible(false, false); });
}

// The order is tested before subtracting because the values are unsigned: 5 to 3 gives "-2", where
// 3 - 5 would wrap to 4294967294. Equal values give "+0".
std::string PlayerChangeLvUI::Gain(std::uint32_t _from, std::uint32_t _to) {
  return _to >= _from ? fmt::format("+{}", _to - _from) : fmt::format("-{}", _from - _to);
}

void PlayerChangeLvUI::onPlayerChangeLvAction(const pb::MsgPlayerChangeLvSync& _msg) {
  CharacterConfigMgr& table = CharacterConfigMgr::Instance();
  const CharacterConfig* from = table.GetConfig(_msg.fromlv(), false);
  const CharacterConfig* to = table.GetConfig(_msg.tolv(), false);
  // Both rows are needed for the maximums. Leaving before the load means an unknown level opens no
  // screen and changes no label.
  if (from == nullptr || to == nullptr) return;
  // Loading comes before the first label is written, as the label pointers are set in
  // OnInitUICtrl.
  CheckLoadResource();
  const VipConfig* vip = VipConfigMgr::Instance().GetConfig(MainUIPorts::Instance().GetCurVipType(), false);
  // Without a VIP row the bonus is zero. It is added to both maximums, so it shifts the totals but
  // not the gain: 100 to 120 with a bonus of 30 shows 130, 150 and "+20".
  const std::uint32_t vipPower = vip != nullptr ? vip->PowerUpLimit : 0u;
  Set(toLvLabel, std::to_string(_msg.tolv()));
  SetRow(fromCurrentPowerLabel, toCurrentPowerLabel, addPowerValLabel, _msg.frompower(), _msg.topower());
  SetRow(fromMaxPowerLabel, toMaxPowerLabel, addMaxPowerValLabel, from->MaxPower + vipPower, to->MaxPower + vipPower);
  SetRow(fromMaxPetLvLabel, toMaxPetLvLabel, addMaxPetLvLabel, from->SpriteMaxLv, to->SpriteMaxLv);
  SetRow(fromMaxFatigueLabel, toMaxFatigueLabel, addMaxFatigueValLabel, from->MaxFatigue, to->MaxFatigue);
  SetRow(fromCurrentFatigueLabel, toCurrentFatigueLabel, addFatigueValLabel, _msg.fromfatigue(), _msg.tofatigue());
  // Opened last, so the screen appears with its new values already in place.
  MainSceneOpenUIMgr::Instance().OpenUI(this);
}
