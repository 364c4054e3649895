#pragma once
// A player's profile card, made on a screen's root: the own card from the local managers
// (RefreshPlayer) or another player's from an information record (Refresh): name, head, level,
// ID, guild, level limits, title, fight power, the six team slots, the dex count, the arena and
// league blocks and the personal note. Owned by its screen; main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "proto/pet.pb.h"
#include "world/objects/e_player_title_type.h"
#include "world/player/player_info_ports.h"

namespace pb {
class MsgProxyPlayerInfoRes;
}

class PlayerInfoContainer {
 public:
  static constexpr std::size_t kTeamSlots = 6;

  explicit PlayerInfoContainer(engine::GameObject* _parentGO);

  void Clear();
  void OnPreOpen() {}
  void OnPreClose() {}
  void RefreshPlayer();
  // Texts from the server are shown as they are, never as markup.
  void Refresh(const pb::MsgProxyPlayerInfoRes& _msg);
  void setTitle(std::uint32_t _titleType);

  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  engine::UISprite* GetWearTitleSprite() const;
  engine::GameObject* GetUnWearTitleLabel() const { return unWearTitleLabel.Get(); }
  const std::vector<pb::MsgPetInfo>& GetPetInfoList() const { return petInfoList; }

 private:
  void SetTeam(const std::vector<pb::MsgPetInfo>& _pets);
  void SetFightPower(std::uint32_t _value);
  void SetBlockOpen(engine::GameObject* _block, bool _open);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  engine::ObjectRef<engine::UILabel> idLabel;
  engine::ObjectRef<engine::UILabel> consortiaLabel;
  engine::ObjectRef<engine::UILabel> playerMaxLvLabel;
  engine::ObjectRef<engine::UILabel> petMaxLvLabel;
  engine::ObjectRef<engine::GameObject> wearTitleSprite;
  engine::ObjectRef<engine::GameObject> unWearTitleLabel;
  engine::ObjectRef<engine::UILabel> expLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UILabel> petDexNumberLabel;
  engine::ObjectRef<engine::GameObject> fightPowerContainer;
  engine::ObjectRef<engine::UILabel> fightPowerLabel;
  engine::ObjectRef<engine::GameObject> arenaBlock;
  engine::ObjectRef<engine::GameObject> leagueBlock;
  std::vector<engine::ObjectRef<engine::GameObject>> petSlots;
  std::vector<std::unique_ptr<IPlayerPetIcon>> petIcons;
  std::vector<pb::MsgPetInfo> petInfoList;
};
