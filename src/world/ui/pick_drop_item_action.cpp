#include "world/ui/pick_drop_item_action.h"

#include "config/tables/item_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/log/log.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/ui_framework_hooks.h"
#include "world/player/player_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

PickDropItemAction::PickDropItemAction() {
  WalkMgr::Instance().RegCheckCanWalk(this);
  MainSceneUIMgr::Instance().RegMainSceneUICheck(this);
}

PickDropItemAction::~PickDropItemAction() {
  WalkMgr::Instance().UnRegCheckCanWalk(this);
  MainSceneUIMgr::Instance().UnRegMainSceneUICheck(this);
}

std::string PickDropItemAction::Tip(const std::string& _key, const std::string& _role, const std::string& _item) {
  // A missing row shows its key, never an empty tip.
  if (MessageConfigMgr::Instance().GetConfig(_key) == nullptr) return _key;
  return MsgCfgTool::GetMsgCfgFormat(_key, _role, _item);
}

void PickDropItemAction::HandleGetItem(std::optional<PickedDropItem> _res) {
  if (!_res) return;
  const DropItemConfig* drop = DropItemConfigMgr::Instance().GetConfig(_res->dropItemCfgId);
  if (drop == nullptr) return;
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(drop->ItemId);
  if (item == nullptr) return;
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) return;
  // An effect, not music: the scene's music plays on. The name comes from a hot-updatable table,
  // so only a plain entry name of the sound bundles is played.
  if (drop->PickSFX && !drop->PickSFX->empty()) {
    if (drop->PickSFX->find_first_of("/\\") != std::string::npos || drop->PickSFX->find("..") != std::string::npos) {
      ELOG_WARN("pick: sound name '{}' of drop row {} refused: not a bundle entry name", *drop->PickSFX, drop->ID);
    } else if (auto& play = UIFrameworkHooks::Instance().playSFX) {
      play(*drop->PickSFX);
    }
  }
  isPicking = true;
  const std::uint64_t sequence = ++started;
  const std::string role = PlayerMgr::Instance().GetRoleName();
  const std::string name = item->Name.value_or("");
  SystemTipsUI* tips = SystemTipsUI::Instance();
  if (tips == nullptr) {
    pickAction(sequence, role, name);
    return;
  }
  tips->ShowTips({Tip("PickDropItemTips1", role, name)},
                 [this, alive = std::weak_ptr<bool>(alive), sequence, role, name] {
                   if (!alive.expired()) pickAction(sequence, role, name);
                 },
                 false);
}

// The second tip, with the names the first one showed.
void PickDropItemAction::pickAction(std::uint64_t _sequence, const std::string& _role, const std::string& _itemName) {
  // A later pick-up's tips take the tips band over, so only the latest presentation's end frees
  // the player: an earlier one ending cannot cut a later one short, and none is left waiting.
  const auto ended = [this, alive = std::weak_ptr<bool>(alive), _sequence] {
    if (!alive.expired() && _sequence == started) isPicking = false;
  };
  SystemTipsUI* tips = SystemTipsUI::Instance();
  if (tips == nullptr) {
    ended();
    return;
  }
  tips->ShowTips({Tip("PickDropItemTips2", _role, _itemName)}, ended, false);
}
