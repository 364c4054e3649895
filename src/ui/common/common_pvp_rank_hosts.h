#pragma once
// What the common PvP rank screen needs of the league, arena and guild layers (built later) and
// of their screens' parts: the list handlers of the cross-server, arena and honour modes, the
// player's own places and points, the arena grade picture and the rival pets pop-up. The modules
// layer fills the slots; with an empty slot a mode shows no list and its own row shows rank 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/loop/singleton.h"
#include "engine/core/math.h"
#include "proto/pet.pb.h"

class CommonPvpRankUI;
class CommonPvpRankItemWidget;
class ICommonPvpRankUIHandler;
namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

class CommonPvpRankHosts : public Singleton<CommonPvpRankHosts> {
 public:
  using HandlerFactory =
      std::function<std::shared_ptr<ICommonPvpRankUIHandler>(CommonPvpRankUI*, std::vector<CommonPvpRankItemWidget*>*)>;
  // CrossServPvpRankUIHandler, ArenaRankUIHandler, HonorPvpRankUIHandler.
  HandlerFactory crossServPvpHandler;
  HandlerFactory arenaHandler;
  HandlerFactory honorPvpHandler;
  // PvpLeagueRankUIHandler, the same-server league's list.
  HandlerFactory pvpLeagueHandler;
  // PvpLeagueMgr.GetRankIndex / GetPoint.
  std::function<std::uint32_t()> getPvpLeagueRankIndex;
  std::function<std::uint32_t()> getPvpLeaguePoint;
  // CrossPvpLeagueMgr.GetRankIndex / GetLeaguePoint (fight type, rank kind).
  std::function<std::uint32_t(std::int32_t, std::int32_t)> getLeagueRankIndex;
  std::function<std::uint32_t(std::int32_t, std::int32_t)> getLeaguePoint;
  // ArenaMgr.GetRankIndex / GetArenaPoint.
  std::function<std::uint32_t()> getArenaRankIndex;
  std::function<std::uint32_t()> getArenaPoint;
  // ArenaTool.SetGradeSprite with the grade of ArenaTool.GetArenaGrade (points, rank).
  std::function<void(engine::UISprite*, std::uint32_t point, std::uint32_t rank)> setArenaGradeSprite;
  // ArenaRivalPetContainer.ShowWithPos on the pop-up's root, at the row's world position.
  std::function<void(engine::GameObject*, engine::Vector3, float x, float yOffset, const std::vector<pb::MsgPetInfo>&)> showRivalPets;
};
