/*
 * Fills the empty callback slots of three shared host objects, so that main-screen icons and the
 * back bar can reach the script model, scene pets, dropped items, item selection and the automatic
 * walk. Each slot is tested first, so a callback set earlier stays in place and a second call
 * changes nothing. The callbacks look up their targets when they run, not when they are installed,
 * so a screen need not exist yet at install time.
 */
#include "modules/client_icon_ports.h"

#include <memory>

#include "hotfix/model/il_object_model.h"
#include "item/drop/drop_item_mgr.h"
#include "item/drop/drop_item_object.h"
#include "item/ui/select_item_ui.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/hud/main_icon_types.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/hud/icons/main_item_button_mgr.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/main_ui_ports.h"
#include "world/objects/scene_object.h"
#include "world/pets/scene_pet_fight_mgr.h"
#include "world/pets/scene_pet_object.h"
#include "world/pets/scene_pet_talk_mgr.h"
#include "world/player/player_mgr.h"
#include "world/walk/auto_walk_mgr.h"

namespace {

class IconBar final : public IMainUIIconBarPort {
 public:
  void ShowHideAndShowItemButton() override {
    MainIconUI* ui = MainIconUI::Instance();
    if (ui == nullptr || ui->GetMainItemBtnMgr() == nullptr) return;
    ui->GetMainItemBtnMgr()->ShowItemButton(eMainItemButtonType::eMIBT_HideAndShow);
  }
};

}  // namespace

void InstallIconBarPorts() {
  MainUIPorts& ports = MainUIPorts::Instance();
  if (ports.iconBar == nullptr) ports.iconBar = std::make_shared<IconBar>();
  MainIconHosts& icons = MainIconHosts::Instance();
  if (!icons.isOpenRankAtyTime) {
    // No script object (no signed script provides it): the ranking activity is not on.
    icons.isOpenRankAtyTime = [] {
      ILObjectModel* mgr = ILObjectModel::GetSingleInstance("OpenRankAtyMgr", true);
      return mgr != nullptr && mgr->GetMethodReturn<bool>("IsInAtyTime");
    };
  }
  if (!icons.talkToScenePet) {
    // The cast gives null for a scene object of another class, and that null is passed on to the
    // manager; the fight and drop callbacks below work the same way.
    icons.talkToScenePet = [](SceneObject* pet) { ScenePetTalkMgr::Instance().TalkToScenePet(dynamic_cast<ScenePetObject*>(pet)); };
  }
  if (!icons.fightWithScenePet) {
    icons.fightWithScenePet = [](SceneObject* pet) {
      ScenePetFightMgr::Instance().FightWithScenePet(dynamic_cast<ScenePetObject*>(pet), 0, 0);
    };
  }
  if (!icons.pickDropItem) {
    icons.pickDropItem = [](SceneObject* drop) { DropItemMgr::Instance().PickDropItem(dynamic_cast<DropItemObject*>(drop)); };
  }
  if (!icons.showSelectItem) {
    icons.showSelectItem = [](std::function<bool(const ItemConfig&)> isValid, std::function<void(const ItemConfig&)> onSelect) {
      // Without a screen both callbacks are dropped, so the caller gets no selection and no notice
      // of it.
      if (SelectItemUI* ui = SelectItemUI::Instance()) ui->ShowUI(std::move(isValid), std::move(onSelect));
    };
  }
  MainUIBackHosts& back = MainUIBackHosts::Instance();
  if (!back.isAutoWalk) back.isAutoWalk = [] { return AutoWalkMgr::Instance().IsAutoWalk(); };
  if (!back.stopAutoWalk) {
    // The walk state is cleared even when there is no player object to stop.
    back.stopAutoWalk = [] {
      if (SceneObject* player = PlayerMgr::Instance().GetPlayerObject()) player->StopWalk();
      AutoWalkMgr::Instance().Clear(true);
    };
  }
}
