#include "world/player/player_info_container.h"

#include <string>

#include "config/tables/character_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "proto/proxy_player.pb.h"

namespace {

constexpr const char* kTop = "RightContainer/TopContainer/";

engine::UILabel* Label(engine::GameObject* root, const std::string& path) {
  return EngineExtends::GetChildControl<engine::UILabel>(root, path);
}

void SetText(const engine::ObjectRef<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

}  // namespace

PlayerInfoContainer::PlayerInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  const std::string top = kTop;
  nameLabel = Label(_parentGO, top + "NameLabel");
  lvLabel = Label(_parentGO, top + "LvTitleLabel/LvLabel");
  idLabel = Label(_parentGO, top + "IDContainer/ValueLabel");
  consortiaLabel = Label(_parentGO, top + "ConsortiaContainer/ValueLabel");
  playerMaxLvLabel = Label(_parentGO, top + "MaxLvTitleLabel/LvLabel");
  petMaxLvLabel = Label(_parentGO, top + "PetMaxLvTitleLabel/PetMaxLabel");
  wearTitleSprite = EngineExtends::FindChildWithPath(_parentGO, top + "PlayerTitleWidget/WearTitleSprite");
  unWearTitleLabel = EngineExtends::FindChildWithPath(_parentGO, top + "PlayerTitleWidget/UnWearTitleLabel");
  expLabel = Label(_parentGO, top + "ExpProgressBar/Label");
  descLabel = Label(_parentGO, "RightContainer/DownContainer/DescLabel");
}

void PlayerInfoContainer::Clear() {
  for (const auto* label : {&nameLabel, &lvLabel, &idLabel, &consortiaLabel, &expLabel, &descLabel}) SetText(*label, "");
}

void PlayerInfoContainer::Refresh(const pb::MsgProxyPlayerInfoRes& _msg) {
  Clear();
  SetText(nameLabel, _msg.name());
  SetText(lvLabel, std::to_string(_msg.lv()));
  SetText(idLabel, std::to_string(_msg.playerid()));
  const std::string guild =
      _msg.consortianame().empty() ? MsgCfgTool::GetMessage("PlayerInfo_NoInConsortia") : _msg.consortianame();
  SetText(consortiaLabel, guild);
  SetText(playerMaxLvLabel, std::to_string(CharacterConfig::MAX_LV));
  if (const auto row = CharacterConfigMgr::Instance().GetConfig(_msg.lv())) SetText(petMaxLvLabel, std::to_string(row->SpriteMaxLv));
  // Another player's card shows no title.
  if (engine::GameObject* go = wearTitleSprite.Get()) go->SetActive(false);
  if (engine::GameObject* go = unWearTitleLabel.Get()) go->SetActive(true);
  SetText(descLabel, _msg.personalnote());
}
