/*
 * Loads a pet effect, builds a temporary instance of it and hands that to the pet screen to play,
 * giving up quietly at the first step that yields nothing.
 */
#include "pet/ui/star/pet_screen_effect.h"

#include "assets/manager/local_asset_mgr.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_template.h"
#include "pet/ui/pet_new_ui.h"

void PlayScreenPetEffect(const std::string& _name) {
  PetNewUI* ui = PetNewUI::Instance();
  if (ui == nullptr) return;
  const LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadPetEffect(_name, _name);
  if (!asset) return;
  engine::GameObject* effect = engine::UITemplate::Instantiate(asset->bytes(), nullptr, "effect/pet/" + _name);
  if (effect == nullptr) return;
  // This instance is only the source for the screen's copy, so it is switched off before it is
  // handed over.
  effect->SetActive(false);
  ui->PlayPetEffect(effect);
  // The preview keeps its own copy.
  engine::Destroy(effect);
}
