#pragma once
// A player's profile card, made on a screen's root: the own card from the local managers
// (RefreshPlayer) or another player's from an information record (Refresh): the 3D preview of the
// player with the chosen team pet, name, head, level, ID, guild, level limits, title, fight power,
// the six team slots (a tap opens the team's pet screen), the dex count, the arena and league
// blocks, the VIP digits, the privilege badges and the personal note. Owned by its screen; main
// thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "proto/pet.pb.h"
#include "config/tables/player_title_type.h"
#include "world/player/player_info_ports.h"
#include "world/player/player_rank_info_widget.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"

namespace pb {
class MsgProxyPlayerInfoRes;
}

class PlayerInfoContainer {
 public:
  static constexpr std::size_t kTeamSlots = 6;
  static constexpr float kPlayerAndPetScale = 0.8f;
  static constexpr float kPlayerScale = 1.2f;

  explicit PlayerInfoContainer(engine::GameObject* _parentGO);
  ~PlayerInfoContainer();
  PlayerInfoContainer(const PlayerInfoContainer&) = delete;
  PlayerInfoContainer& operator=(const PlayerInfoContainer&) = delete;

  void Clear();
  void OnPreOpen();
  void OnPreClose();
  void RefreshPlayer();
  // Texts from the server are shown as they are, never as markup.
  void Refresh(const pb::MsgProxyPlayerInfoRes& _msg);
  void setTitle(std::uint32_t _titleType);
  // Slot from 1; out of the team (or without an outfit) nothing. A tap (fromSelect) also opens the
  // team's pet screen on the slot.
  void onSelctPetIconWidgetAction(std::uint32_t _index, bool _fromSelect);
  // Below 10 one digit, otherwise the tens and the units.
  static void SetVipDigits(engine::UISprite* _first, engine::UISprite* _second, std::uint32_t _vip);

  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  engine::UISprite* GetWearTitleSprite() const;
  engine::GameObject* GetUnWearTitleLabel() const { return unWearTitleLabel.Get(); }
  const std::vector<pb::MsgPetInfo>& GetPetInfoList() const { return petInfoList; }
  std::uint32_t GetIndex() const { return index; }
  ModelPreviewWidget* GetPreviewWidget() const { return previewWidget.get(); }
  // The last preview asked for and its scale.
  const std::optional<CreateModelPreviewInfo>& GetPreviewRequest() const { return previewRequest; }
  float GetPreviewScale() const { return previewScale; }
  PlayerArenaInfoWidget* GetArenaInfoWidget() const { return arenaInfoWidget.get(); }
  PlayerPvpLeagueInfoWidget* GetLeagueInfoWidget() const { return leagueInfoWidget.get(); }

 private:
  void SetPlayerAndPetTeam(std::uint32_t _roleType, std::optional<pb::MsgPlayerAvatarInfo> _avatarInfo,
                           const std::vector<pb::MsgPetInfo>& _pets);
  void SetTeam(const std::vector<pb::MsgPetInfo>& _pets);
  void SetFightPower(std::uint32_t _value);
  void SetVip(std::uint32_t _vip);
  void SetPrivileges(bool _monthCard, bool _goodMonthCard, bool _foreverCard, bool _growFunding);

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
  std::unique_ptr<PlayerArenaInfoWidget> arenaInfoWidget;
  std::unique_ptr<PlayerPvpLeagueInfoWidget> leagueInfoWidget;
  engine::ObjectRef<engine::UISprite> vipNumSprite1;
  engine::ObjectRef<engine::UISprite> vipNumSprite2;
  engine::ObjectRef<engine::GameObject> grayMonthCardSprite;
  engine::ObjectRef<engine::GameObject> grayGoodMonthCardSprite;
  engine::ObjectRef<engine::GameObject> grayForeverCardSprite;
  engine::ObjectRef<engine::GameObject> grayGrowFundingSprite;
  engine::ObjectRef<engine::GameObject> grayTongXingZhengSprite;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  std::optional<CreateModelPreviewInfo> previewRequest;
  float previewScale = 0.0f;
  std::uint32_t roleType = 0;
  std::optional<pb::MsgPlayerAvatarInfo> avatarInfo;
  std::uint32_t index = 1;
  std::vector<engine::ObjectRef<engine::GameObject>> petSlots;
  std::vector<std::unique_ptr<IPlayerPetIcon>> petIcons;
  std::vector<pb::MsgPetInfo> petInfoList;
};
