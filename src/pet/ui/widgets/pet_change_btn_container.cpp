/*
 * Binds five child buttons of one object to handlers that capture this, so the container must live
 * as long as they can be pressed. A press reads the record stored by the last Refresh at that
 * moment and hands it, or its nature number, to a callback in PetWidgetHosts. A callback that is
 * not set turns the press into a no-op.
 */
#include "pet/ui/widgets/pet_change_btn_container.h"

#include "engine/core/game_object.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetChangeBtnContainer::PetChangeBtnContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "ExpButton", [this] { ShowUseItem(PetUseItemTypes::Exp); });
  tools.SetButtonEvent(_parentGO, "HpButton", [this] { ShowUseItem(PetUseItemTypes::Hp); });
  tools.SetButtonEvent(_parentGO, "FriendshipButton", [this] { ShowUseItem(PetUseItemTypes::Friendship); });
  tools.SetButtonEvent(_parentGO, "ValueButton", [this] { ShowUseItem(PetUseItemTypes::Value); });
  tools.SetButtonEvent(_parentGO, "CharactersticButton", [this] { ShowCharacter(); });
}

void PetChangeBtnContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

void PetChangeBtnContainer::ShowUseItem(PetUseItemTypes _tab) {
  // The record goes as it is, none included: the item-use screen decides.
  if (const auto& show = PetWidgetHosts::Instance().showUseItem) show(msgPetInfo, _tab);
}

void PetChangeBtnContainer::ShowCharacter() {
  // The nature number is read out of the record, so there is nothing to pass without one.
  if (msgPetInfo == nullptr) return;
  if (const auto& show = PetWidgetHosts::Instance().showCharacter) show(msgPetInfo->characterstictype());
}
