/*
 * Turns the player to a plot and runs the visible part of planting, watering or picking there.
 * Each entry point starts with FacePlot and stops when it finds no plot or no player. Watering
 * keeps a list of kettles, each with its own timer, and its flag holds until the list is empty.
 * Picking keeps one delay and a running number, and only the callback carrying the current number
 * may end the show.
 */
#include "modes/berry/berry_shows.h"

#include <algorithm>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "modes/berry/berry_soft_soil_object.h"
#include "ui/dialog/system_tips_ui.h"
#include "world/actor/i_actor_view.h"
#include "world/objects/scene_object_mgr.h"
#include "world/sound/sound_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

// The player turned to the plot; none (nothing to show) without either.
SceneObject* FacePlot(std::uint32_t _berryId) {
  BerrySoftSoilObject* plot = FindBerrySoftSoil(_berryId);
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (plot == nullptr || player == nullptr) return nullptr;
  player->FaceTo(plot->GetPosition());
  return player;
}

// _player must not be null. A player without an actor view just plays no animation, and the rest
// of the show goes on.
void Trigger(SceneObject* _player, const char* _name) {
  if (IActorView* view = _player->GetActorView()) view->Trigger(_name);
}

}  // namespace

BerrySoftSoilObject* FindBerrySoftSoil(std::uint32_t _berryId) {
  if (!SceneObjectMgr::HasInstance()) return nullptr;
  // The cast also yields null when the lookup finds nothing.
  return dynamic_cast<BerrySoftSoilObject*>(SceneObjectMgr::Instance().GetObject(eGOT_BerrySoftSoil, _berryId));
}

void BerryPlantShow::Plant(std::uint32_t _berryId, std::uint32_t _itemCfgId) {
  HOTFIX_VOID(BerryPlantShow, Plant, _berryId, _itemCfgId);
  // The turn comes before the item lookup, so an unknown item still turns the player but shows no
  // tip.
  if (FacePlot(_berryId) == nullptr) return;
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_itemCfgId);
  if (item == nullptr) return;
  if (SystemTipsUI* tips = SystemTipsUI::Instance()) {
    tips->ShowTips({MsgCfgTool::GetMsgCfgFormat("BerryShow_Plant", item->Name.value_or(""))}, nullptr, false);
  }
}

void BerryWateringShow::Water(std::uint32_t _berryId) {
  HOTFIX_VOID(BerryWateringShow, Water, _berryId);
  SceneObject* player = FacePlot(_berryId);
  if (player == nullptr) return;
  isWatering = true;
  Trigger(player, "BerryWater");
  Kettle kettle;
  // The model is optional: without it the timer still runs, so the watering flag clears after the
  // same 1.8 seconds.
  if (const LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadBundleObject("model/prop/Kettle-01", "Kettle-01")) {
    kettle.go = engine::UITemplate::Instantiate(asset->bytes(), player->GetGameObject(), "model/prop/Kettle-01");
  } else {
    ELOG_WARN("berry: no kettle model");
  }
  // The timer finds its kettle by number because erasing from the vector shifts the positions of
  // the later ones.
  const std::uint64_t id = ++nextKettle;
  kettle.timer = CoDelegator::DelaySecondsAction(kKettleSeconds, [this, id] { PutAway(id); });
  kettles.emplace_back(id, std::move(kettle));
}

// With waterings at 0 s and 1 s, the first kettle goes at 1.8 s and the flag stays set; the second
// goes at 2.8 s and clears it.
void BerryWateringShow::PutAway(std::uint64_t _kettle) {
  const auto it = std::find_if(kettles.begin(), kettles.end(), [_kettle](const auto& k) { return k.first == _kettle; });
  if (it == kettles.end()) return;
  if (engine::GameObject* go = it->second.go.Get()) engine::Destroy(go);
  kettles.erase(it);
  // A second watering's kettle still out keeps the show running.
  isWatering = !kettles.empty();
}

void BerryWateringShow::Release() {
  for (auto& [id, kettle] : kettles) {
    engine::StopRoutine(kettle.timer);
    if (engine::GameObject* go = kettle.go.Get()) engine::Destroy(go);
  }
  kettles.clear();
  isWatering = false;
}

std::vector<std::string> BerryPickShow::PickTips(const std::string& _itemName, std::uint32_t _number) {
  const std::string text = MsgCfgTool::GetMsgCfgFormat("BerryShow_Pick", _itemName, _number);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find(';'); at != std::string::npos; at = text.find(';', start)) {
    lines.push_back(text.substr(start, at - start));
    // For "ab;c" the first part is substr(0, 2), start becomes 3, and the tail after the loop is
    // "c". A text without ";" gives one line, so the result is never empty.
    start = at + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

void BerryPickShow::Pick(const pb::MsgBerrySoftSoilPickBerryRes& _reply) {
  HOTFIX_VOID(BerryPickShow, Pick, _reply);
  SceneObject* player = FacePlot(_reply.berrysoftsoilid());
  if (player == nullptr) return;
  Trigger(player, "BerryPick");
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_reply.berrycfgid());
  if (item == nullptr) return;
  isPicking = true;
  // The new number makes the end callback of an earlier pick stale.
  const std::uint64_t sequence = ++started;
  std::vector<std::string> lines = PickTips(item->Name.value_or(""), _reply.berrynumber());
  // A second pick within the delay drops the first one's tips.
  engine::StopRoutine(delay);
  delay = CoDelegator::DelaySecondsAction(kTipsDelaySeconds, [this, sequence, lines = std::move(lines)]() mutable {
    ShowTips(sequence, std::move(lines));
  });
  // No routine runner: the tips are never shown, so nothing may wait for them.
  if (!delay.IsRunning()) isPicking = false;
}

void BerryPickShow::ShowTips(std::uint64_t _sequence, std::vector<std::string> _lines) {
  SoundMgr::Instance().PlaySFX(kSound);
  // Only the latest pick's tips end the show.
  const auto ended = [this, alive = std::weak_ptr<bool>(alive), _sequence] {
    // alive is tested first, since the dialog may call back after this show is destroyed and
    // started could not be read then.
    if (!alive.expired() && _sequence == started) isPicking = false;
  };
  SystemTipsUI* tips = SystemTipsUI::Instance();
  if (tips == nullptr) return ended();
  tips->ShowTips(std::move(_lines), ended, false);
}

void BerryPickShow::Release() {
  engine::StopRoutine(delay);
  ++started;
  isPicking = false;
}
