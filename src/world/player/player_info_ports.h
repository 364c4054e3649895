#pragma once
// What the player screens read from subsystems built above the world (the pet team, the pet dex,
// the outfit, arena, league, paid privileges, guild) and the screens they open there. Each answer
// defaults to an empty account's (no pets, arena and league closed with rank 0, no privileges, no
// guild); an empty opener does nothing. The assembled client installs the real ones. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/singleton.h"
#include "proto/pet.pb.h"
#include "proto/player.pb.h"

namespace engine {
class GameObject;
class UISprite;
}

// One pet icon on a slot object of a screen's layout.
class IPlayerPetIcon {
 public:
  virtual ~IPlayerPetIcon() = default;
  virtual void Refresh(const pb::MsgPetInfo& _pet) = 0;
  virtual void Clear() = 0;
};

// Empty slots answer as an empty account would.
struct PlayerInfoPorts : Singleton<PlayerInfoPorts> {
  // The team's pets in the team's order.
  std::function<std::vector<pb::MsgPetInfo>()> getTeamPets;
  std::function<std::uint32_t()> getFightPower;
  std::function<std::uint32_t(const pb::MsgPetInfo&)> getPetFightPower;
  std::function<std::uint32_t()> getCatchedPetDexCnt;
  std::function<bool(std::uint32_t)> isOpenSysFunc;
  std::function<std::string()> getConsortiaName;
  // None leaves the slot's icon undrawn.
  std::function<std::unique_ptr<IPlayerPetIcon>(engine::GameObject*)> makePetIcon;
  // The worn outfit; none keeps the card's preview empty.
  std::function<std::optional<pb::MsgPlayerAvatarInfo>()> getAvatarInfo;
  // The team screen of one card's pets, on a position from 0.
  std::function<void(const std::vector<pb::MsgPetInfo>&, std::int32_t)> showPetInfo;
  // The own arena place (0 outside the ranking) and points.
  std::function<std::uint32_t()> getArenaRankIndex;
  std::function<std::uint32_t()> getArenaPoint;
  // The arena's grade of points and place, and its badge on a sprite.
  std::function<std::uint32_t(std::uint32_t, std::uint32_t)> getArenaGrade;
  std::function<void(engine::UISprite*, std::uint32_t)> setArenaGradeSprite;
  // The own league place (0 outside the ranking) and points.
  std::function<std::uint32_t()> getLeagueRankIndex;
  std::function<std::uint32_t()> getLeaguePoint;
  // Paid privileges: a month card of a type, the forever card, the growth fund.
  std::function<bool(std::uint32_t)> isHaveMonthCard;
  std::function<bool()> isHaveForeverCard;
  std::function<bool()> isGrowthFundBuyed;
  // Screens the card's buttons open.
  std::function<void()> logout;
  std::function<void()> openTitleUI;

  std::vector<pb::MsgPetInfo> TeamPets() const { return getTeamPets ? getTeamPets() : std::vector<pb::MsgPetInfo>(); }
  std::uint32_t FightPower() const { return getFightPower ? getFightPower() : 0u; }
  std::uint32_t PetFightPower(const pb::MsgPetInfo& _pet) const { return getPetFightPower ? getPetFightPower(_pet) : 0u; }
  std::uint32_t CatchedPetDexCnt() const { return getCatchedPetDexCnt ? getCatchedPetDexCnt() : 0u; }
  bool IsOpenSysFunc(std::uint32_t _function) const { return isOpenSysFunc && isOpenSysFunc(_function); }
  std::string ConsortiaName() const { return getConsortiaName ? getConsortiaName() : std::string(); }
  std::optional<pb::MsgPlayerAvatarInfo> AvatarInfo() const { return getAvatarInfo ? getAvatarInfo() : std::nullopt; }
  std::uint32_t ArenaRankIndex() const { return getArenaRankIndex ? getArenaRankIndex() : 0u; }
  std::uint32_t ArenaPoint() const { return getArenaPoint ? getArenaPoint() : 0u; }
  std::uint32_t ArenaGrade(std::uint32_t _point, std::uint32_t _rank) const {
    return getArenaGrade ? getArenaGrade(_point, _rank) : 0u;
  }
  std::uint32_t LeagueRankIndex() const { return getLeagueRankIndex ? getLeagueRankIndex() : 0u; }
  std::uint32_t LeaguePoint() const { return getLeaguePoint ? getLeaguePoint() : 0u; }
  bool IsHaveMonthCard(std::uint32_t _type) const { return isHaveMonthCard && isHaveMonthCard(_type); }
  bool IsHaveForeverCard() const { return isHaveForeverCard && isHaveForeverCard(); }
  bool IsGrowthFundBuyed() const { return isGrowthFundBuyed && isGrowthFundBuyed(); }
  std::unique_ptr<IPlayerPetIcon> MakePetIcon(engine::GameObject* _slot) const {
    return makePetIcon ? makePetIcon(_slot) : nullptr;
  }
};
