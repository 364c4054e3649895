#pragma once
// The rides the player owns and the one ridden, as the server pushes them. A push mounts the
// ridden ride (or none) on the player's object when it exists; the player manager mounts it when
// it makes the object later. Ride and sale requests go to the server; its answers are only passed
// on, the state changing with the next push. A lost connection forgets everything. Game module;
// main thread only.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class BikeMgr : public Singleton<BikeMgr>, public IGameModule {
 public:
  Event<> OnInfoUpdateAction;
  Event<std::uint32_t> OnBuyBikeAction;
  Event<std::uint32_t> OnRideBikeAction;
  Event<std::uint32_t> OnSaleBikeAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  // Asks to ride the bike (0 gets off); nothing when it is the one ridden.
  void RideBike(std::uint32_t _bikeId);
  // Asks to sell the bike; nothing for 0.
  void SaleBike(std::uint32_t _bikeId);
  bool IsHaveBike(std::uint32_t _bikeId) const;
  // The owned rides in the server's order; read-only.
  const std::vector<std::uint32_t>& GetHaveBikeList() const { return haveBikeIdList; }
  std::uint32_t GetCurRideBikeId() const { return rideBikeId; }

 private:
  void OnBikeInfoSync(NetMsgData _data);
  void OnBuyBikeRes(NetMsgData _data);
  void OnRideBikeRes(NetMsgData _data);
  void OnSaleBikeRes(NetMsgData _data);
  void OnDisConnecAction();

  std::vector<std::uint32_t> haveBikeIdList;
  std::uint32_t rideBikeId = 0;
};
